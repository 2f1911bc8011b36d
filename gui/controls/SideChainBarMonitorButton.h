// MONITOR toggle of the side-chain strip: orange while on; the hover colour previews or confirms a click.
#pragma once

#include "gui/controls/QelCustomControl.h"

class QelFont;

class SideChainBarMonitorButton : public QelCustomControl {
public:
    static constexpr size_t kTextSize = 32;
    static constexpr int32_t kMonitorTag = 37;

    explicit SideChainBarMonitorButton(const QelRect& rect);

    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;

    // The colour the text is drawn in now.
    QelColor textColor() const;
    bool isPressed() const { return pressed; }
    bool isHovered() const { return hover; }
    bool wasJustReleased() const { return justReleased; }

protected:
    char text[kTextSize] = "MONITOR";
    bool pressed = false;
    bool hover = false;
    QelFont* font; // borrowed process-wide font
    QelColor color{127, 127, 127, 255};
    bool justReleased = false;
};
