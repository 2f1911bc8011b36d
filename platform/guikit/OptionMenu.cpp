// Kit option menu: entries, current entry and the pop-up round trip.
#include "platform/guikit/OptionMenu.h"

#include "platform/guikit/Bitmap.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/LineEditor.h"

#include <cmath>

namespace Kelvorn::guikit {

OptionMenu::OptionMenu(const Rect& size, ControlListener* listener, int32_t tag, Bitmap* background)
    : TextLabel(size, nullptr, listener, tag)
{
    Control::setBackground(background);
    // The maximum stays 0 until entries exist.
    setMax(0.0f);
}

OptionMenu::~OptionMenu()
{
    // An open pop-up is closed so the frame does not keep a pointer to a destroyed menu.
    if (popupOpen)
        if (Frame* frame = getFrame())
            frame->closePopup(this);
}

void OptionMenu::addEntry(const char* title, int32_t index, int32_t flags)
{
    MenuEntry entry{boundedText(title, kMaxTextLength), flags};
    // An index in range inserts before that entry and shifts the current entry so it stays on the
    // same title; for example, current 2 with an insert at 1 becomes 3. Any other index, including
    // -1 or the count, appends.
    if (index >= 0 && index < getNbEntries()) {
        entries.insert(entries.begin() + index, std::move(entry));
        if (current >= index)
            ++current;
    } else {
        entries.push_back(std::move(entry));
    }
    // The maximum is the last entry's index.
    setMax(static_cast<float>(entries.size() - 1));
}

const MenuEntry* OptionMenu::getEntry(int32_t index) const
{
    if (index < 0 || index >= getNbEntries())
        return nullptr;
    return &entries[static_cast<size_t>(index)];
}

bool OptionMenu::setEntryTitle(int32_t index, const char* title)
{
    if (index < 0 || index >= getNbEntries())
        return false;
    entries[static_cast<size_t>(index)].title = boundedText(title, kMaxTextLength);
    setDirty(true);
    return true;
}

bool OptionMenu::removeEntry(int32_t index)
{
    if (index < 0 || index >= getNbEntries())
        return false;
    entries.erase(entries.begin() + index);
    // Removing the current entry leaves no current entry, while later entries move down by one.
    if (current == index)
        current = -1;
    else if (current > index)
        --current;
    // An empty list keeps the maximum at 0 instead of computing a count minus one.
    setMax(entries.empty() ? 0.0f : static_cast<float>(entries.size() - 1));
    setDirty(true);
    return true;
}

void OptionMenu::removeAllEntries()
{
    entries.clear();
    current = -1;
    setMax(0.0f);
    setDirty(true);
}

bool OptionMenu::isSelectable(int32_t index) const
{
    const MenuEntry* entry = getEntry(index);
    // Out-of-range indices and separators are never selectable.
    return entry != nullptr && (entry->flags & kMenuItemSeparator) == 0;
}

void OptionMenu::setValue(float value)
{
    if (std::isnan(value))
        return;
    // The value rounds to the nearest index, so 1.4 selects 1 and 1.6 selects 2. The control
    // itself keeps the unrounded value.
    const int32_t index = static_cast<int32_t>(value + 0.5f);
    if (value < 0.0f || !isSelectable(index))
        return;
    Control::setValue(value);
    current = index;
}

// Unlike popupClosed, this does not notify the listener.
bool OptionMenu::setCurrent(int32_t index)
{
    if (!isSelectable(index))
        return false;
    current = index;
    setDirty(true);
    return true;
}

bool OptionMenu::popup()
{
    Frame* frame = getFrame();
    // A second call while the pop-up is open returns false without reopening it.
    if (frame == nullptr || entries.empty() || popupOpen)
        return false;
    popupOpen = frame->openPopup(this);
    return popupOpen;
}

void OptionMenu::popupClosed(int32_t chosenIndex)
{
    // The flag is cleared first. A dismissal (-1) or an entry that is not selectable ends there,
    // with no notification.
    popupOpen = false;
    const MenuEntry* entry = getEntry(chosenIndex);
    if (entry == nullptr || !entry->isSelectable())
        return;
    remember(); // the listener may remove this view
    // The value change is wrapped in beginEdit and endEdit, with the listener notified between
    // them.
    beginEdit();
    setValue(static_cast<float>(chosenIndex));
    notifyValueChanged();
    endEdit();
    setDirty(true);
    forget();
}

MouseResult OptionMenu::onMouseDown(Point&, const int32_t& buttons)
{
    // Only the left button opens the pop-up. kMouseHandledNoMoves keeps the frame from capturing
    // the press, so no moves or release follow.
    if ((buttons & kLeftButton) == 0)
        return kMouseNotHandled;
    popup();
    return kMouseHandledNoMoves;
}

void OptionMenu::draw(DrawContext& context)
{
    if (Bitmap* bitmap = getBackground())
        bitmap->draw(context, getViewSize(), getBackOffset(), 1.0f);
    // The text of the current entry is drawn unless kNoTextStyle is set; with no current entry
    // only the background shows.
    if ((getStyle() & kNoTextStyle) == 0)
        if (const MenuEntry* entry = getEntry(current))
            drawText(context, entry->title);
}

} // namespace Kelvorn::guikit
