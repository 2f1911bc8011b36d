// Page switch of the configuration menu: "Global settings" (0.0) and "Plugin information & settings" (1.0).
#pragma once

#include "gui/controls/QelCustomControl.h"

// Drawn and handled by itself; realised as a horizontal switch's view (kind 4).
class QelConfigMenuGroupSwitch : public QelCustomControl {
public:
    QelConfigMenuGroupSwitch(const QelRect& rect, int tag);

    void setViewSize(const QelRect& rect) override;
    void draw(QelDrawContext* context) override;
    // Left button only (others not handled): a click on a page reports that page.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    QelRect itemRect[2];
    // -1 none, 0 or 1.
    int32_t hoverIndex = -1;

private:
    void placeItems();
    void redraw();
};
