// A row of tabs drawn and handled by itself (the configuration menu's pages, the browser's trees): a
// horizontal switch without a bitmap whose value picks a tab.
#pragma once

#include "gui/controls/QelHorizontalSwitch.h"
#include "gui/engine/QelColor.h"

class PresetBarTabSwitch : public QelHorizontalSwitch {
public:
    static constexpr int32_t kMaxTabs = 3;

    // labels: tabCount texts that outlive the control.
    PresetBarTabSwitch(const QelRect& rect, int32_t tag, const char* const* labels, int32_t tabCount);

    // The strip and the browser redraw their controls from outside.
    using QelBaseControl::redraw;

    void setViewSize(const QelRect& rect) override;
    void draw(QelDrawContext* context) override;
    // Left button only (others not handled): a click on a tab reports its value.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    // The selected tab of the current value.
    int32_t selectedTab() const { return int32_t(value * (tabCount - 1) + 0.5); }

    QelRect tabRects[kMaxTabs];
    // -1 none, else the tab under the mouse.
    int32_t hoverTab = -1;

protected:
    virtual void placeTabs() = 0;
    // The colour of the bar under the selected tab.
    virtual QelColor barColour(int32_t tab) const = 0;

    const char* const* labels;
    int32_t tabCount;
};
