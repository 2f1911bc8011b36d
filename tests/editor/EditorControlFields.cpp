// The editor's field of each control of the layout table, written out by hand as an independent check.
#include "tests/editor/EditorControlFields.h"

#include "gui/controls/QelConfigMenu2waySwitch.h"
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"
#include "gui/controls/QelEncoder.h"
#include "gui/controls/QelHorizontalSwitch.h"
#include "gui/controls/QelHorizontalSwitch_ReturnToFirstPosition.h"
#include "gui/controls/QelIndicatorLED.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelKickButton.h"
#include "gui/controls/QelKickButtonWithBacklight.h"
#include "gui/controls/QelKickButton_v2.h"
#include "gui/controls/QelLEDsMeter.h"
#include "gui/controls/QelMovieMeter.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/controls/QelOnOffButtonWithBacklight.h"
#include "gui/controls/QelOptionMenu.h"
#include "gui/controls/QelSiteLinkButton.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/controls/QelTextLabelKick.h"

namespace vt_test {

// Maps each EditorControl to the editor field that holds it by naming every case, so the result
// never depends on the enumerators' numeric order. It hands back the field as it stands, so a
// control that was not made, or any control while the GUI is closed, comes back as null for the
// caller to check.
QelBaseControl* controlOf(QelVantorTavine_v2Editorr& e, EditorControl control)
{
    using C = EditorControl;
    // There is no default label, so every enumerator that names a real control has its own case
    // here, and a control added to EditorControl must get a case of its own.
    switch (control) {
    case C::DelayUpButton: return e.delayUpButton;
    case C::DelayDownButton: return e.delayDownButton;
    case C::DelayKnob: return e.delayKnob;
    case C::NoteUpButton: return e.noteUpButton;
    case C::NoteDownButton: return e.noteDownButton;
    case C::DelayNoteKnob: return e.delayNoteKnob;
    case C::DelayNoteMenu: return e.delayNoteMenu;
    case C::AboutCloseButton: return e.aboutCloseButton;
    case C::TitleLabel: return e.titleLabel;
    case C::VersionLabel: return e.versionLabel;
    case C::SiteLinkButton: return e.siteLinkButton;
    case C::SdkCreditLabel: return e.sdkCreditLabel;
    case C::NoteViewStyleSwitch: return e.noteViewStyleSwitch;
    case C::DefaultExtensionsSwitch: return e.defaultExtensionsSwitch;
    case C::LfoRateLed: return e.lfoRateLed;
    case C::LfoRateKnob: return e.lfoRateKnob;
    case C::LfoNoteLed: return e.lfoNoteLed;
    case C::LfoNoteEncoder: return e.lfoNoteEncoder;
    case C::LfoNoteMenu: return e.lfoNoteMenu;
    case C::AboutButton: return e.aboutButton;
    // The numbers in the indicator names count from one while the array counts from zero:
    // GlobalIndicator1 is globalIndicators[0], and GlobalIndicator2 to GlobalIndicator4 further
    // down are indices 1 to 3.
    case C::GlobalIndicator1: return e.globalIndicators[0];
    case C::BypassLamp: return e.bypassLamp;
    case C::GlobalBypassLamp: return e.globalBypassLamp;
    case C::HeadroomMeter: return e.headroomMeter;
    case C::ProcessButton: return e.processButton;
    case C::HiCutButton: return e.hiCutButton;
    case C::FeedbackInvertButton: return e.feedbackInvertButton;
    case C::DelayInvertButton: return e.delayInvertButton;
    case C::InfRepeatButton: return e.infRepeatButton;
    case C::DelayX2Button: return e.delayX2Button;
    case C::ClockModeButton: return e.clockModeButton;
    case C::GlobalButton: return e.globalButton;
    case C::MixKnob: return e.mixKnob;
    case C::OutputKnob: return e.outputKnob;
    case C::InputKnob: return e.inputKnob;
    case C::GlobalMixKnob: return e.globalMixKnob;
    case C::GlobalOutputKnob: return e.globalOutputKnob;
    case C::GlobalInputKnob: return e.globalInputKnob;
    case C::FeedbackKnob: return e.feedbackKnob;
    case C::ManualVcoKnob: return e.manualVcoKnob;
    case C::DepthKnob: return e.depthKnob;
    case C::WaveformKnob: return e.waveformKnob;
    case C::ShowExtensionsButton: return e.showExtensionsButton;
    case C::HideExtensionsButton: return e.hideExtensionsButton;
    // These finish the four global indicators out of table order, after GlobalIndicator1 further
    // up. All four index the same globalIndicators array.
    case C::GlobalIndicator2: return e.globalIndicators[1];
    case C::GlobalIndicator3: return e.globalIndicators[2];
    case C::GlobalIndicator4: return e.globalIndicators[3];
    case C::GainReductionLed1: return e.gainReductionLed1;
    case C::GainReductionLed2: return e.gainReductionLed2;
    case C::SensitivityButton: return e.sensitivityButton;
    case C::GlobalSensitivityButton: return e.globalSensitivityButton;
    case C::GlobalReferenceLevelKnob: return e.globalReferenceLevelKnob;
    case C::ReferenceLevelKnob: return e.referenceLevelKnob;
    case C::HiCutCutoffKnob: return e.hiCutCutoffKnob;
    case C::DirectionSwitch: return e.directionSwitch;
    case C::ProcessingModeSwitch: return e.processingModeSwitch;
    case C::LfoOffsetKnob: return e.lfoOffsetKnob;
    case C::LfoSyncButton: return e.lfoSyncButton;
    case C::BypassButton: return e.bypassButton;
    case C::GlobalBypassButton: return e.globalBypassButton;
    case C::EnvInvertButton: return e.envInvertButton;
    // The five digits follow the same one-based naming: DelayDigit1 is delayDigits[0], the
    // leftmost digit of the read-out. For 250 ms, delayDigits[2..4] hold 2, 5 and 0.
    case C::DelayDigit1: return e.delayDigits[0];
    case C::DelayDigit2: return e.delayDigits[1];
    case C::DelayDigit3: return e.delayDigits[2];
    case C::DelayDigit4: return e.delayDigits[3];
    case C::DelayDigit5: return e.delayDigits[4];
    case C::DelayBlinkLed: return e.delayBlinkLed;
    case C::X2InfLamp: return e.x2InfLamp;
    case C::TempoSourceLabel: return e.tempoSourceLabel;
    case C::BpmLabel: return e.bpmLabel;
    case C::DottedLabel: return e.dottedLabel;
    case C::TripletLabel: return e.tripletLabel;
    case C::DelayReadoutKnob: return e.delayReadoutKnob;
    case C::DelayTextEdit: return e.delayTextEdit;
    case C::DelayNoteReadoutKnob: return e.delayNoteReadoutKnob;
    case C::DelayNoteReadoutMenu: return e.delayNoteReadoutMenu;
    case C::TempoKnob: return e.tempoKnob;
    case C::TempoTextEdit: return e.tempoTextEdit;
    // Count only marks the size of the enumeration and names no control. It breaks out of the
    // switch to the null return below.
    case C::Count: break;
    }
    // Reached for Count and for any value outside the named enumerators, for example an integer
    // cast to EditorControl.
    return nullptr;
}

// Maps each EditorContainer to its editor field in the same way as controlOf. The LfoRate and
// LfoNote entries return the fields named lfoRatePanel and lfoNotePanel.
QelViewContainer* containerOf(QelVantorTavine_v2Editorr& e, EditorContainer container)
{
    using K = EditorContainer;
    switch (container) {
    case K::Main: return e.mainContainer;
    case K::About: return e.aboutContainer;
    case K::DelayNudge: return e.delayNudgeContainer;
    case K::NoteNudge: return e.noteNudgeContainer;
    case K::LfoRate: return e.lfoRatePanel;
    case K::LfoNote: return e.lfoNotePanel;
    case K::Extensions: return e.extensionsContainer;
    case K::Readout: return e.readoutContainer;
    case K::ReadoutGlass: return e.readoutGlassContainer;
    }
    // Each of the nine named containers returns from inside the switch, so only a value outside
    // them gets here.
    return nullptr;
}

} // namespace vt_test
