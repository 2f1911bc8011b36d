// Pixel access wrapper: reference counts move together with the kit object's.
#include "gui/toolkit/CQelBitmapPixelAccessWrapper.h"

#include "platform/guikit/BitmapPixelAccess.h"

namespace Kelvorn {

CQelBitmapPixelAccessWrapper::CQelBitmapPixelAccessWrapper(guikit::BitmapPixelAccess* kitAccess) : access(kitAccess) {}

void CQelBitmapPixelAccessWrapper::remember()
{
    // Each reference on the wrapper is mirrored on the kit access, so both counts move in step;
    // the count starts at 1, matching the one kit reference taken over at construction.
    ++referenceCount;
    if (access)
        access->remember();
}

void CQelBitmapPixelAccessWrapper::forget()
{
    // Each forget gives back one kit reference, so at zero every kit reference the wrapper held
    // has been returned; the wrapper then deletes itself, and the caller must not use it
    // afterwards.
    --referenceCount;
    if (access)
        access->forget();
    if (referenceCount == 0)
        delete this;
}

bool CQelBitmapPixelAccessWrapper::setPosition(uint32_t x, uint32_t y)
{
    // Without access this reports false instead of moving.
    return access && access->setPosition(x, y);
}

bool CQelBitmapPixelAccessWrapper::next()
{
    return access && access->next();
}

bool CQelBitmapPixelAccessWrapper::previous()
{
    return access && access->previous();
}

uint32_t CQelBitmapPixelAccessWrapper::getX()
{
    // Without access the position reads as 0.
    return access ? access->getX() : 0;
}

void CQelBitmapPixelAccessWrapper::getColor(QelColor* color)
{
    // A null destination or a missing access leaves the caller's colour untouched.
    if (!access || !color)
        return;
    const guikit::Color c = access->getColor();
    *color = QelColor(c.red, c.green, c.blue, c.alpha);
}

void CQelBitmapPixelAccessWrapper::setColor(const QelColor& color)
{
    if (access)
        access->setColor({color.red, color.green, color.blue, color.alpha});
}

} // namespace Kelvorn
