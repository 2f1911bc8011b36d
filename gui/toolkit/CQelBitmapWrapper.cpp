// QelBitmap realised on the kit bitmap.
#include "gui/toolkit/CQelBitmapWrapper.h"

#include "gui/toolkit/CQelBitmap.h"
#include "gui/toolkit/CQelBitmapPixelAccessWrapper.h"
#include "platform/guikit/BitmapPixelAccess.h"

namespace Kelvorn {

CQelBitmapWrapper::CQelBitmapWrapper(int32_t resourceId)
{
    // Id -1 leaves the bitmap null. The new CQelBitmap is not remembered here, unlike in the
    // kit-bitmap constructor, so its initial reference is the one the destructor gives back.
    if (resourceId != -1)
        bitmap = new CQelBitmap(resourceId);
}

CQelBitmapWrapper::CQelBitmapWrapper(guikit::Bitmap* kitBitmap) : bitmap(kitBitmap)
{
    if (bitmap)
        bitmap->remember();
}

CQelBitmapWrapper::~CQelBitmapWrapper()
{
    // Gives back the one reference held since either constructor.
    if (bitmap)
        bitmap->forget();
}

double CQelBitmapWrapper::getWidth()
{
    return bitmap ? bitmap->getWidth() : 0.0;
}

double CQelBitmapWrapper::getHeight()
{
    return bitmap ? bitmap->getHeight() : 0.0;
}

QelBitmapPixelAcces* CQelBitmapWrapper::createPixelAccess()
{
    if (!bitmap)
        return nullptr;
    bitmap->getWidth(); // decodes a lazily loading bitmap before its pixels are read
    // The new wrapper starts with one reference and takes over the kit access's reference; the
    // caller ends it with forget.
    return new CQelBitmapPixelAccessWrapper(guikit::BitmapPixelAccess::create(bitmap));
}

guikit::Bitmap* CQelBitmapWrapper::kitBitmapOf(QelBitmap* bitmap)
{
    // A null input or any other QelBitmap realisation gives null from the cast.
    auto* wrapper = dynamic_cast<CQelBitmapWrapper*>(bitmap);
    return wrapper ? wrapper->bitmap : nullptr;
}

} // namespace Kelvorn
