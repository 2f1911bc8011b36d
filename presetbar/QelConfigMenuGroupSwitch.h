// Page switch of the configuration menu: "Global settings" (0.0) and "Plugin information & settings" (1.0).
#pragma once

#include "gui/controls/QelHorizontalSwitch.h"

// A three-position horizontal switch without a bitmap that draws and handles its items itself.
class QelConfigMenuGroupSwitch : public QelHorizontalSwitch {
public:
    // The strip and the browser redraw their controls from outside.
    using QelBaseControl::redraw;

    QelConfigMenuGroupSwitch(const QelRect& rect, int tag);

    void setViewSize(const QelRect& rect) override;
    void draw(QelDrawContext* context) override;
    // Left button only (others not handled): a click on a page reports that page.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    QelRect itemRect[2];
    // -1 none, 0 or 1.
    int32_t hoverIndex = -1;

private:
    void placeItems();
};
