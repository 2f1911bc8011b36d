// A row of tabs drawn and handled by itself.
#include "presetbar/PresetBarTabSwitch.h"

#include "presetbar/TabRowDrawing.h"

// tabCount is capped at kMaxTabs so the tabRects array is never overrun. Value 0 selects the first
// tab.
PresetBarTabSwitch::PresetBarTabSwitch(const QelRect& rect, int32_t tag, const char* const* labels, int32_t tabCount)
    : QelHorizontalSwitch(rect, tag, nullptr, 3), labels(labels), tabCount(tabCount < kMaxTabs ? tabCount : kMaxTabs)
{
    value = 0.0;
}

void PresetBarTabSwitch::setViewSize(const QelRect& newRect)
{
    QelHorizontalSwitch::setViewSize(newRect);
    placeTabs();
}

void PresetBarTabSwitch::draw(QelDrawContext* context)
{
    // selectedTab turns the value back into an index by rounding.
    const int32_t selected = selectedTab();
    drawTabRow(context, rect, labels, tabRects, tabCount, hoverTab, selected, barColour(selected));
}

int32_t PresetBarTabSwitch::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    if (!(buttons & kQelLeftButton))
        return kQelMouseNotHandled;
    // A press outside every tab, where tabAt is negative, only redraws and reports nothing.
    const int32_t tab = tabAt(tabRects, tabCount, where);
    if (tab >= 0) {
        // Maps the tab to an evenly spaced value. With 3 tabs, tab 1 gives 0.5, and selectedTab
        // computes 0.5 × 2 + 0.5, which rounds back to 1.
        value = double(tab) / (tabCount - 1);
        notifyValueChanged();
    }
    redraw();
    return kQelMouseHandled;
}

int32_t PresetBarTabSwitch::onMouseMoved(QelPoint& where, QelButtonState&)
{
    hoverTab = tabAt(tabRects, tabCount, where);
    redraw();
    return kQelMouseHandled;
}

int32_t PresetBarTabSwitch::onMouseEntered(QelPoint& where, QelButtonState& buttons)
{
    // Entering reuses the move handler, so the hover highlight appears without waiting for a move.
    return onMouseMoved(where, buttons);
}

int32_t PresetBarTabSwitch::onMouseExited(QelPoint&, QelButtonState&)
{
    hoverTab = -1;
    redraw();
    return kQelMouseHandled;
}

// Wheel events are swallowed and the value is left unchanged.
bool PresetBarTabSwitch::onWheel(QelPoint&, const float&, QelButtonState&)
{
    redraw();
    return true;
}
