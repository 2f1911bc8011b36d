// The product editor: every container and control of the product GUI, their state and the editor's routines.
#pragma once

#include "gui/engine/QelBaseEditor.h"
#include "gui/engine/QelRect.h"
#include "parameters/NoteTables.h"

#include <cstdint>
#include <memory>

class EditorControlMaker;
class EditorViewOwnership;
class QelConfigMenu2waySwitch;
class QelEditBoxAnimKnob;
class QelEditBoxAnimKnobWithStateBacklight;
class QelEncoder;
class QelFont;
class QelHorizontalSwitch;
class QelHorizontalSwitch_ReturnToFirstPosition;
class QelIndicatorLED;
class QelInvisibleKnob;
class QelKickButton;
class QelKickButtonWithBacklight;
class QelKickButton_v2;
class QelLEDsMeter;
class QelMovieMeter;
class QelOnOffButton;
class QelOnOffButtonWithBacklight;
class QelOptionMenu;
class QelSideChainBar;
class QelSiteLinkButton;
class QelTextEdit;
class QelTextLabelKick;
class QelViewContainer;

class QelTickClock;

// UI thread only. Containers and controls are null while the GUI is closed; the state fields keep their
// values across a close and a reopen. Everything `open` creates belongs to the editor until `close` hands
// it to the window's view tree, which destroys it with the frame.
class QelVantorTavine_v2Editorr : public QelBaseEditor {
public:
    // clock: the millisecond tick source; null takes the system's.
    explicit QelVantorTavine_v2Editorr(QelMasterGraphicalEngine* engine, const QelTickClock* clock = nullptr);
    ~QelVantorTavine_v2Editorr() override;

    void open() override;
    void close() override;
    void parameterChanged(int32_t id, double value) override;
    void valueChanged(int32_t tag, double value) override;
    void onIdle() override;

    // The five-digit read-out: number truncated to an integer, leading zeros blank; and all blank.
    virtual void showDelayDigits(double number);
    virtual void blankDelayDigits();

    // Sets every container, control and side-chain panel pointer to null.
    void clearControlPointers();
    // Attaches or detaches the extensions panel and sets the main background to 12100 or 12110.
    void showExtensionsPanel(bool show);
    // Stores the knob's backlight state (1 active, 0 dimmed) and redraws its value box and the knob.
    void setBacklightState(QelEditBoxAnimKnobWithStateBacklight* knob, uint8_t state);

    // Parameter display: clears the meters when the audio stops.
    void resetMeters();
    // Control actions.
    void onDelayNoteKnob(int32_t tag, double value);
    void stepDelayNote(double speedFactor, bool decrement, bool allRows, double current);
    // Fills a note menu from the table (entry 0 the current note, a separator, the offered rows) and pops it up.
    void openNoteMenu(QelViewContainer* container, double value, QelOptionMenu* menu, const QelNoteTable& table,
                      bool allRows);
    // Value entry.
    void applyKnobTextEntry(QelEditBoxAnimKnob* knob);
    void applyTextEntry(QelTextEdit* field);
    static bool parseNumericText(char* text, double* out);
    static int32_t replaceAll(char* text, const char* find, const char* with);

    // The millisecond tick count (32 bits, wrapping).
    uint32_t now() const;

    // The nine view containers.
    QelViewContainer* mainContainer;
    QelViewContainer* extensionsContainer;
    QelViewContainer* aboutContainer;
    QelViewContainer* delayNudgeContainer;
    QelViewContainer* noteNudgeContainer;
    QelViewContainer* readoutContainer;
    QelViewContainer* readoutGlassContainer;
    QelViewContainer* lfoRatePanel;
    QelViewContainer* lfoNotePanel;

    // Parameter buttons of tags 23, 22, 19, 25, 18, 0, 16, 31, 2, 9, 7, 28.
    QelOnOffButton* hiCutButton;
    QelOnOffButton* feedbackInvertButton;
    QelOnOffButton* delayInvertButton;
    QelOnOffButton* infRepeatButton;
    QelOnOffButton* delayX2Button;
    QelOnOffButton* processButton;
    QelOnOffButton* clockModeButton;
    QelOnOffButton* lfoSyncButton;
    QelOnOffButton* sensitivityButton;
    QelOnOffButton* globalSensitivityButton;
    QelOnOffButton* bypassButton;
    QelOnOffButton* envInvertButton;

