// Kit option menu: entries and current entry, the pop-up round trip and its layout in columns.
#include "KitTestViews.h"

#include "platform/guikit/OptionMenu.h"
#include "platform/guikit/PopupList.h"

#include <gtest/gtest.h>

namespace Kelvorn::guikit::test {
namespace {

struct Listener : ControlListener {
    std::vector<std::string> calls;
    void valueChanged(Control* c) override
    {
        // The value is truncated to an int, so a value of 3.0 is recorded as "value 3".
        calls.push_back("value " + std::to_string(static_cast<int>(c->getValue())));
    }
    void controlBeginEdit(Control*) override { calls.push_back("begin"); }
    void controlEndEdit(Control*) override { calls.push_back("end"); }
};

class OptionMenuPopup : public ::testing::Test {
protected:
    OptionMenuPopup()
    {
        menu = new OptionMenu({20, 20, 80, 40}, &listener, 3);
        // The entries get indices 0 "Zero", 1 the title row, 2 the separator and 3 "Three"; only 0
        // and 3 are plain entries that can be chosen.
        menu->addEntry("Zero");
        menu->addEntry("Title", -1, kMenuItemTitle);
        menu->addEntry("-", -1, kMenuItemSeparator);
        menu->addEntry("Three");
        menu->setStyle(kCheckStyle);
        h.frame->addView(menu);
    }

    Listener listener;
    HeadlessHarness h;
    OptionMenu* menu;
};

TEST_F(OptionMenuPopup, AChoiceIsReportedInsideAnEditEvenWhenItIsCurrent)
{
    // Entry 3 is made current first, so choosing it again below changes nothing, yet it still
    // produces a begin, value, end sequence.
    ASSERT_TRUE(menu->setCurrent(3));
    h.platform->click(30, 30);
    ASSERT_TRUE(h.platform->isPopupShown());
    EXPECT_TRUE(menu->isPopupOpen());
    // All four entries reach the pop-up, including the title row and the separator.
    EXPECT_EQ(h.platform->getPopup()->titles.size(), 4u);
    h.platform->choosePopupEntry(3);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value 3", "end"}));
    EXPECT_FALSE(menu->isPopupOpen());
    EXPECT_FALSE(h.platform->isPopupShown());
}

TEST_F(OptionMenuPopup, ClicksInThePopupChooseOrDismiss)
{
    menu->popup();
    const Rect list = h.platform->getPopup()->windowRect;
    h.platform->clickPopupAt(list.left + 30, list.top + 9); // first row
    EXPECT_EQ(menu->getCurrentIndex(), 0);
    menu->popup();
    h.platform->clickPopupAt(list.left + 30, list.top + 27); // the title row: dismisses
    menu->popup();
    h.platform->clickPopupAt(list.right + 5, list.top + 9); // outside: dismisses
    // Only the first pop-up chose an entry. The two dismissals add no begin or end calls, and the
    // current entry stays 0.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value 0", "end"}));
    EXPECT_FALSE(menu->isPopupOpen());
}

TEST_F(OptionMenuPopup, RemovingTheMenuWhileItsPopupShowsClosesThePopup)
{
    menu->popup();
    h.frame->removeView(menu);
    EXPECT_FALSE(h.platform->isPopupShown());
    // Closing the pop-up because the menu was removed reports nothing to the listener.
    EXPECT_TRUE(listener.calls.empty());
}

TEST(OptionMenuEntries, ValuesAndCurrentFollowExistingSelectableEntries)
{
    // This menu has no listener and is never added to a frame, so forget() at the end releases it.
    auto* menu = new OptionMenu({0, 0, 10, 10}, nullptr, 0);
    menu->addEntry("a");
    menu->addEntry("b");
    menu->addEntry("-", -1, kMenuItemSeparator);
    menu->addEntry("first", 0); // inserted before "a"
    EXPECT_EQ(menu->getEntry(0)->title, "first");
    // After the insertion at index 0 the entries are "first", "a", "b" and the separator, so index
    // 4 is past the end.
    EXPECT_EQ(menu->getEntry(4), nullptr);
    menu->setValue(1.0f);
    EXPECT_EQ(menu->getCurrentIndex(), 1);
    menu->setValue(7.0f); // no such entry
    // Both values are ignored: 7 has no entry and 3 is the separator. Entry 1 stays current.
    menu->setValue(3.0f); // a separator
    EXPECT_FALSE(menu->setCurrent(-1));
    EXPECT_EQ(menu->getCurrentIndex(), 1);
    EXPECT_FLOAT_EQ(menu->getValue(), 1.0f);
    EXPECT_FALSE(menu->popup()); // not in a frame
    menu->forget();
}

TEST(PopupListLayout, ColumnsHoldAtMostTheirItemCount)
{
    std::vector<MenuEntry> entries(40, MenuEntry{"entry", kMenuItemPlain});
    PopupList list(entries, 33, 32, true, nullptr);
    // The list is exactly 32 rows high even though it has 40 entries, so entry 32 wraps into a
    // second column.
    EXPECT_DOUBLE_EQ(list.getSize().height(), 32 * PopupList::kItemHeight);
    const Rect* first = list.getItemRect(0);
    const Rect* wrapped = list.getItemRect(32);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_DOUBLE_EQ(wrapped->top, 0.0);
    // The second column starts at the top, directly to the right of the first column.
    EXPECT_DOUBLE_EQ(wrapped->left, first->right);
    EXPECT_EQ(list.indexAt({wrapped->left + 1, wrapped->top + 1}), 32);
    // A point left of the list maps to no entry and gives -1.
    EXPECT_EQ(list.indexAt({-1, 5}), -1);
}

} // namespace
} // namespace Kelvorn::guikit::test
