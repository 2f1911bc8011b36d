// Indicator LED: the base image, then the LED image at the value's opacity.
#include "gui/controls/QelIndicatorLED.h"

#include "gui/engine/QelBitmap.h"
#include "gui/engine/QelDrawContext.h"

QelIndicatorLED::QelIndicatorLED(const QelRect& rect, int32_t tag, QelBitmap* ledBitmap, QelBitmap* baseBitmap,
                                 const QelPoint& offset)
    : QelCustomControl(rect, tag, baseBitmap, kQelKindCustom), offset(offset), ledBitmap(ledBitmap)
{
    // The LED bitmap is remembered here and forgotten in the destructor; the base bitmap is handed
    // to QelCustomControl.
    if (ledBitmap != nullptr)
        ledBitmap->remember();
}

QelIndicatorLED::~QelIndicatorLED()
{
    if (ledBitmap != nullptr)
        ledBitmap->forget();
}

void QelIndicatorLED::draw(QelDrawContext* context)
{
    if (bitmap != nullptr)
        context->drawBitmap(bitmap, rect, QelPoint(0.0, 0.0), 1.0f);
    // The LED's opacity is the value limited to 0..1. At 0.25 it shows at a quarter over the base,
    // and at 0 only the base is seen.
    if (ledBitmap != nullptr)
        context->drawBitmap(ledBitmap, rect, QelPoint(0.0, 0.0), static_cast<float>(qelLimitUnit(value)));
}

int32_t QelIndicatorLED::onMouseDown(QelPoint&, QelButtonState&)
{
    return kQelMouseIgnored;
}
int32_t QelIndicatorLED::onMouseMoved(QelPoint&, QelButtonState&)
{
    return kQelMouseNotHandled;
}
int32_t QelIndicatorLED::onMouseUp(QelPoint&, QelButtonState&)
{
    return kQelMouseNotHandled;
}

int32_t QelIndicatorLED::onMouseEntered(QelPoint&, QelButtonState&)
{
    // Hover is kept for isHovered. Entering and leaving both redraw.
    hover = true;
    redraw();
    return kQelMouseHandled;
}

int32_t QelIndicatorLED::onMouseExited(QelPoint&, QelButtonState&)
{
    hover = false;
    redraw();
    return kQelMouseHandled;
}