    // Knobs of tags 4, 5, 6, 21, 26, 27, 29, then 33, 30, 3, 24.
    QelEditBoxAnimKnobWithStateBacklight* inputKnob;
    QelEditBoxAnimKnobWithStateBacklight* outputKnob;
    QelEditBoxAnimKnobWithStateBacklight* mixKnob;
    QelEditBoxAnimKnobWithStateBacklight* feedbackKnob;
    QelEditBoxAnimKnobWithStateBacklight* manualVcoKnob;
    QelEditBoxAnimKnobWithStateBacklight* depthKnob;
    QelEditBoxAnimKnobWithStateBacklight* waveformKnob;
    QelEditBoxAnimKnobWithStateBacklight* lfoOffsetKnob;
    QelEditBoxAnimKnobWithStateBacklight* lfoRateKnob;
    QelEditBoxAnimKnobWithStateBacklight* referenceLevelKnob;
    QelEditBoxAnimKnobWithStateBacklight* hiCutCutoffKnob;

    QelEncoder* lfoNoteEncoder;                                     // tag 32
    QelOptionMenu* lfoNoteMenu;                                     // tag 88
    QelInvisibleKnob* delayNoteReadoutKnob;                         // tag 100, over the read-out
    QelOptionMenu* delayNoteReadoutMenu;                            // tag 76
    QelInvisibleKnob* delayNoteKnob;                                // tag 17, clock-mode nudge cluster
    QelOptionMenu* delayNoteMenu;                                   // tag 75
    QelInvisibleKnob* delayKnob;                                    // tag 15, delay-mode nudge cluster
    QelInvisibleKnob* delayReadoutKnob;                             // tag 15, over the read-out
    QelTextEdit* delayTextEdit;                                     // tag 98
    QelTextEdit* tempoTextEdit;                                     // tag 99
    QelInvisibleKnob* tempoKnob;                                    // tag 35
    QelKickButton_v2* delayDownButton;                              // tag 71
    QelKickButton_v2* delayUpButton;                                // tag 72
    QelKickButton_v2* noteDownButton;                               // tag 73
    QelKickButton_v2* noteUpButton;                                 // tag 74
    QelKickButtonWithBacklight* showExtensionsButton;               // tag 77
    QelKickButtonWithBacklight* hideExtensionsButton;               // tag 78
    QelHorizontalSwitch_ReturnToFirstPosition* directionSwitch;     // tag 20
    QelHorizontalSwitch* processingModeSwitch;                      // tag 1
    QelOnOffButtonWithBacklight* globalButton;                      // tag 8
    QelEditBoxAnimKnobWithStateBacklight* globalInputKnob;          // tag 11
    QelEditBoxAnimKnobWithStateBacklight* globalMixKnob;            // tag 13
    QelEditBoxAnimKnobWithStateBacklight* globalOutputKnob;         // tag 12
    QelEditBoxAnimKnobWithStateBacklight* globalReferenceLevelKnob; // tag 10
    QelOnOffButton* globalBypassButton;                             // tag 14
    QelLEDsMeter* headroomMeter;                                    // tag 61
    QelMovieMeter* delayDigits[5];                                  // tags 54 to 58, left digit first
    QelMovieMeter* x2InfLamp;                                       // tag 59
    QelIndicatorLED* delayBlinkLed;                                 // tag 60
    QelIndicatorLED* lfoRateLed;                                    // tag 60
    QelIndicatorLED* lfoNoteLed;                                    // tag 60
    QelMovieMeter* bypassLamp;                                      // tag 7
    QelMovieMeter* globalBypassLamp;                                // tag 7
    QelIndicatorLED* gainReductionLed1;                             // tag 64
    QelIndicatorLED* gainReductionLed2;                             // tag 65
    QelMovieMeter* dottedLabel;                                     // tag 61
    QelMovieMeter* tripletLabel;                                    // tag 61
    QelMovieMeter* tempoSourceLabel;                                // tag 59
    QelMovieMeter* bpmLabel;                                        // tag 59
    QelMovieMeter* globalIndicators[4];                             // tag 8 each
    QelSideChainBar* sideChainBar;                                  // the side-chain panel, made by open

