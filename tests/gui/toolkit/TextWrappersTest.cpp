// Text edit and option menu wrappers: typed entries and their commit order, menu entries and the edit
// around each choice.
#include "ViewsFixture.h"

#include "gui/controls/QelOptionMenu.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/toolkit/CQelOptionMenuWrapper.h"
#include "gui/toolkit/CQelTextEditWrapper.h"

namespace Kelvorn::test {
namespace {

// A text edit that notes, in the listener's log, when its text changes and when an entry ends.
class LoggingTextEdit : public QelTextEdit {
public:
    LoggingTextEdit(std::vector<std::string>& log) : QelTextEdit({10, 10, 110, 30}, 20, 0), log(log) {}
    void endEdit() override { log.push_back(std::string("control end, text ") + getText()); }

private:
    std::vector<std::string>& log;
};

guikit::Key key(guikit::VirtualKey k)
{
    guikit::Key result;
    result.virt = k;
    return result;
}

TEST_F(EngineViews, TypedEntryCommitsTextThenListenerThenEndThenRedrawAndEndsTheHostEditOnFocusLoss)
{
    auto* edit = new LoggingTextEdit(listener.calls);
    edit->setText("12");
    container->addControl(edit);
    auto* view = dynamic_cast<CQelTextEditWrapper*>(edit->getEngineView());
    h.frame->idle();
    const int32_t passes = h.frame->getRedrawCount();

    view->takeFocus();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin"}));
    h.platform->key(key(guikit::VirtualKey::End));
    h.platform->typeText("5");
    h.platform->key(key(guikit::VirtualKey::Enter));
    // The kit's own begin and end around its commit stay inside the open edit; the end comes with the focus loss.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "control end, text 125", "end"}));
    EXPECT_STREQ(edit->getText(), "125");
    EXPECT_STREQ(edit->getPreviousText(), "12");
    EXPECT_FALSE(view->hasOpenEdit());
    h.frame->idle();
    EXPECT_EQ(h.frame->getRedrawCount(), passes + 1);
    EXPECT_EQ(h.pixel(195, 95), guikit::test::argb({0, 0, 0, 255})); // the whole frame was redrawn
}

TEST_F(EngineViews, DoubleClickStyleFocusesOnlyOnADoubleClick)
{
    auto* edit = new QelTextEdit({10, 10, 110, 30}, 20, 0);
    edit->setStyle(256);
    container->addControl(edit);
    h.platform->click(20, 20);
    EXPECT_EQ(h.frame->getFocusView(), nullptr);
    h.platform->advanceTime(200);
    h.platform->click(21, 20);
    EXPECT_EQ(h.frame->getFocusView(),
              static_cast<guikit::View*>(dynamic_cast<CQelTextEditWrapper*>(edit->getEngineView())));
    EXPECT_TRUE(listener.calls.empty()); // a click opens no host edit: the commit brackets its own
    h.platform->key(key(guikit::VirtualKey::Tab));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "end"}));
}

class MenuWrapper : public EngineViews {
protected:
    MenuWrapper()
    {
        menu = new QelOptionMenu({20, 20, 80, 40}, 30);
        container->addControl(menu);
        view = dynamic_cast<CQelOptionMenuWrapper*>(menu->getEngineView());
    }

    QelOptionMenu* menu;
    CQelOptionMenuWrapper* view;
};

TEST_F(MenuWrapper, AutomaticIndexAppendsAndNeverResets)
{
    menu->addEntry("first", -1, 0);
    menu->addEntry("second", -1, 0);
    menu->addEntry("third", 0, 0);
    EXPECT_STREQ(menu->getEntryTitle(0), "third");
    EXPECT_STREQ(menu->getEntryTitle(1), "first");
    EXPECT_STREQ(menu->getEntryTitle(2), "second");
    EXPECT_EQ(view->getNextAutoIndex(), 2);
    EXPECT_EQ(menu->getEntryTitle(3), nullptr);
    EXPECT_FALSE(menu->removeEntry(3));
    EXPECT_FALSE(menu->removeEntry(-1));
    EXPECT_TRUE(menu->removeAllEntries());
    menu->addEntry("again", -1, 0);
    EXPECT_EQ(menu->getEntryCount(), 1);
    EXPECT_STREQ(menu->getEntryTitle(0), "again");
}

TEST_F(MenuWrapper, CurrentEntryFollowsExistingEntriesAndRoundsTheValue)
{
    for (const char* title : {"a", "b", "c", "d", "e"})
        menu->addEntry(title, -1, 0);
    menu->addEntry("title", -1, 1);
    menu->addEntry("-", -1, 2);
    EXPECT_EQ(view->getEntry(5)->flags, guikit::kMenuItemTitle);
    EXPECT_EQ(view->getEntry(6)->flags, guikit::kMenuItemSeparator);
    menu->setCurrent(2);
    menu->setCurrent(9); // beyond the last entry
    menu->setCurrent(6); // a separator
    EXPECT_EQ(menu->getCurrent(), 2);
    EXPECT_STREQ(menu->getCurrentTitle(), "c");
    view->setValue(2.6);
    EXPECT_EQ(menu->getCurrent(), 3);
}

TEST_F(MenuWrapper, EachChoiceAndEachReportIsACompleteEdit)
{
    menu->addEntry("a", -1, 0);
    menu->addEntry("b", -1, 0);
    menu->setCurrent(1);
    h.platform->click(30, 30);
    ASSERT_TRUE(menu->getEngineView() != nullptr && view->isPopupOpen());
    h.platform->choosePopupEntry(1); // the current entry again: still reported
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "end"}));
    EXPECT_EQ(menu->getCurrent(), 1);
    listener.calls.clear();
    menu->setValueAndNotify(0.0); // the engine's report of the control's value
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "end"}));
}

TEST(OptionMenuWithoutView, AnswersNothing)
{
    QelOptionMenu menu({0, 0, 10, 10}, 1);
    EXPECT_EQ(menu.getCurrent(), 0);
    EXPECT_EQ(menu.getEntryCount(), 0);
    EXPECT_EQ(menu.getEntryTitle(0), nullptr);
    EXPECT_EQ(menu.getCurrentTitle(), nullptr);
    EXPECT_FALSE(menu.removeEntry(0));
    EXPECT_FALSE(menu.removeAllEntries());
}

} // namespace
} // namespace Kelvorn::test
