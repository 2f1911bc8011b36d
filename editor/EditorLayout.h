// The product editor's layout table: every container and control with its place, tag, image and tooltip.
// The editor builds from it and the artwork generator paints the panel legends from it.
#pragma once

#include <cstdint>
#include <span>

// A rectangle in unscaled pixels: left, top, right, bottom (constexpr, unlike the engine's QelRect).
struct EditorBox {
    double left, top, right, bottom;
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr EditorBox movedBy(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

// The nine view containers, in the order the editor creates them.
enum class EditorContainer : uint8_t {
    Main,
    About,
    DelayNudge,
    NoteNudge,
    LfoRate,
    LfoNote,
    Extensions,
    Readout,
    ReadoutGlass,
};

struct EditorContainerPlace {
    EditorContainer container;
    const char* field;
    EditorBox box; // in the product area
    int32_t image; // background image, 0 for a colour only
};

// Every control the editor makes, in the order `open` makes them within each container.
enum class EditorControl : uint8_t {
    // Delay-time nudge cluster.
    DelayUpButton,
    DelayDownButton,
    DelayKnob,
    // Delay-note nudge cluster.
    NoteUpButton,
    NoteDownButton,
    DelayNoteKnob,
    DelayNoteMenu,
    // About page.
    AboutCloseButton,
    TitleLabel,
    VersionLabel,
    SiteLinkButton,
    SdkCreditLabel,
    NoteViewStyleSwitch,
    DefaultExtensionsSwitch,
    // LFO panels.
    LfoRateLed,
    LfoRateKnob,
    LfoNoteLed,
    LfoNoteEncoder,
    LfoNoteMenu,
    // Main panel.
    AboutButton,
    GlobalIndicator1,
    BypassLamp,
    GlobalBypassLamp,
    HeadroomMeter,
    ProcessButton,
    HiCutButton,
    FeedbackInvertButton,
    DelayInvertButton,
    InfRepeatButton,
    DelayX2Button,
    ClockModeButton,
    GlobalButton,
    MixKnob,
    OutputKnob,
    InputKnob,
    GlobalMixKnob,
    GlobalOutputKnob,
    GlobalInputKnob,
    FeedbackKnob,
    ManualVcoKnob,
    DepthKnob,
    WaveformKnob,
    ShowExtensionsButton,
    // Extensions panel.
    HideExtensionsButton,
    GlobalIndicator2,
    GlobalIndicator3,
    GlobalIndicator4,
    GainReductionLed1,
    GainReductionLed2,
    SensitivityButton,
    GlobalSensitivityButton,
    GlobalReferenceLevelKnob,
    ReferenceLevelKnob,
    HiCutCutoffKnob,
    DirectionSwitch,
    ProcessingModeSwitch,
    LfoOffsetKnob,
    LfoSyncButton,
    BypassButton,
    GlobalBypassButton,
    EnvInvertButton,
    // Read-out.
    DelayDigit1,
    DelayDigit2,
    DelayDigit3,
    DelayDigit4,
    DelayDigit5,
    DelayBlinkLed,
    X2InfLamp,
    TempoSourceLabel,
    BpmLabel,
    DottedLabel,
    TripletLabel,
    DelayReadoutKnob,
    DelayTextEdit,
    DelayNoteReadoutKnob,
    DelayNoteReadoutMenu,
    TempoKnob,
    TempoTextEdit,
    Count,
};

// How open hands a control to its container.
enum class EditorAdd : uint8_t {
    Added,           // shown at once
    NotAdded,        // kept by the editor until a mode shows it
    AddedThenRemoved // gets its view, then waits detached (the note menus)
};

struct EditorControlPlace {
    EditorControl control;
    const char* field; // the editor's field name
    int32_t tag;
    EditorContainer container;
    EditorBox box;     // in its container
    int32_t image;     // filmstrip, frames or LED image; 0 none
    int32_t frames;    // frames of the image (knobs: of the filmstrip)
    int32_t baseImage; // LEDs: the image under the LED; 0 otherwise
    int32_t editTag;   // edit-box knobs and the encoder: the value box's tag; -1 otherwise
    int32_t tooltip;   // tooltip index; -1 none
    EditorAdd add;
    const char* text; // a knob's placeholder or a label's text; null otherwise
};

// Knob filmstrips: 299 frames in 18 columns; the encoder's 360 in 19.
inline constexpr int32_t kKnobFrames = 299;
inline constexpr int32_t kKnobColumns = 18;
inline constexpr int32_t kEncoderFrames = 360;
inline constexpr int32_t kEncoderColumns = 19;
// Value boxes lie this far below the knob's top edge (plus 2) and are this high.
inline constexpr double kValueBoxHeight = 14.0;
inline constexpr double kEncoderValueBoxOffset = 49.0;
inline constexpr double kEncoderValueBoxHeight = 10.0;
// The product area: the main panel with the side-chain strip below it.
inline constexpr EditorBox kProductArea{0, 0, 1192, 253};
inline constexpr double kSideChainStripHeight = 20.0;

std::span<const EditorContainerPlace> editorContainers();
std::span<const EditorControlPlace> editorControls();
const EditorContainerPlace& containerPlace(EditorContainer container);
const EditorControlPlace& controlPlace(EditorControl control);
// The control's rectangle in the product area (its container's origin added).
EditorBox productAreaBox(const EditorControlPlace& place);
// Value-box offset of an edit-box knob: by its filmstrip's frame size (48, 43 or 23 pixels).
double valueBoxOffset(int32_t image);
// The value box of an edit-box knob or the encoder, in the knob's container.
EditorBox valueBoxOf(const EditorControlPlace& place);
bool isEditBoxKnob(const EditorControlPlace& place);
