// The product editor's layout table (unscaled pixels; control rectangles relative to their container).
#include "editor/EditorLayout.h"

#include <array>

namespace {

using C = EditorControl;
using K = EditorContainer;
// These short aliases keep each row on one line. Through EditorControlMaker::place, Added puts the
// control in its container, NotAdded only records it, and AddedThenRemoved adds it and removes it
// at once.
constexpr EditorAdd kAdded = EditorAdd::Added;
constexpr EditorAdd kNotAdded = EditorAdd::NotAdded;
constexpr EditorAdd kAddedThenRemoved = EditorAdd::AddedThenRemoved;

// One row per control, kept on one line each so the table reads as a table.
// clang-format off
constexpr std::array<EditorContainerPlace, 9> kContainers = {{
    {K::Main, "mainContainer", {0, 0, 1192, 233}, 0},
    {K::About, "aboutContainer", {0, 0, 1192, 253}, 0},
    {K::DelayNudge, "delayNudgeContainer", {583, 45, 673, 86}, 0},
    {K::NoteNudge, "noteNudgeContainer", {583, 45, 673, 86}, 0},
    {K::LfoRate, "lfoRatePanel", {1021, 19, 1093, 96}, 12101},
    {K::LfoNote, "lfoNotePanel", {1021, 19, 1093, 96}, 12102},
    {K::Extensions, "extensionsContainer", {0, 116, 1192, 232}, 0},
    {K::Readout, "readoutContainer", {679, 33, 811, 83}, 150},
    {K::ReadoutGlass, "readoutGlassContainer", {679, 33, 811, 83}, 12142},
}};

// The three texts of the About page and the knobs' placeholders are the rows' texts.
constexpr std::array<EditorControlPlace, static_cast<size_t>(C::Count)> kControls = {{
    // control, field, tag, container, rectangle, image, frames, base image, edit tag, tooltip, add, text
    {C::DelayUpButton, "delayUpButton", 72, K::DelayNudge, {0, 0, 36, 40}, 12139, 3, 0, -1, 72, kAdded, nullptr},
    {C::DelayDownButton, "delayDownButton", 71, K::DelayNudge, {53, 0, 89, 40}, 12138, 3, 0, -1, 71, kAdded, nullptr},
    {C::DelayKnob, "delayKnob", 15, K::DelayNudge, {36, 0.5, 53, 35.5}, 12170, 0, 0, -1, 15, kAdded, nullptr},

    {C::NoteUpButton, "noteUpButton", 74, K::NoteNudge, {0, 0, 36, 40}, 12139, 3, 0, -1, 74, kAdded, nullptr},
    {C::NoteDownButton, "noteDownButton", 73, K::NoteNudge, {53, 0, 89, 40}, 12138, 3, 0, -1, 73, kAdded, nullptr},
    {C::DelayNoteKnob, "delayNoteKnob", 17, K::NoteNudge, {36, 0.5, 53, 35.5}, 12171, 0, 0, -1, 75, kAdded, nullptr},
    {C::DelayNoteMenu, "delayNoteMenu", 75, K::NoteNudge, {36, 0.5, 53, 35.5}, 0, 0, 0, -1, 75, kAddedThenRemoved, nullptr},

    {C::AboutCloseButton, "aboutCloseButton", 110, K::About, {0, 0, 1192, 253}, 0, 0, 0, -1, 110, kAdded, nullptr},
    {C::TitleLabel, "titleLabel", 110, K::About, {0, 30, 596, 60}, 0, 0, 0, -1, -1, kAdded, "Vantor Tavi"},
    {C::VersionLabel, "versionLabel", 110, K::About, {266, 55, 386, 69}, 0, 0, 0, -1, -1, kAdded, "v.2.0.0"},
    {C::SiteLinkButton, "siteLinkButton", 111, K::About, {198, 85, 398, 109}, 0, 0, 0, -1, -1, kAdded, nullptr},
    {C::SdkCreditLabel, "sdkCreditLabel", 110, K::About, {298, 215, 596, 231}, 0, 0, 0, -1, -1, kAdded, "VST PlugIn Technology by Steinberg"},
    {C::NoteViewStyleSwitch, "noteViewStyleSwitch", 39, K::About, {696, 60, 1096, 88}, 0, 0, 0, -1, -1, kAdded, "Note view style:"},
    {C::DefaultExtensionsSwitch, "defaultExtensionsSwitch", 41, K::About, {696, 90, 1096, 118}, 0, 0, 0, -1, -1, kAdded, "Default extensions panel:"},

    {C::LfoRateLed, "lfoRateLed", 60, K::LfoRate, {59, 63, 70, 75}, 12154, 0, 12153, -1, -1, kAdded, nullptr},
    {C::LfoRateKnob, "lfoRateKnob", 30, K::LfoRate, {5, 15, 53, 63}, 12133, kKnobFrames, 0, 87, 30, kAdded, "kLFORate"},
    {C::LfoNoteLed, "lfoNoteLed", 60, K::LfoNote, {59, 63, 70, 75}, 12157, 0, 12156, -1, -1, kAdded, nullptr},
    {C::LfoNoteEncoder, "lfoNoteEncoder", 32, K::LfoNote, {5, 15, 53, 63}, 12135, kEncoderFrames, 0, 88, 32, kAdded, nullptr},
    {C::LfoNoteMenu, "lfoNoteMenu", 88, K::LfoNote, {5, 15, 53, 33}, 0, 0, 0, -1, 32, kAddedThenRemoved, nullptr},

    {C::AboutButton, "aboutButton", 109, K::Main, {1096, 19, 1186, 57}, 0, 0, 0, -1, 109, kAdded, nullptr},
    {C::GlobalIndicator1, "globalIndicators[0]", 8, K::Main, {150, 6, 536, 17}, 12165, 2, 0, -1, -1, kAdded, nullptr},
    {C::BypassLamp, "bypassLamp", 7, K::Main, {467.5, 82, 478.5, 94}, 12145, 2, 0, -1, -1, kAdded, nullptr},
    {C::GlobalBypassLamp, "globalBypassLamp", 7, K::Main, {467.5, 82, 478.5, 94}, 12145, 2, 0, -1, -1, kNotAdded, nullptr},
    {C::HeadroomMeter, "headroomMeter", 61, K::Main, {55, 26.5, 66, 89}, 12146, 5, 0, -1, -1, kAdded, "The Headroom leds indicator"},
    {C::ProcessButton, "processButton", 0, K::Main, {1114, 59.5, 1145, 106.5}, 12152, 2, 0, -1, 0, kAdded, nullptr},
    {C::HiCutButton, "hiCutButton", 23, K::Main, {336.5, 59.5, 367.5, 106.5}, 12130, 2, 0, -1, 23, kAdded, nullptr},
    {C::FeedbackInvertButton, "feedbackInvertButton", 22, K::Main, {375.5, 59.5, 406.5, 106.5}, 12130, 2, 0, -1, 22, kAdded, nullptr},
    {C::DelayInvertButton, "delayInvertButton", 19, K::Main, {415, 59.5, 446, 106.5}, 12130, 2, 0, -1, 19, kAdded, nullptr},
    {C::InfRepeatButton, "infRepeatButton", 25, K::Main, {539, 59.5, 570, 106.5}, 12130, 2, 0, -1, 25, kAdded, nullptr},
    {C::DelayX2Button, "delayX2Button", 18, K::Main, {102, 59.5, 133, 106.5}, 12130, 2, 0, -1, 18, kAdded, nullptr},
    {C::ClockModeButton, "clockModeButton", 16, K::Main, {616, 29, 638, 45}, 12155, 2, 0, -1, 16, kAdded, nullptr},
    {C::GlobalButton, "globalButton", 8, K::Main, {195, 22, 212, 37}, 12400, 2, 0, -1, 8, kAdded, nullptr},
    {C::MixKnob, "mixKnob", 6, K::Main, {479.5, 34, 527.5, 82}, 12131, kKnobFrames, 0, 81, 6, kAdded, "kMix"},
    {C::OutputKnob, "outputKnob", 5, K::Main, {210, 34, 258, 82}, 12131, kKnobFrames, 0, 82, 5, kAdded, "kOutputGain"},
    {C::InputKnob, "inputKnob", 4, K::Main, {148.5, 34, 196.5, 82}, 12131, kKnobFrames, 0, 80, 4, kAdded, "kInputGain"},
    {C::GlobalMixKnob, "globalMixKnob", 13, K::Main, {479.5, 34, 527.5, 82}, 12131, kKnobFrames, 0, 102, 13, kAdded, "kMix"},
    {C::GlobalOutputKnob, "globalOutputKnob", 12, K::Main, {210, 34, 258, 82}, 12131, kKnobFrames, 0, 103, 12, kAdded, "kOutputGain"},
    {C::GlobalInputKnob, "globalInputKnob", 11, K::Main, {148.5, 34, 196.5, 82}, 12131, kKnobFrames, 0, 101, 11, kAdded, "kInputGain"},
    {C::FeedbackKnob, "feedbackKnob", 21, K::Main, {272.5, 34, 320.5, 82}, 12131, kKnobFrames, 0, 83, 21, kAdded, "kFb"},
    {C::ManualVcoKnob, "manualVcoKnob", 26, K::Main, {840, 34, 888, 82}, 12133, kKnobFrames, 0, 84, 26, kAdded, "kManualVCO"},
    {C::DepthKnob, "depthKnob", 27, K::Main, {902, 34, 950, 82}, 12133, kKnobFrames, 0, 85, 27, kAdded, "kModdepth"},
    {C::WaveformKnob, "waveformKnob", 29, K::Main, {963.5, 34, 1011.5, 82}, 12133, kKnobFrames, 0, 86, 29, kAdded, "kLFOWave"},
    {C::ShowExtensionsButton, "showExtensionsButton", 77, K::Main, {1123.5, 159, 1185, 191.5}, 0, 0, 0, -1, 77, kAdded, nullptr},

    {C::HideExtensionsButton, "hideExtensionsButton", 78, K::Extensions, {1123.5, 43, 1185, 75.5}, 0, 0, 0, -1, 78, kAdded, nullptr},
    {C::GlobalIndicator2, "globalIndicators[1]", 8, K::Extensions, {486, 28, 520, 41}, 12167, 2, 0, -1, -1, kAdded, nullptr},
    {C::GlobalIndicator3, "globalIndicators[2]", 8, K::Extensions, {87, 12, 144, 23}, 12166, 2, 0, -1, -1, kAdded, nullptr},
    {C::GlobalIndicator4, "globalIndicators[3]", 8, K::Extensions, {49, 67, 72, 76}, 12168, 2, 0, -1, -1, kAdded, nullptr},
    {C::GainReductionLed1, "gainReductionLed1", 64, K::Extensions, {45, 45, 56, 57}, 12157, 0, 12156, -1, -1, kAdded, nullptr},
    {C::GainReductionLed2, "gainReductionLed2", 65, K::Extensions, {66, 45, 77, 57}, 12157, 0, 12156, -1, -1, kAdded, nullptr},
    {C::SensitivityButton, "sensitivityButton", 2, K::Extensions, {49.5, 76, 71.5, 92}, 12155, 2, 0, -1, 2, kAdded, nullptr},
    {C::GlobalSensitivityButton, "globalSensitivityButton", 9, K::Extensions, {49.5, 76, 71.5, 92}, 12155, 2, 0, -1, 9, kAdded, nullptr},
    {C::GlobalReferenceLevelKnob, "globalReferenceLevelKnob", 10, K::Extensions, {95, 39, 138, 82}, 12121, kKnobFrames, 0, 105, 10, kAdded, "kReferenceLevelGlobal"},
    {C::ReferenceLevelKnob, "referenceLevelKnob", 3, K::Extensions, {95, 39, 138, 82}, 12121, kKnobFrames, 0, 104, 3, kAdded, "kReferenceLevel"},
    {C::HiCutCutoffKnob, "hiCutCutoffKnob", 24, K::Extensions, {370, 39, 413, 82}, 12121, kKnobFrames, 0, 106, 24, kAdded, "kHiCutTune"},
    {C::DirectionSwitch, "directionSwitch", 20, K::Extensions, {663, 48, 826, 88}, 12160, 4, 0, -1, 20, kAdded, nullptr},
    {C::ProcessingModeSwitch, "processingModeSwitch", 1, K::Extensions, {154, 48, 317, 88}, 12160, 4, 0, -1, 1, kAdded, nullptr},
    {C::LfoOffsetKnob, "lfoOffsetKnob", 33, K::Extensions, {1085, 48, 1108, 71}, 12120, kKnobFrames, 0, 89, 33, kAdded, "kLFOSyncOffsetTag"},
    {C::LfoSyncButton, "lfoSyncButton", 31, K::Extensions, {1030, 48, 1071, 88}, 130, 2, 0, -1, 31, kAdded, nullptr},
    {C::BypassButton, "bypassButton", 7, K::Extensions, {483, 48, 524, 88}, 130, 2, 0, -1, 7, kAdded, nullptr},
    {C::GlobalBypassButton, "globalBypassButton", 14, K::Extensions, {483, 48, 524, 88}, 130, 2, 0, -1, 14, kNotAdded, nullptr},
    {C::EnvInvertButton, "envInvertButton", 28, K::Extensions, {968, 48, 1009, 88}, 130, 2, 0, -1, 28, kAdded, nullptr},

    {C::DelayDigit1, "delayDigits[0]", 54, K::Readout, {5, 9.5, 27, 39.5}, 12140, 11, 0, -1, -1, kAdded, nullptr},
    {C::DelayDigit2, "delayDigits[1]", 55, K::Readout, {27, 9.5, 49, 39.5}, 12140, 11, 0, -1, -1, kAdded, nullptr},
    {C::DelayDigit3, "delayDigits[2]", 56, K::Readout, {49, 9.5, 71, 39.5}, 12140, 11, 0, -1, -1, kAdded, nullptr},
    {C::DelayDigit4, "delayDigits[3]", 57, K::Readout, {71, 9.5, 93, 39.5}, 12140, 11, 0, -1, -1, kAdded, nullptr},
    {C::DelayDigit5, "delayDigits[4]", 58, K::Readout, {93, 9.5, 115, 39.5}, 12140, 11, 0, -1, -1, kAdded, nullptr},
    {C::DelayBlinkLed, "delayBlinkLed", 60, K::Readout, {115, 3, 129, 19}, 12143, 0, 12147, -1, -1, kAdded, nullptr},
    {C::X2InfLamp, "x2InfLamp", 59, K::Readout, {115, 19, 129, 47}, 12144, 4, 0, -1, -1, kAdded, nullptr},
    {C::TempoSourceLabel, "tempoSourceLabel", 59, K::Readout, {10, 2.5, 92, 9.5}, 143, 2, 0, -1, -1, kAdded, nullptr},
    {C::BpmLabel, "bpmLabel", 59, K::Readout, {96, 2.5, 115, 9.5}, 145, 2, 0, -1, -1, kAdded, nullptr},
    {C::DottedLabel, "dottedLabel", 61, K::Readout, {49, 39.5, 81, 46.5}, 148, 2, 0, -1, -1, kAdded, nullptr},
    {C::TripletLabel, "tripletLabel", 61, K::Readout, {81, 39.5, 114, 46.5}, 149, 2, 0, -1, -1, kAdded, nullptr},
    {C::DelayReadoutKnob, "delayReadoutKnob", 15, K::Readout, {5, 2, 115, 48}, 0, 0, 0, -1, 98, kAdded, nullptr},
    {C::DelayTextEdit, "delayTextEdit", 98, K::Readout, {5, 2, 115, 48}, 0, 0, 0, -1, 15, kNotAdded, nullptr},
    {C::DelayNoteReadoutKnob, "delayNoteReadoutKnob", 100, K::Readout, {5, 2, 115, 48}, 0, 0, 0, -1, 75, kNotAdded, nullptr},
    {C::DelayNoteReadoutMenu, "delayNoteReadoutMenu", 76, K::Readout, {5, 2, 115, 48}, 0, 0, 0, -1, 75, kAddedThenRemoved, nullptr},
    {C::TempoKnob, "tempoKnob", 35, K::Readout, {5, 2, 115, 48}, 0, 0, 0, -1, 35, kNotAdded, nullptr},
    {C::TempoTextEdit, "tempoTextEdit", 99, K::Readout, {5, 2, 115, 48}, 0, 0, 0, -1, 35, kNotAdded, nullptr},
}};
// clang-format on

constexpr bool rowsInEnumOrder()
{
    // controlPlace and containerPlace index these tables by enum value, so row i must describe
    // enumerator i. A row moved or swapped while editing the table would make lookups return
    // another control's geometry, tags and images.
    for (size_t i = 0; i < kControls.size(); ++i)
        if (static_cast<size_t>(kControls[i].control) != i)
            return false;
    // The containers get the same check, since containerPlace and productAreaBox read kContainers
    // by the container enum.
    for (size_t i = 0; i < kContainers.size(); ++i)
        if (static_cast<size_t>(kContainers[i].container) != i)
            return false;
    return true;
}
// The check runs at compile time, so an out-of-order row fails the build instead of misplacing a
// control at run time.
static_assert(rowsInEnumOrder(), "layout rows are indexed by their enum");

} // namespace

