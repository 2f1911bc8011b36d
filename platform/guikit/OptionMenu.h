// Kit option menu: a list of entries with a current one, chosen from a pop-up list.
#pragma once

#include "platform/guikit/TextLabel.h"

#include <string>
#include <vector>

namespace Kelvorn::guikit {

// Entry flags.
enum MenuItemFlags : int32_t {
    kMenuItemPlain = 0,
    kMenuItemTitle = 2,
    kMenuItemSeparator = 8,
};

struct MenuEntry {
    std::string title;
    int32_t flags = kMenuItemPlain;
    bool isSelectable() const { return (flags & (kMenuItemTitle | kMenuItemSeparator)) == 0; }
};

class OptionMenu : public TextLabel {
public:
    OptionMenu(const Rect& size, ControlListener* listener, int32_t tag, Bitmap* background = nullptr);

    // Inserts at index, or appends when index is negative or past the last entry.
    void addEntry(const char* title, int32_t index = -1, int32_t flags = kMenuItemPlain);
    const MenuEntry* getEntry(int32_t index) const;
    bool setEntryTitle(int32_t index, const char* title);
    bool removeEntry(int32_t index);
    void removeAllEntries();
    int32_t getNbEntries() const { return static_cast<int32_t>(entries.size()); }
    const std::vector<MenuEntry>& getEntries() const { return entries; }

    // The value is an entry index; a value whose rounded index has no selectable entry is ignored.
    void setValue(float value) override;
    // Selects an existing, selectable entry; anything else changes nothing.
    bool setCurrent(int32_t index);
    int32_t getCurrentIndex() const { return current; }

    void setNbItemsPerColumn(int32_t count) { itemsPerColumn = count; }
    int32_t getNbItemsPerColumn() const { return itemsPerColumn; }

    // Opens the pop-up list at the menu; false without a frame or entries.
    bool popup();
    bool isPopupOpen() const { return popupOpen; }
    // The pop-up's answer: an entry index, or -1 when it was dismissed. A choice is reported inside an
    // edit bracket even when it is the current entry.
    void popupClosed(int32_t chosenIndex);

    MouseResult onMouseDown(Point& where, const int32_t& buttons) override;
    // Background bitmap (from the back offset), then the current title unless kNoTextStyle.
    void draw(DrawContext& context) override;

protected:
    ~OptionMenu() override;

private:
    bool isSelectable(int32_t index) const;

    std::vector<MenuEntry> entries;
    int32_t current = -1;
    int32_t itemsPerColumn = -1;
    bool popupOpen = false;
};

} // namespace Kelvorn::guikit