    bool tempoReadoutOn;       // the read-out shows the tempo
    uint32_t tempoReadoutTick; // when that was last requested
    bool blinkOn;              // blink phase of the note read-out
    uint32_t blinkTick;        // its last toggle
    uint32_t peakMeterTick;    // last headroom meter update
    int32_t pageState;         // kPageMain (107) or kPageAbout (108)
    double displayedTempo;     // BPM shown on the read-out
    double vcoFactor;          // Manual VCO value + 0.5
    double manualTempo;        // BPM, curves::manualTempoBpm of Manual Tempo
    double delayValue;         // normalised Delay Time
    double delayNoteValue;     // normalised Delay Note
    double lfoNoteValue;       // normalised LFO Note
    double x2Factor;           // 1.0 or 2.0 from Delay X2
    double sampleRate;         // Hz, reported by the processor
    double reportedDelayMs;    // reported by the processor or recomputed
    double infRepeatLamp;
    double delayX2Value; // raw Delay X2 value
    int32_t noteLengthNumerator;
    int32_t noteLengthDenominator;
    int32_t shownNumerator;
    int32_t shownDenominator;
    int32_t clockMode; // rounded Dly-Clk Mode
    int32_t infRepeat; // rounded Inf Repeat
    bool noteDotted;
    bool noteTriplet;
    bool hostSync;        // the processor reports host sync
    bool hostTempoShown;  // the host's tempo rules the read-out
    bool brenmarNoteView; // Note View Style is the hardware read-out style
    uint32_t meterResetTick;
    double extensionsShown; // rounded Show-Hide Extensions
    bool globalMode;
    bool audioActive;

    QelRect mainRect;         // (0,0,1192,233)
    QelRect extensionsRect;   // (0,116,1192,232)
    QelRect panelRect;        // mainRect
    QelRect normalEditorRect; // (0,0,1192,253)
    QelRect browserOpenRect;  // (0,0,1192,506)
    QelRect nudgeRect;        // (583,45,673,86)
    QelRect readoutRect;      // (579,32,811,82)

    QelConfigMenu2waySwitch* noteViewStyleSwitch;     // tag 39
    QelConfigMenu2waySwitch* defaultExtensionsSwitch; // tag 41
    QelKickButton* aboutButton;                       // tag 109
    QelKickButton* aboutCloseButton;                  // tag 110
    QelTextLabelKick* versionLabel;                   // tag 110
    QelTextLabelKick* titleLabel;                     // tag 110
    QelTextLabelKick* sdkCreditLabel;                 // tag 110
    QelSiteLinkButton* siteLinkButton;                // tag 111

private:
    // Steps of open.
    void createFonts();
    void releaseFonts();
    QelViewContainer* makeContainer(int32_t which, QelViewContainer* parent);
    void buildNudgeClusters(EditorControlMaker& make);
    void buildAboutPage(EditorControlMaker& make);
    void buildSideChainPanel();
    void buildLfoPanels(EditorControlMaker& make);
    void buildMainPanel(EditorControlMaker& make);
    void buildExtensionsPanel(EditorControlMaker& make);
    void buildReadout(EditorControlMaker& make);

    const QelTickClock* clock;
    // Everything the current opening made, until close hands it to the window.
    std::unique_ptr<EditorViewOwnership> owned;
    // open's own references to its fonts: text fields, About title, About texts, value boxes.
    QelFont* textFieldFont = nullptr;
    QelFont* titleFont = nullptr;
    QelFont* aboutTextFont = nullptr;
    QelFont* valueBoxFont = nullptr;
};
