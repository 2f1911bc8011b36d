// Process-wide holder of one bitmap, filled at library load and emptied at unload.
#pragma once

class QelBitmap;

class QelBitmapAutoReleaseHandler {
public:
    explicit QelBitmapAutoReleaseHandler(QelBitmap* held = nullptr) : bitmap(held) {}
    // Deletes the held bitmap outright (bitmaps ignore forget) and clears the pointer.
    virtual ~QelBitmapAutoReleaseHandler();
    QelBitmapAutoReleaseHandler(const QelBitmapAutoReleaseHandler&) = delete;
    QelBitmapAutoReleaseHandler& operator=(const QelBitmapAutoReleaseHandler&) = delete;

    QelBitmap* getBitmap() const { return bitmap; }

private:
    QelBitmap* bitmap;
};
