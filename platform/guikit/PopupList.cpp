// Pop-up list of an option menu: entries in columns, a check mark at the current one.
#include "platform/guikit/PopupList.h"

#include "platform/guikit/DrawContext.h"
#include "platform/guikit/FontDesc.h"

#include <algorithm>
#include <cairo/cairo.h>

namespace Kelvorn::guikit {

namespace {

// Widest title in the font, measured on a scratch surface.
double widestTitle(const std::vector<MenuEntry>& entries, size_t first, size_t last, FontDesc* font)
{
    // Without a font every column gets a fixed title width of 60, since nothing can be measured.
    if (font == nullptr)
        return 60.0;
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    double widest = 0.0;
    {
        auto* context = new DrawContext(scratch, 1.0);
        context->setFont(font);
        for (size_t i = first; i < last; ++i)
            widest = std::max(widest, context->getStringWidth(entries[i].title.c_str()));
        // The context is released before the scratch surface it draws on is destroyed.
        context->forget();
    }
    cairo_surface_destroy(scratch);
    return widest;
}

} // namespace

PopupList::PopupList(const std::vector<MenuEntry>& entries, int32_t current, int32_t itemsPerColumn, bool checkCurrent,
                     FontDesc* font)
    : entries(entries), font(font), current(current), checkCurrent(checkCurrent)
{
    // The list holds its own reference to the font and drops it in the destructor, so the font
    // outlives any later font change on the menu.
    if (font != nullptr)
        font->remember();
    // When itemsPerColumn is not positive, all entries share one column; the max with 1 keeps the
    // step at least 1, and an empty list then runs no column and ends with a 0 by 0 size.
    const size_t perColumn =
        itemsPerColumn > 0 ? static_cast<size_t>(itemsPerColumn) : std::max<size_t>(1, entries.size());
    double x = 0.0;
    double height = 0.0;
    for (size_t first = 0; first < entries.size(); first += perColumn) {
        const size_t last = std::min(entries.size(), first + perColumn);
        // Width is the check column plus the widest title plus padding on both sides, e.g. a
        // 50-pixel widest title gives 16 + 50 + 16 = 82.
        const double width = kCheckWidth + widestTitle(entries, first, last, font) + 2.0 * kPadding;
        double y = 0.0;
        for (size_t i = first; i < last; ++i) {
            // Separators are shorter than items, e.g. plain, separator, plain in one column gives
            // tops 0, 18, 25 and a column height of 43.
            const double h = (entries[i].flags & kMenuItemSeparator) != 0 ? kSeparatorHeight : kItemHeight;
            itemRects.push_back({x, y, x + width, y + h});
            y += h;
        }
        // The list is as tall as its tallest column; shorter columns leave empty space below.
        height = std::max(height, y);
        x += width;
    }
    size = {0.0, 0.0, x, height};
}

PopupList::~PopupList()
{
    if (font != nullptr)
        font->forget();
}

int32_t PopupList::indexAt(const Point& where) const
{
    for (size_t i = 0; i < itemRects.size(); ++i)
        if (itemRects[i].contains(where))
            return entries[i].isSelectable() ? static_cast<int32_t>(i) : -1;
    return -1;
}

const Rect* PopupList::getItemRect(int32_t index) const
{
    if (index < 0 || index >= getCount())
        return nullptr;
    return &itemRects[static_cast<size_t>(index)];
}

void PopupList::draw(DrawContext& context, int32_t hover) const
{
    context.setFillColor(kBackground);
    context.drawRect(size, kDrawFilled);
    context.setFrameColor({128, 128, 128, 255});
    context.setLineWidth(1.0);
    context.drawRect(size, kDrawStroked);
    if (font != nullptr)
        context.setFont(font);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Rect& r = itemRects[i];
        const MenuEntry& entry = entries[i];
        if ((entry.flags & kMenuItemSeparator) != 0) {
            // A separator is a line across the middle of its slot, inset by the padding, in the
            // frame colour reset to grey after each item.
            const double y = (r.top + r.bottom) / 2.0;
            context.drawLine({r.left + kPadding, y}, {r.right - kPadding, y});
            continue;
        }
        // A hover index that points at a title is not highlighted.
        const bool highlighted = static_cast<int32_t>(i) == hover && entry.isSelectable();
        if (highlighted) {
            context.setFillColor(kHighlight);
            context.drawRect(r, kDrawFilled);
        }
        const Color textColor = highlighted ? kHighlightText : (entry.isSelectable() ? kText : kTitleText);
        // The tick appears only with checkCurrent and only when current names an entry; -1 matches
        // no index and draws none.
        if (checkCurrent && static_cast<int32_t>(i) == current) {
            // A tick drawn with two lines in the check column.
            context.setFrameColor(textColor);
            context.setLineWidth(1.5);
            const double cx = r.left + kPadding / 2.0;
            const double cy = (r.top + r.bottom) / 2.0;
            context.drawLine({cx + 2.0, cy}, {cx + 5.0, cy + 3.0});
            context.drawLine({cx + 5.0, cy + 3.0}, {cx + 11.0, cy - 4.0});
            context.setLineWidth(1.0);
        }
        if (font != nullptr) {
            context.setFontColor(textColor);
            const Rect textRect{r.left + kPadding + kCheckWidth, r.top, r.right - kPadding, r.bottom};
            context.drawString(entry.title.c_str(), textRect, kLeftText, true);
        }
        // Puts the frame colour back to grey after a tick changed it, so the next separator line
        // is grey.
        context.setFrameColor({128, 128, 128, 255});
    }
}

} // namespace Kelvorn::guikit
