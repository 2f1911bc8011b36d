// The browser's tree tabs.
#include "presetbar/QelPresetMenuGroupSwitch.h"

#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelEngineView.h"
#include "presetbar/PresetBarColors.h"
#include "presetbar/QelPresetColumns.h"
#include "presetbar/TabRowDrawing.h"

#include <cmath>

namespace {
const char* const kTreeLabels[3] = {"Application", "Designer", "My presets"};
} // namespace

QelPresetMenuGroupSwitch::QelPresetMenuGroupSwitch(const QelRect& rect, int32_t tag)
    : QelHorizontalSwitch(rect, tag, nullptr, 3)
{
    value = 0.0;
    placeTabs();
}

void QelPresetMenuGroupSwitch::placeTabs()
{
    const double width = std::floor((rect.getWidth() - 8.0) * 0.333);
    const double height = double(int32_t(rect.getHeight() - 8.0));
    double left = rect.left + 4.0;
    for (QelRect& tab : buttonRects) {
        tab = QelRect::fromCorners(left, rect.top + 4.0, left + width, rect.top + 4.0 + height);
        left = tab.right + 1.0;
    }
}


void QelPresetMenuGroupSwitch::setViewSize(const QelRect& newRect)
{
    QelHorizontalSwitch::setViewSize(newRect);
    placeTabs();
}

void QelPresetMenuGroupSwitch::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    const int32_t selected = int32_t(value * 2.0 + 0.5);
    drawTabRow(context, rect, kTreeLabels, buttonRects, 3, hoverButton, selected, browserSelectionColour(selected));
    if (hoverButton != -1 && hoverButton != selected)
        return;
    // A separator between the two tabs that are not selected.
    const QelRect* left = selected == 0 ? &buttonRects[1] : selected == 2 ? &buttonRects[0] : nullptr;
    if (left == nullptr)
        return;
    context->setLineWidth(1.0);
    context->setFrameColor(presetbar_colors::kHighlightSolid);
    context->drawLine(left->right, left->top + 3, left->right, left->bottom - 3);
}

int32_t QelPresetMenuGroupSwitch::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    if (!(buttons & kQelLeftButton))
        return kQelMouseNotHandled;
    const int32_t tab = tabAt(buttonRects, 3, where);
    if (tab >= 0) {
        value = tab * 0.5;
        notifyValueChanged();
    }
    redraw();
    return kQelMouseHandled;
}

int32_t QelPresetMenuGroupSwitch::onMouseMoved(QelPoint& where, QelButtonState&)
{
    hoverButton = tabAt(buttonRects, 3, where);
    redraw();
    return kQelMouseHandled;
}

int32_t QelPresetMenuGroupSwitch::onMouseEntered(QelPoint& where, QelButtonState& buttons)
{
    return onMouseMoved(where, buttons);
}

int32_t QelPresetMenuGroupSwitch::onMouseExited(QelPoint&, QelButtonState&)
{
    hoverButton = -1;
    redraw();
    return kQelMouseHandled;
}

bool QelPresetMenuGroupSwitch::onWheel(QelPoint&, const float&, QelButtonState&)
{
    redraw();
    return true;
}
