// Layout, drawing and hit test of an option menu's pop-up list, shared by every frame backend.
#pragma once

#include "platform/guikit/Geometry.h"
#include "platform/guikit/OptionMenu.h"

#include <vector>

namespace Kelvorn::guikit {

class DrawContext;
class FontDesc;

class PopupList {
public:
    static constexpr double kItemHeight = 18.0;
    static constexpr double kSeparatorHeight = 7.0;
    static constexpr double kCheckWidth = 16.0;
    static constexpr double kPadding = 8.0;
    static constexpr Color kBackground{240, 240, 240, 255};
    static constexpr Color kHighlight{50, 88, 141, 255};
    static constexpr Color kText{0, 0, 0, 255};
    static constexpr Color kTitleText{110, 110, 110, 255};
    static constexpr Color kHighlightText{255, 255, 255, 255};

    // Copies what it shows; columns hold at most `itemsPerColumn` entries (all in one when not positive).
    PopupList(const std::vector<MenuEntry>& entries, int32_t current, int32_t itemsPerColumn, bool checkCurrent,
              FontDesc* font);
    ~PopupList();
    PopupList(const PopupList&) = delete;
    PopupList& operator=(const PopupList&) = delete;

    // Size of the list in unscaled pixels, its top-left at (0, 0).
    const Rect& getSize() const { return size; }
    // Entry under the point, or -1 (outside, on a separator or a title).
    int32_t indexAt(const Point& where) const;
    const Rect* getItemRect(int32_t index) const;
    int32_t getCount() const { return static_cast<int32_t>(entries.size()); }
    const MenuEntry& getEntry(int32_t index) const { return entries[static_cast<size_t>(index)]; }

    // Draws the list at (0, 0) of the context, with `hover` highlighted.
    void draw(DrawContext& context, int32_t hover) const;

private:
    std::vector<MenuEntry> entries;
    std::vector<Rect> itemRects;
    Rect size;
    FontDesc* font;
    int32_t current;
    bool checkCurrent;
};

} // namespace Kelvorn::guikit
