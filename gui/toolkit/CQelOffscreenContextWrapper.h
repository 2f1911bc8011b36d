// QelOffscreenContext over a kit offscreen context: draws into a bitmap of its own.
#pragma once

#include "gui/toolkit/CQelDrawContextWrapper.h"

#include <cstdint>

namespace Kelvorn {

namespace guikit {
class OffscreenContext;
}

class CQelOffscreenContextWrapper : public CQelDrawContextWrapper<QelOffscreenContext> {
public:
    // Takes over the creator's reference to the kit context; null gives a context without surface, whose
    // every drawing operation does nothing. Starts with one reference.
    explicit CQelOffscreenContextWrapper(guikit::OffscreenContext* offscreen);
    // A new context of width x height unscaled pixels at scale 1.0; without surface when either is below 1.0.
    static CQelOffscreenContextWrapper* create(double width, double height);

    void remember() override;
    void forget() override;
    void setOrigin(const QelPoint& point) override;
    void copyTo(QelDrawContext* dest, const QelRect& destRect) override;
    QelBitmap* getBitmap() override;

    guikit::OffscreenContext* getOffscreen() const { return offscreen; }

private:
    ~CQelOffscreenContextWrapper() override = default;

    guikit::OffscreenContext* offscreen;
    int32_t referenceCount = 1;
};

} // namespace Kelvorn
