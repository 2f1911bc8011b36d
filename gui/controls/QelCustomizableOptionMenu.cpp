// Owner-drawn pop-up list: entries, selection from a value, hover, and the click that chooses and closes.
#include "gui/controls/QelCustomizableOptionMenu.h"

#include "gui/controls/QelCustomizableOptionMenuPackageHandler.h"
#include "gui/controls/QelTextLabel.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelEngineView.h"
#include "gui/resources/GuiStatics.h"

namespace {

constexpr double kItemRadius = 4.0; // pixels: corner radius of the current and hovered entries
const QelColor kTextColor{184, 184, 184, 255};
const QelColor kSelectedFill{50, 88, 141, 255};
const QelColor kSelectedText{245, 246, 249, 255};
const QelColor kHoverFrame{208, 224, 238, 200};

bool within(const QelPoint& p, const QelRect& r)
{
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

} // namespace

QelCustomizableOptionMenu::QelCustomizableOptionMenu(const QelRect& rect, int32_t tag)
    : QelCustomControl(rect, tag, nullptr, kQelKindCustom), menuRect(rect)
{
    // Entries span the list's width less both margins. The next-entry rectangle starts one item
    // height above the first slot, so the offset in addItem puts the first entry at top + marginY.
    // Example: a top of 100 gives 104 to 124.
    itemWidth = rect.getWidth() - 2.0 * marginX;
    nextItemRect = QelRect(rect.left + marginX, rect.top + marginY - itemHeight, rect.left + marginX + itemWidth,
                           rect.top + marginY);
    items.reserve(kMaxItems);
}

QelCustomizableOptionMenu::~QelCustomizableOptionMenu()
{
    if (packageHandler != nullptr)
        packageHandler->menuDestroyed(this);
    packageHandler = nullptr;
}

bool QelCustomizableOptionMenu::addItem(const char* text, int32_t id)
{
    // The 21st entry is refused without changing the layout.
    if (getItemCount() >= kMaxItems)
        return false;
    // The rectangle moves down before it is copied, so each entry lies one item height below the
    // previous one.
    nextItemRect.offset(0.0, itemHeight);
    QelMenuItem item;
    item.rect = nextItemRect;
    item.id = id;
    qelCopyText(item.text, QelMenuItem::kTextSize, text);
    items.push_back(item);
    needsLayout = true;
    return true;
}

const QelMenuItem* QelCustomizableOptionMenu::getItem(int32_t index) const
{
    if (index < 0 || index >= getItemCount())
        return nullptr;
    return &items[static_cast<size_t>(index)];
}

void QelCustomizableOptionMenu::setValue(double newValue)
{
    QelCustomControl::setValue(newValue);
    const int32_t count = getItemCount();
    // Integer part (toward zero), so -0.4 on three entries still selects entry 0.
    const int32_t n = static_cast<int32_t>((count - 1) * newValue + 0.5);
    if (n >= 0 && n < count) {
        // The hover is cleared only when an entry is selected.
        hoverIndex = -1;
        selectedIndex = n;
        redraw();
    } else {
        selectedIndex = -1;
    }
}

void QelCustomizableOptionMenu::draw(QelDrawContext* context)
{
    if (context != nullptr)
        drawMenu(context);
}

void QelCustomizableOptionMenu::drawMenu(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    // Every entry is first drawn in the plain colour; the selected one is then filled and its text
    // drawn again over it.
    context->setFontColor(kTextColor);
    context->setFont(gFontArial12);
    for (const QelMenuItem& item : items) {
        QelRect textRect = item.rect;
        textRect.offset(textOffsetX, textOffsetY);
        context->drawString(item.text, textRect, 0);
    }
    if (const QelMenuItem* selected = getItem(selectedIndex)) {
        // Only an entry that lies (partly) within the list's area is marked.
        if (selected->rect.bottom >= menuRect.top && selected->rect.top <= menuRect.bottom) {
            context->setFillColor(kSelectedFill);
            drawRoundedRect(context, selected->rect, 1, kItemRadius);
            QelRect textRect = selected->rect;
            textRect.offset(textOffsetX, textOffsetY);
            context->setFontColor(kSelectedText);
            context->drawString(selected->text, textRect, 0);
        }
    }
    // The hover outline comes last, so it stays visible on top of the selected fill.
    if (const QelMenuItem* hovered = getItem(hoverIndex)) {
        context->setFrameColor(kHoverFrame);
        drawRoundedRect(context, hovered->rect, 0, kItemRadius);
    }
}

int32_t QelCustomizableOptionMenu::hitTest(const QelPoint& where) const
{
    // A point outside menuRect misses, even where an entry's rectangle reaches past the list.
    if (!within(where, menuRect))
        return -1;
    for (int32_t i = 0; i < getItemCount(); ++i)
        if (within(where, items[static_cast<size_t>(i)].rect))
            return i;
    return -1;
}

void QelCustomizableOptionMenu::closeAndReport()
{
    // The handler closes the package, then that package's view is invalidated. The value is
    // reported even when there is no handler.
    if (packageHandler != nullptr) {
        packageHandler->closeMenu();
        if (QelEngineView* view = packageHandler->getEngineView())
            view->invalidate();
    }
    notifyValueChanged();
}

int32_t QelCustomizableOptionMenu::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseHandled;
    const int32_t hit = hitTest(where);
    // A click that hits no entry still closes the list and reports the unchanged value. Example
    // with 4 entries: hit 2 gives 2/3, and setValue(2/3) maps back to trunc(3 x 2/3 + 0.5) = 2.
    if (hit >= 0) {
        selectedIndex = hit;
        const int32_t count = getItemCount();
        // A list of one entry has nothing to divide by: its only entry is value 0.
        value = count > 1 ? static_cast<double>(hit) / (count - 1) : 0.0;
    }
    closeAndReport();
    // The hover is cleared after the close, so the list does not show a stale outline when it
    // opens again.
    hoverIndex = -1;
    redraw();
    return kQelMouseHandled;
}

int32_t QelCustomizableOptionMenu::onMouseMoved(QelPoint& where, QelButtonState&)
{
    const int32_t hit = hitTest(where);
    // The list is redrawn only when the hovered entry changes, not on every move.
    if (hit != hoverIndex) {
        hoverIndex = hit;
        redraw();
    }
    return kQelMouseHandled;
}

int32_t QelCustomizableOptionMenu::onMouseUp(QelPoint&, QelButtonState&)
{
    // A press already chooses and closes, so the release is left unhandled.
    return kQelMouseNotHandled;
}

int32_t QelCustomizableOptionMenu::onMouseEntered(QelPoint&, QelButtonState&)
{
    return kQelMouseHandled;
}

int32_t QelCustomizableOptionMenu::onMouseExited(QelPoint&, QelButtonState&)
{
    // Leaving the list removes the hover outline.
    hoverIndex = -1;
    redraw();
    return kQelMouseHandled;
}
