// Text button of the side-chain strip ("INTERNAL 75%"): reports a click, its grey follows the mix.
#pragma once

#include "gui/controls/QelCustomControl.h"

class QelFont;

class SideChainBarLabelButton : public QelCustomControl {
public:
    static constexpr size_t kTextSize = 32; // 31 characters and the terminating zero

    SideChainBarLabelButton(const QelRect& rect, int32_t tag, const char* text);

    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;

    // Keeps at most 31 characters and redraws.
    void setText(const char* text);
    // Level 0 gives grey 120, level 1 grey 240.
    void setGreyLevel(float level);

    const char* getText() const { return text; }
    const QelColor& getColor() const { return color; }
    bool isPressed() const { return pressed; }
    bool isHovered() const { return hover; }

protected:
    char text[kTextSize] = {};
    bool pressed = false;
    bool hover = false;
    QelFont* font; // borrowed process-wide font
    QelColor color{184, 184, 184, 255};
};
