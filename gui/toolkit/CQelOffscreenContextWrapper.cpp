// Offscreen context wrapper: reference counts move with the kit context's.
#include "gui/toolkit/CQelOffscreenContextWrapper.h"

#include "gui/toolkit/CQelBitmapWrapper.h"
#include "platform/guikit/Bitmap.h"
#include "platform/guikit/OffscreenContext.h"

namespace Kelvorn {

CQelOffscreenContextWrapper::CQelOffscreenContextWrapper(guikit::OffscreenContext* kitOffscreen)
    : offscreen(kitOffscreen)
{
    // The inherited surface points to the same kit object, so every base drawing operation goes
    // straight into the offscreen bitmap; anti-aliasing is on from the start.
    surface = offscreen;
    if (surface)
        surface->setDrawMode(guikit::kAntiAliasing);
}

CQelOffscreenContextWrapper* CQelOffscreenContextWrapper::create(double width, double height)
{
    // The scale is fixed at 1.0, and the reference returned by the kit's create is taken over by
    // the constructor.
    return new CQelOffscreenContextWrapper(guikit::OffscreenContext::create(width, height, 1.0));
}

void CQelOffscreenContextWrapper::remember()
{
    ++referenceCount;
    if (offscreen)
        offscreen->remember();
}

void CQelOffscreenContextWrapper::forget()
{
    // Each forget also gives back one kit reference, keeping both counts in step; at zero the
    // wrapper deletes itself.
    --referenceCount;
    if (offscreen)
        offscreen->forget();
    if (referenceCount == 0)
        delete this;
}

void CQelOffscreenContextWrapper::setOrigin(const QelPoint& point)
{
    // The new origin applies only to calls made after this one, shifting positions as the base
    // does.
    origin = point;
}

void CQelOffscreenContextWrapper::copyTo(QelDrawContext* dest, const QelRect& destRect)
{
    if (!offscreen || !dest)
        return;
    guikit::DrawContext* target = nullptr;
    // The destination may be either realisation of the draw context; one of another kind, or one
    // without a surface, makes this do nothing. The destination rect is passed without the origin.
    if (auto* view = dynamic_cast<CQelDrawContextWrapper<QelDrawContext>*>(dest))
        target = view->getSurface();
    else if (auto* other = dynamic_cast<CQelDrawContextWrapper<QelOffscreenContext>*>(dest))
        target = other->getSurface();
    if (target)
        offscreen->copyTo(*target, {destRect.left, destRect.top, destRect.right, destRect.bottom});
}

QelBitmap* CQelOffscreenContextWrapper::getBitmap()
{
    // Each call makes a new wrapper that the caller must delete; the wrapper takes its own
    // reference to the offscreen bitmap.
    return offscreen ? new CQelBitmapWrapper(offscreen->getBitmap()) : nullptr;
}

} // namespace Kelvorn
