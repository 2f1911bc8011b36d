// Frame backend without a window: injected pointer, keys and time; tooltips and pop-ups are recorded.
// Tests and snapshots use it; the frame's back buffer is the picture.
#pragma once

#include "platform/guikit/InputEvents.h"
#include "platform/guikit/PlatformFrame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kelvorn::guikit {

class HeadlessPlatformFrame : public PlatformFrame {
public:
    struct ShownPopup {
        std::vector<std::string> titles;
        Point windowPoint;
        Rect windowRect; // the list's extent in window pixels
    };

    void resize(int32_t width, int32_t height) override;
    void present(cairo_surface_t* backBuffer, const Rect& windowRect) override;
    bool getMousePosition(Point& windowPoint) const override;
    int32_t getMouseButtons() const override { return buttons; }
    void showTooltip(const Rect& windowRect, const std::string& text) override;
    void hideTooltip() override { tooltipVisible = false; }
    void showPopup(const PopupList& list, const Point& windowPoint, double zoom) override;
    void hidePopup() override;

    // Injected input, in window pixels. Presses carry the clock's time.
    void mouseDown(double x, double y, int32_t buttons);
    void mouseUp(double x, double y, int32_t buttons);
    void mouseMove(double x, double y, int32_t buttons = 0);
    void mouseLeave();
    void wheel(double x, double y, float distance, int32_t buttons = 0);
    void click(double x, double y, int32_t buttons = kLeftButton);
    bool key(const Key& key);
    void typeText(const std::string& text);
    void advanceTime(uint32_t ms) { nowMs += ms; }
    uint32_t getTime() const { return nowMs; }

    // Pop-ups: what shows, and the user's answer (an entry index, or a dismissal).
    bool isPopupShown() const { return popup != nullptr; }
    const ShownPopup* getPopup() const { return popup.get(); }
    void choosePopupEntry(int32_t index);
    void dismissPopup();
    // A click at a window point while the pop-up shows: an entry under it is chosen, elsewhere dismisses.
    void clickPopupAt(double x, double y);

    const std::vector<std::string>& getTooltips() const { return tooltips; }
    bool isTooltipVisible() const { return tooltipVisible; }
    int32_t getPresentCount() const { return presentCount; }
    // The window rectangles of the latest presents (at most kPresentedKept), oldest first.
    static constexpr size_t kPresentedKept = 16;
    const std::vector<Rect>& getPresentedRects() const { return lastPresented; }
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    bool hasKeyboardFocus() const { return keyboardFocus; }
    void takeKeyboardFocus() override { keyboardFocus = true; }

    // Writes the frame's back buffer as PNG; false on failure.
    bool writePng(const std::string& path) const;

private:
    std::unique_ptr<ShownPopup> popup;
    const PopupList* popupList = nullptr;
    double popupZoom = 1.0;
    std::vector<std::string> tooltips;
    std::vector<Rect> lastPresented;
    Point pointer{-1.0, -1.0};
    int32_t buttons = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t presentCount = 0;
    uint32_t nowMs = 1000;
    bool pointerInside = false;
    bool tooltipVisible = false;
    bool keyboardFocus = false;
};

} // namespace Kelvorn::guikit
