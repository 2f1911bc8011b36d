// Makes the product editor's controls from their rows of the layout table, in the editor's standard set-up.
#pragma once

#include "editor/EditorLayout.h"

#include <cstdint>

class EditorViewOwnership;
class QelBaseControl;
class QelBitmap;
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
class QelTextEdit;
class QelViewContainer;
struct QelRect;

namespace Kelvorn {
class TickClock;
}

// Each maker returns null, and makes nothing, when the container is missing or the row's image holder is
// empty. Every control made is recorded in the ownership and handed to its container as its row says.
class EditorControlMaker {
public:
    EditorControlMaker(EditorViewOwnership& owned, const Kelvorn::TickClock* clock, QelFont* valueBoxFont);

    QelOnOffButton* onOffButton(EditorControl control, QelViewContainer* container);
    QelOnOffButtonWithBacklight* onOffButtonWithBacklight(EditorControl control, QelViewContainer* container);
    QelKickButton* kickButton(EditorControl control, QelViewContainer* container);
    QelKickButton_v2* nudgeButton(EditorControl control, QelViewContainer* container);
    QelKickButtonWithBacklight* backlitKickButton(EditorControl control, QelViewContainer* container);
    QelMovieMeter* movieMeter(EditorControl control, QelViewContainer* container);
    QelIndicatorLED* indicatorLed(EditorControl control, QelViewContainer* container);
    QelLEDsMeter* ledsMeter(EditorControl control, QelViewContainer* container);
    QelHorizontalSwitch* horizontalSwitch(EditorControl control, QelViewContainer* container);
    QelHorizontalSwitch_ReturnToFirstPosition* returningSwitch(EditorControl control, QelViewContainer* container);
    // The edit-box knobs all share one set-up; the encoder has its own steps.
    QelEditBoxAnimKnobWithStateBacklight* editBoxKnob(EditorControl control, QelViewContainer* container);
    QelEncoder* encoder(EditorControl control, QelViewContainer* container);
    // The bare knob over a read-out or image; its behaviour settings are the caller's.
    QelInvisibleKnob* invisibleKnob(EditorControl control, QelViewContainer* container);
    QelOptionMenu* noteMenu(EditorControl control, QelViewContainer* container);
    QelTextEdit* numberField(EditorControl control, QelViewContainer* container, QelFont* font);

    // Records the control and gives it to its container as its row says (edit-box knobs add themselves).
    void place(QelBaseControl* control, const EditorControlPlace& row, QelViewContainer* container);

    static QelRect rectOf(const EditorControlPlace& row);
    // The process-wide bitmap of an embedded image; null when the GUI keeps none.
    static QelBitmap* bitmapOf(int32_t resourceId);

private:
    void applyTooltip(QelBaseControl* control, const EditorControlPlace& row);
    // The common path: null without the container or the row's image; otherwise construct(row, image),
    // then the tooltip, then placing.
    template <class Control, class Construct>
    Control* make(EditorControl control, QelViewContainer* container, Construct construct);

    EditorViewOwnership& owned;
    const Kelvorn::TickClock* clock;
    QelFont* valueBoxFont;
};
