// QelBitmapPixelAcces over the kit's pixel access, colours converted byte for byte.
#pragma once

#include "gui/engine/QelBitmapPixelAcces.h"

namespace Kelvorn {

namespace guikit {
class BitmapPixelAccess;
}

class CQelBitmapPixelAccessWrapper : public QelBitmapPixelAcces {
public:
    // Takes over the one reference of `access`; null (no pixels) makes every operation fail or do nothing.
    explicit CQelBitmapPixelAccessWrapper(guikit::BitmapPixelAccess* access);

    void remember() override;
    void forget() override;
    bool setPosition(uint32_t x, uint32_t y) override;
    bool next() override;
    bool previous() override;
    uint32_t getX() override;
    void getColor(QelColor* color) override;
    void setColor(const QelColor& color) override;

private:
    ~CQelBitmapPixelAccessWrapper() override = default;

    guikit::BitmapPixelAccess* access;
    int32_t referenceCount = 1;
};

} // namespace Kelvorn
