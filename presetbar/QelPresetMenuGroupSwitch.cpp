// The browser's tree tabs.
#include "presetbar/QelPresetMenuGroupSwitch.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/engine/QelDrawContext.h"
#include "presetbar/QelPresetColumns.h"

#include <cmath>

namespace {
// Label order is the tab index 0..2; the count 3 passed below must match it.
const char* const kTreeLabels[3] = {"Application", "Designer", "My presets"};
} // namespace

QelPresetMenuGroupSwitch::QelPresetMenuGroupSwitch(const QelRect& rect, int32_t tag)
    : PresetBarTabSwitch(rect, tag, kTreeLabels, 3)
{
    placeTabs();
}

void QelPresetMenuGroupSwitch::placeTabs()
{
    // Width 300 gives tabs 97 wide starting at left + 4, + 102 and + 200, the last ending at left
    // + 297.
    const double width = std::floor((rect.getWidth() - 8.0) * 0.333);
    const double height = double(int32_t(rect.getHeight() - 8.0));
    double left = rect.left + 4.0;
    for (QelRect& tab : tabRects) {
        tab = QelRect::fromCorners(left, rect.top + 4.0, left + width, rect.top + 4.0 + height);
        left = tab.right + 1.0;
    }
}

QelColor QelPresetMenuGroupSwitch::barColour(int32_t tab) const
{
    return browserSelectionColour(tab);
}

void QelPresetMenuGroupSwitch::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    PresetBarTabSwitch::draw(context);
    const int32_t selected = selectedTab();
    // While a tab other than the selected one is hovered, no separator is drawn.
    if (hoverTab != -1 && hoverTab != selected)
        return;
    // Selected 0: the line goes between tabs 1 and 2; selected 2: between 0 and 1; with 1 selected
    // the two others are not adjacent.
    const QelRect* left = selected == 0 ? &tabRects[1] : selected == 2 ? &tabRects[0] : nullptr;
    if (left == nullptr)
        return;
    context->setLineWidth(1.0);
    context->setFrameColor(presetbar_colors::kHighlightSolid);
    context->drawLine(left->right, left->top + 3, left->right, left->bottom - 3);
}
