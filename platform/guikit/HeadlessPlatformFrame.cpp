// Frame backend without a window: injected input, recorded tooltips and pop-ups, PNG snapshots.
#include "platform/guikit/HeadlessPlatformFrame.h"

#include "platform/guikit/Frame.h"
#include "platform/guikit/PopupList.h"

#include <cairo/cairo.h>

namespace Kelvorn::guikit {

void HeadlessPlatformFrame::resize(int32_t newWidth, int32_t newHeight)
{
    // Only the size is recorded; there is no window to resize.
    width = newWidth;
    height = newHeight;
}

void HeadlessPlatformFrame::present(cairo_surface_t*, const Rect& windowRect)
{
    // The back buffer is ignored: only the count and the window rectangle are kept.
    ++presentCount;
    lastPresented.push_back(windowRect);
    // The oldest rectangle is dropped, so the 17th present removes the first one.
    if (lastPresented.size() > kPresentedKept)
        lastPresented.erase(lastPresented.begin());
}

bool HeadlessPlatformFrame::getMousePosition(Point& windowPoint) const
{
    // This is false before any press or move and after mouseLeave; mouseUp and wheel do not change
    // it.
    if (!pointerInside)
        return false;
    windowPoint = pointer;
    return true;
}

void HeadlessPlatformFrame::showTooltip(const Rect&, const std::string& text)
{
    // Every text is appended, so the whole tooltip history stays; hideTooltip clears only the
    // visible flag.
    tooltips.push_back(text);
    tooltipVisible = true;
}

void HeadlessPlatformFrame::showPopup(const PopupList& list, const Point& windowPoint, double zoom)
{
    popup = std::make_unique<ShownPopup>();
    for (int32_t i = 0; i < list.getCount(); ++i)
        popup->titles.push_back(list.getEntry(i).title);
    popup->windowPoint = windowPoint;
    const Rect& s = list.getSize();
    // The extent is the list's unscaled size times the zoom, from the point. For example, a 100x60
    // list at zoom 1.5 shown at (10,20) gives (10,20,160,110).
    popup->windowRect = {windowPoint.x, windowPoint.y, windowPoint.x + s.width() * zoom,
                         windowPoint.y + s.height() * zoom};
    // The list pointer is kept for clickPopupAt, so the list must outlive the shown pop-up.
    popupList = &list;
    popupZoom = zoom;
}

void HeadlessPlatformFrame::hidePopup()
{
    popup.reset();
    popupList = nullptr;
}

void HeadlessPlatformFrame::choosePopupEntry(int32_t index)
{
    // This is ignored unless a frame is attached and a pop-up is recorded.
    if (frame != nullptr && popup)
        frame->popupResult(index);
}

void HeadlessPlatformFrame::dismissPopup()
{
    if (frame != nullptr && popup)
        frame->popupResult(-1);
}

void HeadlessPlatformFrame::clickPopupAt(double x, double y)
{
    if (!popup || popupList == nullptr)
        return;
    // The window point is mapped to the list's unscaled coordinates: subtract the origin, then
    // divide by the zoom. For example, (40,50) with origin (10,20) at zoom 1.5 gives (20,20).
    const Point local{(x - popup->windowPoint.x) / popupZoom, (y - popup->windowPoint.y) / popupZoom};
    choosePopupEntry(popupList->indexAt(local));
}

void HeadlessPlatformFrame::mouseDown(double x, double y, int32_t newButtons)
{
    pointer = {x, y};
    pointerInside = true;
    buttons = newButtons;
    // The press carries the current injected time, which moves only through advanceTime.
    if (frame != nullptr)
        frame->platformMouseDown(pointer, newButtons, nowMs);
}

void HeadlessPlatformFrame::mouseUp(double x, double y, int32_t newButtons)
{
    pointer = {x, y};
    // After the release only the modifier bits remain for getMouseButtons, but the frame still
    // receives all the bits.
    buttons = newButtons & kModifierMask;
    if (frame != nullptr)
        frame->platformMouseUp(pointer, newButtons);
}

void HeadlessPlatformFrame::mouseMove(double x, double y, int32_t newButtons)
{
    pointer = {x, y};
    pointerInside = true;
    buttons = newButtons;
    if (frame != nullptr)
        frame->platformMouseMoved(pointer, newButtons);
}

void HeadlessPlatformFrame::mouseLeave()
{
    pointerInside = false;
    if (frame != nullptr)
        frame->platformMouseExited();
}

void HeadlessPlatformFrame::wheel(double x, double y, float distance, int32_t newButtons)
{
    pointer = {x, y};
    if (frame != nullptr)
        frame->platformWheel(pointer, distance, newButtons);
}

void HeadlessPlatformFrame::click(double x, double y, int32_t newButtons)
{
    // The press and the release happen at the same point and at the same injected time.
    mouseDown(x, y, newButtons);
    mouseUp(x, y, newButtons);
}

bool HeadlessPlatformFrame::key(const Key& key)
{
    return frame != nullptr && frame->platformKeyDown(key);
}

void HeadlessPlatformFrame::typeText(const std::string& text)
{
    // Each byte becomes one Key with only a character set, so a multi-byte UTF-8 character arrives
    // as several Latin-1 characters. The results are ignored.
    for (char c : text) {
        Key k;
        k.character = static_cast<unsigned char>(c);
        key(k);
    }
}

bool HeadlessPlatformFrame::writePng(const std::string& path) const
{
    // This fails without a frame or before the frame has a back buffer; otherwise cairo's write
    // status decides.
    if (frame == nullptr || frame->getBackBuffer() == nullptr)
        return false;
    return cairo_surface_write_to_png(frame->getBackBuffer(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace Kelvorn::guikit
