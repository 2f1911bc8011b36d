// Drawing of a row of tabs.
#include "presetbar/TabRowDrawing.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/resources/GuiStatics.h"

using namespace presetbar_colors;

namespace {
constexpr double kRadius = 4.0;
constexpr double kBarHeight = 3.0;
} // namespace

void drawTabRow(QelDrawContext* context, const QelRect& row, const char* const* labels, const QelRect* tabs,
                int32_t count, int32_t hoverTab, int32_t selectedTab, const QelColor& barColour)
{
    if (context == nullptr)
        return;
    context->setFrameColor(kTabFrame);
    context->setFillColor(kDark);
    drawRoundedFrame(row, kRoundedFilledAndStroked, context, kRadius);
    context->setFrameColor(kWhite);
    context->setFontColor(kGrey184);
    context->setFont(gFontPresetBar);
    // Labels first in grey; the hovered and then the selected tab paint over them, so a hovered
    // selected tab ends up drawn as selected.
    for (int32_t k = 0; k < count; ++k)
        context->drawString(labels[k], tabs[k], 1);
    if (hoverTab >= 0 && hoverTab < count) {
        context->setFillColor(kHighlight);
        context->setFontColor(kSelectedText);
        drawRoundedFrame(tabs[hoverTab], kRoundedFilled, context, kRadius);
        context->drawString(labels[hoverTab], tabs[hoverTab], 1);
    }
    // An out-of-range selected index draws no selection and no bar.
    if (selectedTab < 0 || selectedTab >= count)
        return;
    const QelRect& tab = tabs[selectedTab];
    context->setFillColor(kHighlightSolid);
    drawRoundedFrame(tab, kRoundedFilled, context, kRadius);
    context->setFrameColor(barColour);
    context->setFillColor(barColour);
    // The bar is the tab's rounded fill drawn again under a clip of its bottom 3 pixels,
    // intersected with the caller's clip so nothing lands outside it; the saved clip is restored
    // afterwards.
    QelRect saved;
    context->getClipRect(&saved);
    // A tab with bottom 24 gives barTop 21, unless the caller's clip starts lower.
    const double barTop = tab.bottom - kBarHeight > saved.top ? tab.bottom - kBarHeight : saved.top;
    context->setClipRect(QelRect(saved.left > tab.left ? saved.left : tab.left, barTop,
                                 saved.right < tab.right ? saved.right : tab.right,
                                 saved.bottom < tab.bottom ? saved.bottom : tab.bottom));
    drawRoundedFrame(tab, kRoundedFilled, context, kRadius);
    context->setClipRect(saved);
    context->setFontColor(kSelectedText);
    context->drawString(labels[selectedTab], tab, 1);
}

int32_t tabAt(const QelRect* tabs, int32_t count, const QelPoint& point)
{
    // The first match wins, so a point on an edge shared by two tabs belongs to the lower index.
    for (int32_t k = 0; k < count; ++k)
        if (rectContains(tabs[k], point))
            return k;
    return -1;
}
