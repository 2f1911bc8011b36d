// Two-state button that lights a rounded highlight while the mouse is over it and takes new bitmaps.
#pragma once

#include "gui/controls/QelBaseControl.h"

class QelOnOffButtonWithBacklight : public QelBaseControl {
public:
    QelOnOffButtonWithBacklight(const QelRect& rect, int32_t tag, QelBitmap* bitmap);

    void draw(QelDrawContext* context) override;
    // Exchanging: the old bitmap is forgotten, the new one remembered.
    void setBitmap(QelBitmap* bitmap) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    bool isPressed() const { return pressed; }
    bool isHovered() const { return hover; }

protected:
    bool pressed = false;
    bool hover = false;
};
