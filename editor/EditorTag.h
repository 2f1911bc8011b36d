// Tags of the product editor's controls: parameter ids below 54, the editor's own controls from 54 to 111.
#pragma once

#include <cstdint>

// Tags 0 to 41 are the ParameterId a control edits (36, 37, 66 and 67 belong to the side-chain panel).
using EditorTag = int32_t;

enum : EditorTag {
    kTagDelayDigitFirst = 54, // five digits of the delay read-out, 54 to 58, left to right
    kTagReadoutLamp = 59,     // x2InfLamp, tempoSourceLabel, bpmLabel
    kTagIndicatorLed = 60,    // delayBlinkLed, lfoRateLed, lfoNoteLed
    kTagHeadroom = 61,        // headroomMeter, dottedLabel, tripletLabel
    kTagGainReduction1 = 64,
    kTagGainReduction2 = 65,
    kTagDelayDown = 71,
    kTagDelayUp = 72,
    kTagNoteDown = 73,
    kTagNoteUp = 74,
    kTagDelayNoteMenu = 75,
    kTagDelayNoteReadoutMenu = 76,
    kTagShowExtensions = 77,
    kTagHideExtensions = 78,
    // Value boxes of the edit-box knobs (their edit tags).
    kTagInputBox = 80,
    kTagMixBox = 81,
    kTagOutputBox = 82,
    kTagFeedbackBox = 83,
    kTagManualVcoBox = 84,
    kTagDepthBox = 85,
    kTagWaveformBox = 86,
    kTagLfoRateBox = 87,
    kTagLfoNoteMenu = 88, // also the edit tag of the LFO Note encoder's value box
    kTagLfoOffsetBox = 89,
    kTagDelayTextEdit = 98,
    kTagTempoTextEdit = 99,
    kTagDelayNoteReadoutKnob = 100,
    kTagGlobalInputBox = 101,
    kTagGlobalMixBox = 102,
    kTagGlobalOutputBox = 103,
    kTagReferenceLevelBox = 104,
    kTagGlobalReferenceLevelBox = 105,
    kTagHiCutCutoffBox = 106,
    kTagAbout = 109,      // opens the About page
    kTagAboutClose = 110, // the About page's controls that close it
    kTagSiteLink = 111,
};

// pageState values.
enum : int32_t {
    kPageMain = 107,
    kPageAbout = 108,
};
