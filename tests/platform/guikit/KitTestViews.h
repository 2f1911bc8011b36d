// Test views for the kit: a view that records its events and fills itself with one colour.
#pragma once

#include "platform/guikit/Control.h"
#include "platform/guikit/DrawContext.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"

#include <cairo/cairo.h>
#include <memory>
#include <string>
#include <vector>

namespace Kelvorn::guikit::test {

// One log is shared by several views, so the order of events across views is kept; each entry
// reads "name:what".
struct EventLog {
    std::vector<std::string> events;
    void add(const std::string& name, const std::string& what) { events.push_back(name + ":" + what); }
};

class RecordingView : public View {
public:
    RecordingView(const Rect& size, std::string name, EventLog& log, Color fill = {200, 0, 0, 255})
        : View(size), name(std::move(name)), log(log), fill(fill)
    {}

    // onMouseDown returns this value; a test sets it to kMouseNotHandled to check that such a
    // press does not capture the mouse.
    MouseResult downResult = kMouseHandled;
    int32_t lastButtons = 0;
    Point lastWhere;
    // This counter goes up once per draw call and lets tests count how many times a view was
    // repainted.
    int32_t drawCount = 0;

    void draw(DrawContext& context) override
    {
        ++drawCount;
        context.setFillColor(fill);
        // The view fills its whole rect with one colour, so a pixel read back from the back buffer
        // tells which view was drawn there.
        context.drawRect(getViewSize(), kDrawFilled);
    }
    MouseResult onMouseDown(Point& where, const int32_t& buttons) override
    {
        record("down", where, buttons);
        return downResult;
    }
    MouseResult onMouseUp(Point& where, const int32_t& buttons) override
    {
        record("up", where, buttons);
        return kMouseHandled;
    }
    MouseResult onMouseMoved(Point& where, const int32_t& buttons) override
    {
        record("moved", where, buttons);
        return kMouseHandled;
    }
    MouseResult onMouseEntered(Point& where, const int32_t& buttons) override
    {
        record("entered", where, buttons);
        return kMouseHandled;
    }
    MouseResult onMouseExited(Point& where, const int32_t& buttons) override
    {
        record("exited", where, buttons);
        return kMouseHandled;
    }
    bool onWheel(const Point& where, const float& distance, const int32_t& buttons) override
    {
        lastWhere = where;
        lastButtons = buttons;
        // The distance is truncated to an int for the log, so 3.0f logs "wheel 3" and -1.0f logs
        // "wheel -1".
        log.add(name, "wheel " + std::to_string(static_cast<int>(distance)));
        return true;
    }

private:
    // This helper is shared by the press, release, move, enter and exit handlers: it keeps the
    // last point and buttons for tests to check and logs the event name.
    void record(const char* what, const Point& where, int32_t buttons)
    {
        lastWhere = where;
        lastButtons = buttons;
        log.add(name, what);
    }

    std::string name;
    EventLog& log;
    Color fill;
};

// A frame with a headless backend; the frame is closed (and freed) with the harness.
struct HeadlessHarness {
    explicit HeadlessHarness(double width = 200, double height = 100) : frame(new Frame({0, 0, width, height}))
    {
        auto backend = std::make_unique<HeadlessPlatformFrame>();
        // The raw pointer must be taken before the move, because after open() the unique_ptr no
        // longer holds the backend.
        platform = backend.get();
        frame->open(std::move(backend));
    }
    ~HeadlessHarness() { frame->close(); }
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;

    // ARGB pixel of the back buffer at window pixel (x, y).
    uint32_t pixel(int x, int y) const
    {
        cairo_surface_t* s = frame->getBackBuffer();
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        // Rows are addressed by stride, which can exceed width * 4. The native-endian ARGB32 word
        // read here is what argb() produces for comparison.
        return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    }

    Frame* frame;
    HeadlessPlatformFrame* platform = nullptr;
};

inline uint32_t argb(const Color& c)
{
    // For example {200, 0, 0, 255} packs to 0xFFC80000. For opaque colours this equals cairo's
    // premultiplied pixel.
    return (uint32_t{c.alpha} << 24) | (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
}

} // namespace Kelvorn::guikit::test
