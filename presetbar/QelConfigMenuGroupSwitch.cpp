// Page switch of the configuration menu.
#include "presetbar/QelConfigMenuGroupSwitch.h"

#include "gui/engine/QelEngineView.h"
#include "presetbar/PresetBarColors.h"
#include "presetbar/TabRowDrawing.h"

#include <cmath>

namespace {
const char* const kPageLabels[2] = {"Global settings", "Plugin information & settings"};
} // namespace

QelConfigMenuGroupSwitch::QelConfigMenuGroupSwitch(const QelRect& rect, int tag)
    : QelHorizontalSwitch(rect, tag, nullptr, 3)
{
    value = 0.0;
    placeItems();
}

void QelConfigMenuGroupSwitch::placeItems()
{
    const double l = rect.left, t = rect.top;
    const double h = double(int32_t(rect.getHeight() - 8.0));
    const double hw = std::floor((rect.getWidth() - 8.0) / 2.0);
    itemRect[0] = QelRect(l + 4, t + 4, l + 4 + hw, t + 4 + h);
    itemRect[1] = QelRect(l + 5 + hw, t + 4, l + 5 + 2 * hw, t + 4 + h);
}


void QelConfigMenuGroupSwitch::setViewSize(const QelRect& newRect)
{
    QelHorizontalSwitch::setViewSize(newRect);
    placeItems();
}

void QelConfigMenuGroupSwitch::draw(QelDrawContext* context)
{
    drawTabRow(context, rect, kPageLabels, itemRect, 2, hoverIndex, int32_t(value + 0.5), presetbar_colors::kBlueBar);
}

int32_t QelConfigMenuGroupSwitch::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    if (!(buttons & kQelLeftButton))
        return kQelMouseNotHandled;
    const int32_t page = tabAt(itemRect, 2, where);
    if (page >= 0) {
        value = page;
        notifyValueChanged();
    }
    redraw();
    return kQelMouseHandled;
}

int32_t QelConfigMenuGroupSwitch::onMouseMoved(QelPoint& where, QelButtonState&)
{
    hoverIndex = tabAt(itemRect, 2, where);
    redraw();
    return kQelMouseHandled;
}

int32_t QelConfigMenuGroupSwitch::onMouseEntered(QelPoint& where, QelButtonState& buttons)
{
    return onMouseMoved(where, buttons);
}

int32_t QelConfigMenuGroupSwitch::onMouseExited(QelPoint&, QelButtonState&)
{
    hoverIndex = -1;
    redraw();
    return kQelMouseHandled;
}

bool QelConfigMenuGroupSwitch::onWheel(QelPoint&, const float&, QelButtonState&)
{
    redraw();
    return true;
}
