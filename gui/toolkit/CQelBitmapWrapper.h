// QelBitmap over a kit bitmap: an embedded image by resource id, or an offscreen context's bitmap.
#pragma once

#include "gui/engine/QelBitmap.h"

#include <cstdint>

namespace Kelvorn {

namespace guikit {
class Bitmap;
}

// Bitmaps are process-wide objects: remember and forget do nothing; the owner deletes the wrapper.
class CQelBitmapWrapper : public QelBitmap {
public:
    // Id -1 gives an empty wrapper; any other id a lazily decoding bitmap (an id without image included).
    explicit CQelBitmapWrapper(int32_t resourceId);
    // Takes its own reference to the kit bitmap; null gives an empty wrapper.
    explicit CQelBitmapWrapper(guikit::Bitmap* kitBitmap);
    ~CQelBitmapWrapper() override;
    CQelBitmapWrapper(const CQelBitmapWrapper&) = delete;
    CQelBitmapWrapper& operator=(const CQelBitmapWrapper&) = delete;

    void remember() override {}
    void forget() override {}
    double getWidth() override;
    double getHeight() override;
    QelBitmapPixelAcces* createPixelAccess() override;

    guikit::Bitmap* getKitBitmap() const { return bitmap; }
    // The kit bitmap behind any QelBitmap of this realisation; null for others or an empty wrapper.
    static guikit::Bitmap* kitBitmapOf(QelBitmap* bitmap);

private:
    guikit::Bitmap* bitmap = nullptr;
};

} // namespace Kelvorn
