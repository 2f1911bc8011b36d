// Owner-drawn menu through the headless frame: selection from values, hit tests, the entry limit, the
// package placed at the handler's own corner, and catcher clicks carried into the list's coordinates.
#include "tests/gui/controls/EngineStub.h"

#include "gui/controls/QelCustomizableOptionMenu.h"
#include "gui/controls/QelCustomizableOptionMenuMouseCatcher.h"
#include "gui/controls/QelCustomizableOptionMenuPackageHandler.h"

#include <cmath>
#include <string>

namespace Kelvorn::test {
namespace {

constexpr double kTop = EngineStub::kStripHeight;

QelCustomizableOptionMenu* listOf(int32_t count)
{
    auto* menu = new QelCustomizableOptionMenu({0, 0, 200, 340}, 146);
    for (int32_t i = 0; i < count; ++i)
        menu->addItem(("entry " + std::to_string(i)).c_str(), 100 + i);
    return menu;
}

TEST(CustomMenu, ValueSelectsTheRoundedEntryOrNone)
{
    struct Case {
        double value;
        int32_t selected;
    };
    // Integer part toward zero: -0.4 on three entries is -0.3, entry 0; 1.3 is 3, beyond the list.
    const Case cases[] = {{0.5, 1}, {0.0, 0}, {1.0, 2}, {-1.0, -1}, {-0.4, 0}, {1.3, -1}};
    for (const Case& c : cases) {
        std::unique_ptr<QelCustomizableOptionMenu> menu(listOf(3));
        menu->setValue(c.value);
        EXPECT_EQ(menu->selectedIndex, c.selected) << c.value;
    }
}

TEST(CustomMenu, HitTestsTakeEdgesAndStayInsideTheMenuArea)
{
    std::unique_ptr<QelCustomizableOptionMenu> menu(listOf(20));
    struct Case {
        double x, y;
        int32_t hit;
    };
    // Entries are 20 pixels high from y 4; the common edge of entries 0 and 1 belongs to entry 0.
    const Case cases[] = {{10, 4, 0},    {10, 24, 0},   {10, 24.5, 1}, {4, 30, 1},    {196, 30, 1},
                          {3.9, 30, -1}, {10, 339, 16}, {10, 341, -1}, {10, 380, -1}, {10, 2, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(menu->hitTest(QelPoint(c.x, c.y)), c.hit) << c.x << "," << c.y;
    // Twenty entries is the limit: a 21st is refused and changes nothing.
    EXPECT_FALSE(menu->addItem("one too many", 999));
    EXPECT_EQ(menu->getItemCount(), QelCustomizableOptionMenu::kMaxItems);
    EXPECT_EQ(menu->getItem(20), nullptr);
    EXPECT_DOUBLE_EQ(menu->getItem(19)->rect.bottom, 404.0);
}

TEST(CustomMenu, EntryTextsAreBounded)
{
    std::unique_ptr<QelCustomizableOptionMenu> menu(listOf(0));
    const std::string longText(100, 'z');
    menu->addItem(longText.c_str(), 1);
    menu->addItem(nullptr, 2);
    EXPECT_EQ(std::string(menu->getItem(0)->text), std::string(63, 'z'));
    EXPECT_EQ(std::string(menu->getItem(1)->text), "");
}

class MenuPackage : public EngineFrame {
protected:
    // The handler in a product-area container at (x, y); its list gets `count` entries.
    QelCustomizableOptionMenuPackageHandler* handlerAt(QelViewContainer* container, const QelRect& rect, int32_t count)
    {
        auto* handler = new QelCustomizableOptionMenuPackageHandler(rect);
        container->addControl(handler);
        for (int32_t i = 0; i < count; ++i)
            handler->getMenu()->addItem(("entry " + std::to_string(i)).c_str(), 100 + i);
        return handler;
    }
    QelViewContainer* productArea()
    {
        QelViewContainer* area = engine.createViewContainer({0, 0, kWidth, kHeight});
        engine.addViewContainer(area);
        return area;
    }
    void clickWindow(double x, double y, int32_t buttons = guikit::kLeftButton)
    {
        h.platform->advanceTime(1000);
        h.platform->mouseDown(x, y, buttons);
        h.platform->mouseUp(x, y, buttons);
    }
};

TEST_F(MenuPackage, OpensBelowTheHandlerInTheStripWhateverTheLastTickSaw)
{
    // As the zoom menu: a 1-pixel handler in the strip above the product area, placed below, shifted.
    QelCustomizableOptionMenuPackageHandler* handler = handlerAt(engine.stripContainer(), {63, 1, 64, 28}, 3);
    handler->placement = QelCustomizableOptionMenuPackageHandler::kPlaceBelow;
    handler->offset = QelPoint(-60, 26);
    engine.staleMouse = QelPoint(500, 300);
    clickWindow(63.5, 10);
    ASSERT_TRUE(handler->isMenuOpen());
    EXPECT_TRUE(engine.containsViewContainer(handler->getCatcherLayer()));
    // Window (63, 1) is (63, -51) in the product area; below the 27-pixel handler, then moved by the offset.
    const QelRect& p = handler->getPackageRect();
    EXPECT_DOUBLE_EQ(p.left, 3.0);
    EXPECT_DOUBLE_EQ(p.top, 3.0);
    EXPECT_DOUBLE_EQ(p.getWidth(), 200.0);
    EXPECT_DOUBLE_EQ(p.getHeight(), 68.0); // three entries and both margins
    // The catchers border the list one pixel away.
    EXPECT_DOUBLE_EQ(handler->getCatcher(0)->getRect().right, 2.0);
    EXPECT_DOUBLE_EQ(handler->getCatcher(3)->getRect().top, 72.0);

    // Entry 2 lies at list y 44..64: window y = 52 + 3 + 54.
    clickWindow(3 + 50, kTop + 3 + 54);
    EXPECT_FALSE(handler->isMenuOpen());
    EXPECT_FALSE(engine.containsViewContainer(handler->getCatcherLayer()));
    EXPECT_EQ(handler->getMenu()->selectedIndex, 2);
    EXPECT_DOUBLE_EQ(handler->getMenu()->getValue(), 1.0);
    ASSERT_FALSE(listener.values.empty());
    EXPECT_FLOAT_EQ(listener.values.back(), 1.0f);
    EXPECT_EQ(listener.tags.back(), 146);
}

TEST_F(MenuPackage, CatcherClicksCloseWithoutChoosingWhatLiesUnderTheUnconvertedPoint)
{
    // Placement 1: below the handler and right-aligned to it, at product (101, 128) for a handler at (300, 100).
    QelCustomizableOptionMenuPackageHandler* handler = handlerAt(productArea(), {300, 100, 301, 127}, 3);
    clickWindow(300.5, kTop + 110);
    ASSERT_TRUE(handler->isMenuOpen());
    EXPECT_DOUBLE_EQ(handler->getPackageRect().left, 101.0);
    EXPECT_DOUBLE_EQ(handler->getPackageRect().top, 128.0);
    handler->getMenu()->setValue(0.0);
    // (150, 50) of the catchers' layer is in the top catcher; read as a list point it would be entry 2.
    clickWindow(150, kTop + 50);
    EXPECT_FALSE(handler->isMenuOpen());
    EXPECT_EQ(handler->getMenu()->selectedIndex, 0);
    EXPECT_DOUBLE_EQ(handler->getMenu()->getValue(), 0.0);
    // Reopening reuses the package; a click on the handler closes it again.
    clickWindow(300.5, kTop + 110);
    EXPECT_TRUE(handler->isMenuOpen());
    clickWindow(300.5, kTop + 110);
    EXPECT_FALSE(handler->isMenuOpen());
}

TEST_F(MenuPackage, ListOfOneEntryAndOtherButtonsAreSafe)
{
    QelCustomizableOptionMenuPackageHandler* handler = handlerAt(productArea(), {300, 100, 301, 127}, 1);
    clickWindow(300.5, kTop + 110, guikit::kRightButton);
    EXPECT_FALSE(handler->isMenuOpen()); // the handler does not take the right button
    clickWindow(300.5, kTop + 110);
    ASSERT_TRUE(handler->isMenuOpen());
    const QelRect p = handler->getPackageRect();
    clickWindow(p.left + 20, kTop + p.top + 10, guikit::kRightButton);
    EXPECT_TRUE(handler->isMenuOpen());
    EXPECT_EQ(handler->getMenu()->selectedIndex, -1);
    clickWindow(p.left + 20, kTop + p.top + 10);
    EXPECT_FALSE(handler->isMenuOpen());
    EXPECT_EQ(handler->getMenu()->selectedIndex, 0);
    EXPECT_DOUBLE_EQ(handler->getMenu()->getValue(), 0.0); // not 0 / 0
}

TEST_F(MenuPackage, HoverFollowsTheMouseOverTheList)
{
    QelCustomizableOptionMenuPackageHandler* handler = handlerAt(productArea(), {300, 100, 301, 127}, 3);
    clickWindow(300.5, kTop + 110);
    const QelRect p = handler->getPackageRect();
    h.platform->mouseMove(p.left + 20, kTop + p.top + 30);
    EXPECT_EQ(handler->getMenu()->hoverIndex, 1);
    h.frame->idle();
    h.platform->mouseMove(p.left + 20, kTop + p.top + 66);
    EXPECT_EQ(handler->getMenu()->hoverIndex, -1);
}

} // namespace
} // namespace Kelvorn::test
