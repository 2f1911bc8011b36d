// Zoom through the strip: the zoom button's wheel, double click and menu, and the corner grip's drag.
#include "tests/presetbar/StripFixture.h"

#include "parameters/ParameterId.h"
#include "presetbar/PresetBarScaleCornerControl.h"
#include "presetbar/PresetBarScaleOptionMenuHandler.h"
#include "presets/GlobalSettings.h"

#include <cmath>

namespace presetbar_test {
namespace {

// The zoom button's centre in product-area coordinates.
constexpr double kZoomX = 32, kZoomY = -38;

// The stored zoom setting in percent, 0 when none is stored.
int32_t storedZoomPercent()
{
    // The stored setting is scaled by 1000 and rounded, so a stored 0.105 reads as 105. Zero
    // stands for "no stored setting" because a failed read leaves the function returning 0.
    double value = 0.0;
    return readGlobalSetting(kZoomSetting, &value) ? int32_t(std::lround(value * 1000.0)) : 0;
}

using Zoom = StripScenario;

// One wheel step up moves 100 to 105 and stores it. With shift one step adds 1, giving 106. One
// step down from 106 gives 101. The scale check allows 0.005 because the window's scale follows
// its whole-pixel size.
TEST_F(Zoom, WheelStepsFivePercentAndShiftOnePercent)
{
    wheel(kZoomX, kZoomY, 1.0f);
    EXPECT_DOUBLE_EQ(window->zoom, 1.05);
    EXPECT_STREQ(window->zoomButton->text, "105%");
    EXPECT_EQ(manager().zoomPercent, 105);
    EXPECT_EQ(storedZoomPercent(), 105);

    wheel(kZoomX, kZoomY, 1.0f, kQelShift);
    EXPECT_STREQ(window->zoomButton->text, "106%");
    EXPECT_EQ(manager().zoomPercent, 106);
    EXPECT_NEAR(window->scale, 1.06, 0.005);

    wheel(kZoomX, kZoomY, -1.0f);
    EXPECT_STREQ(window->zoomButton->text, "101%");
}

// Two wheel steps reach 110. The double click goes back to exactly 100 and stores it, and its two
// presses must not leave the zoom menu open.
TEST_F(Zoom, DoubleClickResetsTo100Percent)
{
    wheel(kZoomX, kZoomY, 1.0f);
    wheel(kZoomX, kZoomY, 1.0f);
    EXPECT_STREQ(window->zoomButton->text, "110%");
    doubleClick(kZoomX, kZoomY);
    EXPECT_DOUBLE_EQ(window->zoom, 1.0);
    EXPECT_STREQ(window->zoomButton->text, "100%");
    EXPECT_EQ(manager().zoomPercent, 100);
    EXPECT_EQ(storedZoomPercent(), 100);
    EXPECT_FALSE(window->zoomMenuHandler->isMenuOpen());
}

TEST_F(Zoom, MenuChoiceZoomsAndCloses)
{
    click(kZoomX, kZoomY);
    ASSERT_TRUE(window->zoomMenuHandler->isMenuOpen());
    // The button's value is 1 while its menu is open and 0 after a choice closes it.
    EXPECT_EQ(window->zoomButton->getValue(), 1.0);
    QelCustomizableOptionMenu* menu = window->zoomMenuHandler->getMenu();
    const QelRect placed = window->zoomMenuHandler->getPackageRect();
    const QelMenuItem* item = menu->getItem(7);
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->text, "250%");
    // The package lies in window pixels at 100 %.
    const double x = placed.left + (item->rect.left + item->rect.right) / 2.0;
    const double y = placed.top + (item->rect.top + item->rect.bottom) / 2.0;
    platform()->click(x, y);
    tick();
    EXPECT_DOUBLE_EQ(window->zoom, 2.5);
    EXPECT_STREQ(window->zoomButton->text, "250%");
    EXPECT_EQ(manager().zoomPercent, 250);
    EXPECT_FALSE(window->zoomMenuHandler->isMenuOpen());
    EXPECT_EQ(window->zoomButton->getValue(), 0.0);
    // The window's width is the base width of 1192 times the current scale.
    EXPECT_EQ(platform()->getWidth(), int(1192 * window->scale));
}

TEST_F(Zoom, IncreaseStepsKeepTheMenuOpenWithinTheLimits)
{
    manager().setZoom(3.98);
    // `setZoom` alone changes only the manager; this call makes the window take the new zoom
    // before the menu is opened.
    window->parameterChanged(kZoomSetting, 0.0);
    click(kZoomX, kZoomY);
    QelCustomizableOptionMenu* menu = window->zoomMenuHandler->getMenu();
    const QelRect placed = window->zoomMenuHandler->getPackageRect();
    const QelMenuItem* increase = menu->getItem(8);
    // The window is now zoomed, so item coordinates are scaled into window pixels, with x set 10
    // units inside the item's left edge. Two increase clicks from 3.98 must stop at the 4.0 limit
    // without closing the menu.
    for (int k = 0; k < 2; ++k) {
        platform()->click(window->scale * (placed.left + increase->rect.left + 10),
                          window->scale * (placed.top + (increase->rect.top + increase->rect.bottom) / 2.0));
        tick();
    }
    EXPECT_DOUBLE_EQ(window->zoom, 4.0);
    EXPECT_TRUE(window->zoomMenuHandler->isMenuOpen());
}

TEST_F(Zoom, CornerDragFollowsThePointerInWindowPixelsAndStoresOnceAtTheEnd)
{
    manager().setZoom(1.5);
    window->parameterChanged(kZoomSetting, 0.0);
    // The window's scale follows its whole-pixel height: 457 / 305.
    ASSERT_NEAR(window->scale, 1.5, 0.002);
    // The drag starts 8 units inside the strip's bottom-right corner of 1192 by 253. Hovering
    // there first attaches the corner grip.
    const double cornerX = 1192 - 8, cornerY = 253 - 8;
    moveTo(cornerX, cornerY);
    ASSERT_TRUE(window->zoomCornerAttached);
    const double startX = window->windowX(cornerX), startY = window->windowY(cornerY);
    platform()->mouseDown(startX, startY, 2);
    tick();
    ASSERT_TRUE(window->dragging);
    const double startScale = window->dragStartScale;

    // 20 % further up in window pixels: shrinking is damped by 0.9. (The headless pointer stays inside
    // the window, so growing, which needs the pointer beyond the window's edge, is not driven here.)
    platform()->mouseMove(startX, startY * 0.8, 2);
    tick();
    // Moving to 0.8 of the start height is a 20 % move, damped by 0.9. The zoom becomes startScale
    // × 0.82, which is about 1.23 when startScale is near 1.5.
    EXPECT_NEAR(window->zoom, startScale * (1.0 - 0.2 * 0.9), 1e-9);
    EXPECT_EQ(manager().zoomPercent, 150) << "nothing stored while the button is held";
    EXPECT_EQ(storedZoomPercent(), 150);

    platform()->mouseUp(startX, startY * 0.8, 0);
    tick();
    EXPECT_FALSE(window->dragging);
    // On release the final zoom, turned into whole percent, goes to the manager and to the stored
    // setting once.
    EXPECT_EQ(manager().zoomPercent, zoomPercentFromFactor(window->zoom));
    EXPECT_EQ(storedZoomPercent(), zoomPercentFromFactor(window->zoom));
}

// The grip attaches on hover near the corner and detaches as soon as the configuration popup
// opens.
TEST_F(Zoom, CornerHidesWhileAPopupIsOpen)
{
    moveTo(1192 - 5, 253 - 5);
    EXPECT_TRUE(window->zoomCornerAttached);
    click(1177, -38); // the configuration button
    EXPECT_FALSE(window->zoomCornerAttached);
}

} // namespace
} // namespace presetbar_test