// Both spans view static tables that live for the whole program, so callers may keep them.
// Iteration follows enum order, as the check above ensures.
std::span<const EditorContainerPlace> editorContainers()
{
    return kContainers;
}
std::span<const EditorControlPlace> editorControls()
{
    return kControls;
}

// There is no bounds check. The argument must be a real enumerator below the table's size, and a
// value cast from outside that range reads past the array.
const EditorContainerPlace& containerPlace(EditorContainer container)
{
    return kContainers[static_cast<size_t>(container)];
}

// As with containers, there is no bounds check, and EditorControl::Count itself is not a valid
// argument.
const EditorControlPlace& controlPlace(EditorControl control)
{
    return kControls[static_cast<size_t>(control)];
}

// Only the immediate container's left and top are added. For example, the delay knob's box {36,
// 0.5, 53, 35.5} in the delay nudge container at {583, 45} becomes {619, 45.5, 636, 80.5}.
EditorBox productAreaBox(const EditorControlPlace& place)
{
    const EditorBox& origin = containerPlace(place.container).box;
    return place.box.movedBy(origin.left, origin.top);
}

double valueBoxOffset(int32_t image)
{
    // The offset is chosen by the knob's image id, not by the control. Any id not listed falls to
    // the default of 47, so a new knob image needs its own case here if its frames have another
    // height.
    switch (image) {
    case 12120: return 27.0; // 23-pixel frames
    case 12121: return 44.0; // 43-pixel frames
    case 12135: return kEncoderValueBoxOffset;
    default: return 47.0; // 48-pixel frames of 12131 and 12133
    }
}

// An edit tag of -1 marks rows without a value box. The LFO note encoder's row also has an edit
// tag (88), so it counts here too, even though EditorControlMaker builds it with encoder rather
// than editBoxKnob.
bool isEditBoxKnob(const EditorControlPlace& place)
{
    return place.editTag >= 0;
}

EditorBox valueBoxOf(const EditorControlPlace& place)
{
    // The value box sits 2 pixels below the offset, under the knob, in the same container
    // coordinates as the row. For example, the mix knob has top 34 and image 12131, so its box
    // starts at 34 + 47 + 2 = 83.
    const double top = place.box.top + valueBoxOffset(place.image) + 2.0;
    // Only the encoder's image uses the encoder height; every other image uses the common height.
    // The box keeps the knob's left and right edges, so it is exactly as wide as the knob.
    const double height = place.image == 12135 ? kEncoderValueBoxHeight : kValueBoxHeight;
    return {place.box.left, top, place.box.right, top + height};
}
