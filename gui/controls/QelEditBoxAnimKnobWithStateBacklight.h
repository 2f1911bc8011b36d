// Edit-box knob with an active or dimmed state: the class of every edit-box knob of the editor.
#pragma once

#include "gui/controls/QelEditBoxAnimKnob.h"

class QelEditBoxAnimKnobWithStateBacklight : public QelEditBoxAnimKnob {
public:
    // backlightRect: where the dimming ellipse lies.
    QelEditBoxAnimKnobWithStateBacklight(QelViewContainer* container, const QelRect& rect, const QelRect& backlightRect,
                                         int32_t tag, int32_t editTag, QelBitmap* bitmap, int32_t frameCount,
                                         int32_t columns, double boxOffset, double boxHeight);

    void draw(QelDrawContext* context) override;
    void setIndicatorColor(const QelColor& color) override;

    const QelColor& getActiveColor() const { return activeColor; }
    const QelColor& getInactiveColor() const { return inactiveColor; }
    const QelRect& getBacklightRect() const { return backlightRect; }

protected:
    QelEditBoxAnimKnobWithStateBacklight(DeferAttach, QelViewContainer* container, const QelRect& rect,
                                         const QelRect& backlightRect, int32_t tag, int32_t editTag, QelBitmap* bitmap,
                                         int32_t frameCount, int32_t columns, double boxOffset, double boxHeight);
    // The value box's colour and the dimming that follow `state`, drawn after the frame.
    void drawState(QelDrawContext* context);
    float frameAlpha() const { return state == 0 ? 0.7f : 1.0f; }

    QelColor activeColor{215, 215, 215, 255};
    QelColor inactiveColor{215, 215, 215, 255};
    QelRect backlightRect;
};
