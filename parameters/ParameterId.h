// Parameter ids shared by processor, controller, editor and presets, with their flag bits.
#pragma once

#include <cstdint>

// Every value that crosses a subsystem boundary is named by one of these ids and carried as a
// normalised double in 0..1. Files and hosts may hand over any 32-bit number: every table function
// answers unknown ids safely.
enum ParameterId : int32_t {
    // Effect parameters: the only values stored in presets and in the processor state.
    kProcess = 0,
    kProcessingMode = 1,
    kSensitivity = 2,
    kReferenceLevel = 3,
    kInput = 4,
    kOutput = 5,
    kMix = 6,
    kBypass = 7,
    kGlobal = 8,
    kGlobalSensitivity = 9,
    kGlobalReferenceLevel = 10,
    kGlobalInput = 11,
    kGlobalOutput = 12,
    kGlobalMix = 13,
    kGlobalBypass = 14,
    kDelayTime = 15,
    kDelayClockMode = 16,
    kDelayNote = 17,
    kDelayX2 = 18,
    kDelayInvert = 19,
    kDirectionMode = 20,
    kFeedback = 21,
    kFeedbackInvert = 22,
    kHiCut = 23,
    kHiCutCutoff = 24,
    kInfRepeat = 25,
    kManualVco = 26,
    kDepth = 27,
    kEnvInvert = 28,
    kWaveform = 29,
    kLfoRate = 30,
    kLfoSync = 31,
    kLfoNote = 32,
    kLfoOffset = 33,
    kEnforceManualTempo = 34,
    kManualTempo = 35,
    kSideChainIntExt = 36,
    kSideChainMonitor = 37,
    kUnusedParameter = 38, // never registered, never stored

    // GUI settings: hidden host parameters kept beside the presets.
    kNoteViewStyle = 39,
    kShowHideExtensions = 40,
    kDefaultExtensionsPanel = 41,

    // Read-only outputs written by the effect.
    kHostSyncOut = 42,
    kTempoOut = 43,
    kSampleRateOut = 44,
    kLfoPhaseOut = 45,
    kInputPeakOut = 46,
    kDelayTimeOut = 47,
    kDelayBlinkOut = 49,
    kInfRepeatOut = 50,
    kGainReduction1Out = 51,
    kGainReduction2Out = 52,
    kActivityOut = 53,
    kSideChainPresentOut = 68,
    kSideChainLevelLOut = 69,
    kSideChainLevelROut = 70,
    kResetRequest = 79,

    // Ids outside the tables (flags 0, name "-").
    kHostBypass = 115,   // the host's "Bypass" parameter
    kHintsSetting = 143, // global setting index and hints broadcast
    kZoomSetting = 145,  // global setting index of the zoom factor
    kBeginLoad = 156,
    kEndLoad = 157,
    kAudioStalled = 158,
    kProcessingHeartbeat = 159, // the read-only "Processing" host parameter

    // Editor page events of the preset bar, sent with the value 1.0.
    kPresetMenuOpened = 175,
    kPresetMenuClosed = 176,
    kConfigMenuOpened = 177,
    kConfigMenuClosed = 178,
    kShowAboutPage = 179,
    kShowMainPage = 180,
};

// Ids 0..37: the effect's own parameters.
inline constexpr int32_t kEffectParameterCount = 38;
// Ids 0..114 carry a row in the parameter table; every later id answers as unknown.
inline constexpr int32_t kParameterTableSize = 115;

// Flag word of an id; 0 means the id is not a host parameter.
enum ParameterFlags : int32_t {
    kParamAutomatable = 1, // registered as an automatable host parameter
    kParamReadOnly = 2,    // registered as a read-only host parameter (outputs)
    kParamGlobal = 4,      // kept when a preset is loaded with globals kept
    kParamInPreset = 8,    // stored in presets and applied by them
    kParamHidden = 16,     // registered as a hidden host parameter (GUI settings)
};
