// The product editor's object: construction, state, the layout rectangles and the extensions panel switch.
#include "editor/QelVantorTavine_v2Editorr.h"

#include "editor/EditorTag.h"
#include "editor/EditorViewOwnership.h"
#include "gui/controls/QelSideChainBar.h"
#include "gui/engine/QelEngineServices.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/engine/QelViewContainer.h"
#include "gui/resources/GuiStatics.h"

// A null clock falls back to the system tick clock. All control pointers are nulled first, so
// every later null check in the editor holds before open runs.
QelVantorTavine_v2Editorr::QelVantorTavine_v2Editorr(QelMasterGraphicalEngine* engine, const QelTickClock* clock)
    : QelBaseEditor(engine), clock(clock != nullptr ? clock : &qelSystemTickClock())
{
    clearControlPointers();

    tempoReadoutOn = false;
    blinkOn = false;
    pageState = kPageMain;
    displayedTempo = 120.0;
    vcoFactor = 1.0;
    manualTempo = 120.0;
    delayValue = 0.0;
    delayNoteValue = 0.0;
    lfoNoteValue = 37.0 / 59.0;
    // 1.0 until Delay X2 arrives: the delay entry and the read-out divide and multiply by it.
    x2Factor = 1.0;
    sampleRate = 44100.0;
    reportedDelayMs = 250.0;
    infRepeatLamp = 0.0;
    delayX2Value = 0.0;
    noteLengthNumerator = 0;
    noteLengthDenominator = 0;
    shownNumerator = 0;
    shownDenominator = 0;
    clockMode = 0;
    infRepeat = 0;
    noteDotted = false;
    noteTriplet = false;
    hostSync = false;
    hostTempoShown = false;
    brenmarNoteView = false;
    extensionsShown = 0.0;
    globalMode = false;
    audioActive = false;

    // The main panel is the background image's size: 2384 by 465 pixels shown at scale 2.
    const double w = 1192.0;
    // With h = 232.5, the main panel ends at 233 and the extensions rectangle spans 116 to 232.
    const double h = 465.0 / 2.0;
    mainRect = QelRect(0, 0, w, h + 0.5);
    extensionsRect = QelRect(0, 116, w, h - 0.5);
    panelRect = mainRect;
    // The side-chain panel's 20-pixel strip lies below the main panel.
    editorRect = QelRect(mainRect.left, mainRect.top, mainRect.right, mainRect.bottom + 20);
    browserOpenRect = editorRect;
    // The browser-open height is twice the editor height: 253 × 2 = 506.
    browserOpenRect.bottom = editorRect.top + 2 * (editorRect.bottom - editorRect.top);
    normalEditorRect = QelRect(mainRect.left, mainRect.top, mainRect.right, mainRect.bottom + 20);
    // The 90 by 41 rectangle is moved to span (583,45) to (673,86).
    nudgeRect = QelRect(0, 0, 90, 41).offset(583, 45);
    readoutRect = QelRect(0, 0, 232, 50).offset(579, 32);

    // All four ticks start at construction, so the first elapsed-time measures count from that
    // moment.
    tempoReadoutTick = blinkTick = peakMeterTick = meterResetTick = now();
}

// The window closes the GUI before it deletes the editor. Should it not, the views stay the frame's: only
// what has no view goes (with the ownership record), with the strip object and open's font references.
QelVantorTavine_v2Editorr::~QelVantorTavine_v2Editorr()
{
    delete sideChainBar;
    releaseFonts();
}

uint32_t QelVantorTavine_v2Editorr::now() const
{
    // Every tick in the editor comes from the clock chosen at construction.
    return clock->nowMs();
}

// Only the view and control pointers are reset. The fonts, the clock and the ownership record are
// not touched.
void QelVantorTavine_v2Editorr::clearControlPointers()
{
    mainContainer = extensionsContainer = aboutContainer = nullptr;
    delayNudgeContainer = noteNudgeContainer = nullptr;
    readoutContainer = readoutGlassContainer = nullptr;
    lfoRatePanel = lfoNotePanel = nullptr;

    hiCutButton = feedbackInvertButton = delayInvertButton = infRepeatButton = nullptr;
    delayX2Button = processButton = clockModeButton = lfoSyncButton = nullptr;
    sensitivityButton = globalSensitivityButton = bypassButton = envInvertButton = nullptr;

    inputKnob = outputKnob = mixKnob = feedbackKnob = manualVcoKnob = depthKnob = waveformKnob = nullptr;
    lfoOffsetKnob = lfoRateKnob = referenceLevelKnob = hiCutCutoffKnob = nullptr;
    lfoNoteEncoder = nullptr;
    lfoNoteMenu = delayNoteReadoutMenu = delayNoteMenu = nullptr;
    delayNoteReadoutKnob = delayNoteKnob = delayKnob = delayReadoutKnob = tempoKnob = nullptr;
    delayTextEdit = tempoTextEdit = nullptr;
    delayDownButton = delayUpButton = noteDownButton = noteUpButton = nullptr;
    showExtensionsButton = hideExtensionsButton = nullptr;
    directionSwitch = nullptr;
    processingModeSwitch = nullptr;
    globalButton = nullptr;
    globalInputKnob = globalMixKnob = globalOutputKnob = globalReferenceLevelKnob = nullptr;
    globalBypassButton = nullptr;
    headroomMeter = nullptr;
    for (QelMovieMeter*& digit : delayDigits)
        digit = nullptr;
    x2InfLamp = nullptr;
    delayBlinkLed = lfoRateLed = lfoNoteLed = nullptr;
    bypassLamp = globalBypassLamp = nullptr;
    gainReductionLed1 = gainReductionLed2 = nullptr;
    dottedLabel = tripletLabel = tempoSourceLabel = bpmLabel = nullptr;
    for (QelMovieMeter*& indicator : globalIndicators)
        indicator = nullptr;
    sideChainBar = nullptr;

    noteViewStyleSwitch = defaultExtensionsSwitch = nullptr;
    aboutButton = aboutCloseButton = nullptr;
    versionLabel = titleLabel = sdkCreditLabel = nullptr;
    siteLinkButton = nullptr;
}

void QelVantorTavine_v2Editorr::showExtensionsPanel(bool show)
{
    // Nothing happens unless both containers exist. The attach state is checked before adding or
    // removing, so repeated calls neither add the panel twice nor remove it twice. The background
    // changes even when there is no engine: 12100 when the panel is shown and 12110 when it is
    // hidden.
    if (extensionsContainer == nullptr || mainContainer == nullptr)
        return;
    if (show) {
        if (!extensionsContainer->isAttached() && engine != nullptr)
            engine->addViewContainer(extensionsContainer);
        mainContainer->setBackgroundBitmap(gBitmap12100.getBitmap());
    } else {
        if (extensionsContainer->isAttached() && engine != nullptr)
            engine->removeViewContainer(extensionsContainer);
        mainContainer->setBackgroundBitmap(gBitmap12110.getBitmap());
    }
}
