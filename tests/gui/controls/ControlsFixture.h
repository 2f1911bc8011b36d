// Controls driven as a host drives them: a headless frame with one engine container, a recording listener,
// a driven tick clock; plus a draw context that records what a control draws and a counting bitmap.
#pragma once

#include "gui/engine/QelEngineServices.h"
#include "gui/toolkit/CQelBaseControlWrapper.h"
#include "tests/gui/toolkit/ViewsFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelvorn::test {

class DrivenClock final : public QelTickClock {
public:
    uint32_t now = 5000;
    uint32_t nowMs() const override { return now; }
};

// A bitmap of a given size that counts its references.
class CountingBitmap final : public QelBitmap {
public:
    CountingBitmap(double width, double height) : width(width), height(height) {}
    void remember() override { ++references; }
    void forget() override { --references; }
    double getWidth() override { return width; }
    double getHeight() override { return height; }
    QelBitmapPixelAcces* createPixelAccess() override { return nullptr; }

    int references = 0;
    double width;
    double height;
};

// Records the bitmaps, strings and fills a control draws.
class RecordingContext final : public QelDrawContext {
public:
    struct BitmapCall {
        QelBitmap* bitmap;
        QelRect dest;
        QelPoint offset;
        float alpha;
    };
    std::vector<BitmapCall> bitmaps;
    std::vector<std::string> strings;
    std::vector<int32_t> alignments;
    std::vector<QelColor> fills; // fill colour of each filled shape
    QelColor fillColor, fontColor, frameColor;
    QelFont* font = nullptr;
    int lines = 0;

    void setLineWidth(double) override {}
    void moveTo(const QelPoint&) override {}
    void lineTo(const QelPoint&) override { ++lines; }
    void drawRect(const QelRect&, int32_t style) override
    {
        if (style == 1)
            fills.push_back(fillColor);
    }
    void drawArc(const QelRect&, float, float, int32_t) override {}
    void drawEllipse(const QelRect&, int32_t style) override
    {
        if (style == 1)
            fills.push_back(fillColor);
    }
    void drawPoint(const QelPoint&, const QelColor&) override {}
    void drawPolygon(const QelPoint*, int32_t, int32_t) override {}
    void drawBitmap(QelBitmap* bitmap, const QelRect& dest, const QelPoint& offset, float alpha) override
    {
        bitmaps.push_back({bitmap, dest, offset, alpha});
    }
    void drawStringAt(const char* text, const QelPoint&, bool) override { strings.emplace_back(text); }
    void drawString(const char* text, const QelRect&, int32_t align) override
    {
        strings.emplace_back(text);
        alignments.push_back(align);
    }
    void setFont(QelFont* f) override { font = f; }
    void clearRect(const QelRect&) override {}
    void setFillColor(const QelColor& c) override { fillColor = c; }
    void setFrameColor(const QelColor& c) override { frameColor = c; }
    void setFontColor(const QelColor& c) override { fontColor = c; }
    void setClipRect(const QelRect&) override {}
    QelRect* getClipRect(QelRect* rect) override
    {
        *rect = QelRect(-1e6, -1e6, 1e6, 1e6);
        return rect;
    }
    void resetClipRect() override {}
    void beginDraw() override {}
    void endDraw() override {}
    void setDrawMode(int32_t) override {}
    void drawLine(const double&, const double&, const double&, const double&) override { ++lines; }
    double getStringWidth(const char*) override { return 0.0; }
};

// Window pixels equal container pixels: the container sits at the frame's origin.
class ControlsFrame : public EngineViews {
protected:
    // The views (and their controls) go before the bitmaps they hold.
    ~ControlsFrame() override { closeViews(); }
    void closeViews() { h.frame->removeAll(); }

    // A bitmap that lives as long as the test's views.
    CountingBitmap& makeBitmap(double width, double height)
    {
        return *bitmaps.emplace_back(std::make_unique<CountingBitmap>(width, height));
    }

    template <class Control> Control* add(Control* control)
    {
        EXPECT_TRUE(container->addControl(control));
        h.frame->idle();
        return control;
    }

    // Each gesture starts a second later, so that two presses never make a double click by accident.
    void press(double x, double y, int32_t buttons = guikit::kLeftButton)
    {
        h.platform->advanceTime(1000);
        h.platform->mouseDown(x, y, buttons);
    }
    void move(double x, double y, int32_t buttons = guikit::kLeftButton) { h.platform->mouseMove(x, y, buttons); }
    void release(double x, double y, int32_t buttons = guikit::kLeftButton) { h.platform->mouseUp(x, y, buttons); }
    void click(double x, double y, int32_t buttons = guikit::kLeftButton)
    {
        press(x, y, buttons);
        release(x, y, buttons);
    }
    void wheel(double x, double y, float distance, int32_t buttons = 0) { h.platform->wheel(x, y, distance, buttons); }

    // Values the listener heard since the last call.
    std::vector<float> takeReports()
    {
        std::vector<float> reports = listener.values;
        listener.values.clear();
        listener.calls.clear();
        listener.tags.clear();
        return reports;
    }

    // Whether the control asked for a redraw since the last drawing pass; draws the frame.
    static bool redrawn(QelBaseControl* control)
    {
        auto* view = dynamic_cast<CQelBaseControlWrapper*>(control->getEngineView());
        return view != nullptr && view->isDirty();
    }
    void drawFrame() { h.frame->idle(); }

    DrivenClock clock;
    std::vector<std::unique_ptr<CountingBitmap>> bitmaps;
};

} // namespace Kelvorn::test
