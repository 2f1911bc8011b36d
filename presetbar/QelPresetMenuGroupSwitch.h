// The browser's tree tabs: "Application" (0.0), "Designer" (0.5) and "My presets" (1.0).
#pragma once

#include "gui/controls/QelHorizontalSwitch.h"

// A three-position horizontal switch without a bitmap that draws and handles its items itself.
class QelPresetMenuGroupSwitch : public QelHorizontalSwitch {
public:
    // The strip and the browser redraw their controls from outside.
    using QelBaseControl::redraw;

    QelPresetMenuGroupSwitch(const QelRect& rect, int32_t tag);

    void setViewSize(const QelRect& rect) override;
    void draw(QelDrawContext* context) override;
    // Left button only (others not handled): a click on a tab reports its tree.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;


    // 0 to 2, -1 over no tab.
    int32_t hoverButton = -1;
    QelRect buttonRects[3];

private:
    void placeTabs();
};
