// Returning switch: a second click on the selected position switches back to position 0.
#include "gui/controls/QelHorizontalSwitch_ReturnToFirstPosition.h"

QelHorizontalSwitch_ReturnToFirstPosition::QelHorizontalSwitch_ReturnToFirstPosition(const QelRect& rect, int32_t tag,
                                                                                     QelBitmap* bitmap,
                                                                                     int32_t positions)
    : QelHorizontalSwitch(rect, tag, bitmap, positions)
{}

int32_t QelHorizontalSwitch_ReturnToFirstPosition::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    int32_t result = kQelMouseHandled;
    if (!openPress(buttons, result))
        return result;
    // Exact comparison: a selected position holds exactly k / (positions - 1).
    if (static_cast<double>(positionAt(where.x)) / (positions - 1) == value) {
        value = 0.0;
        notifyValueChanged();
        redraw();
        endEdit();
        return kQelMouseIgnored;
    }
    return onMouseMoved(where, buttons);
}
