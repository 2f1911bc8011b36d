// The package of an owner-drawn list: a full-window layer of four click catchers holding the list's layer.
#include "gui/controls/QelCustomizableOptionMenuPackageHandler.h"

#include "gui/controls/QelCustomizableOptionMenu.h"
#include "gui/controls/QelCustomizableOptionMenuMouseCatcher.h"
#include "gui/engine/QelEngineView.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/engine/QelViewContainer.h"

namespace {

// The list's layer before placement, and the catchers' layer: pixels.
const QelRect kPackageRect{0.0, 0.0, 200.0, 340.0};
// The right-aligned placement moves the list left by this width less the handler's width, so a
// 200-pixel list ends flush with the handler's right edge; with a 40-pixel handler the list's left
// edge is anchor x − 160 and its right edge is anchor x + 40.
constexpr double kPackageWidth = 200.0;
// Size of the catchers' layer, and the far edge of every catcher rectangle in openMenu.
constexpr double kScreenWidth = 1920.0;
constexpr double kScreenHeight = 1080.0;
constexpr double kGap = 1.0; // pixels between the anchor control and the list
const QelColor kClear{0, 0, 0, 0};

// Indexes both `catchers` and the `sides` array in openMenu; kSideCount must stay equal to the
// four catcher slots.
enum CatcherSide { kLeft, kTop, kRight, kBottom, kSideCount };

} // namespace

// Every handler starts with the same tag, and no listener is passed.
QelCustomizableOptionMenuPackageHandler::QelCustomizableOptionMenuPackageHandler(const QelRect& rect)
    : QelKickButton(rect, kHandlerTag, nullptr)
{}

// The list belongs to its view once added (a list never added is the handler's to delete); the catchers
// always belong to theirs. Whichever of list and handler goes first unlinks itself from the other.
QelCustomizableOptionMenuPackageHandler::~QelCustomizableOptionMenuPackageHandler()
{
    if (menu != nullptr) {
        // The back pointer is cleared first, so the list no longer refers to a handler that is
        // being destroyed.
        menu->packageHandler = nullptr;
        if (menu->getEngineView() == nullptr)
            delete menu;
    }
}

void QelCustomizableOptionMenuPackageHandler::menuDestroyed(QelCustomizableOptionMenu* gone)
{
    // Only the list this handler holds is forgotten; a call about any other list changes nothing.
    if (menu == gone)
        menu = nullptr;
}

QelMasterGraphicalEngine* QelCustomizableOptionMenuPackageHandler::engine() const
{
    // Without a container there is no window, and every method that needs one returns early.
    return container != nullptr ? container->getEngine() : nullptr;
}

QelCustomizableOptionMenuMouseCatcher* QelCustomizableOptionMenuPackageHandler::getCatcher(int32_t index) const
{
    // An index outside 0..3 gives null instead of reading past the four slots.
    return index >= 0 && index < kSideCount ? catchers[index] : nullptr;
}

void QelCustomizableOptionMenuPackageHandler::setValue(double newValue)
{
    QelKickButton::setValue(newValue);
    // The list follows the handler's value, so both report the same selection.
    if (menu != nullptr)
        menu->setValue(newValue);
}

void QelCustomizableOptionMenuPackageHandler::setTag(int32_t newTag)
{
    QelKickButton::setTag(newTag);
    // Kept in step because newMenu and the catchers take their tag from the handler.
    if (menu != nullptr)
        menu->setTag(newTag);
}

QelCustomizableOptionMenu* QelCustomizableOptionMenuPackageHandler::newMenu()
{
    // The factory that derived handlers may override. It is called after createMenu has set
    // packageRect to the unplaced size, and createMenu copes with a null result.
    return new QelCustomizableOptionMenu(packageRect, tag);
}

void QelCustomizableOptionMenuPackageHandler::createMenu()
{
    // This must come before newMenu, which reads packageRect.
    packageRect = kPackageRect;
    menu = newMenu();
    if (menu != nullptr)
        menu->packageHandler = this;
}

QelCustomizableOptionMenu* QelCustomizableOptionMenuPackageHandler::getMenu()
{
    if (menu == nullptr)
        createMenu();
    return menu;
}

void QelCustomizableOptionMenuPackageHandler::buildPackage()
{
    QelMasterGraphicalEngine* window = engine();
    // Both layers stay null on this return, so the next press tries to build again.
    if (window == nullptr || menu == nullptr)
        return;
    packageRect = kPackageRect;
    menuLayer = window->createViewContainer(kPackageRect);
    catcherLayer = window->createViewContainer(QelRect(0.0, 0.0, kScreenWidth, kScreenHeight));
    if (menuLayer == nullptr || catcherLayer == nullptr)
        return;
    menuLayer->setBackgroundColor(kClear);
    // Once added, the list belongs to its view; the destructor relies on this.
    menuLayer->addControl(menu);
    catcherLayer->setBackgroundColor(kClear);
    for (QelCustomizableOptionMenuMouseCatcher*& catcher : catchers) {
        // Catchers start with empty rectangles; openMenu gives them their size.
        catcher = new QelCustomizableOptionMenuMouseCatcher(QelRect(), tag);
        catcher->menu = menu;
        catcherLayer->addControl(catcher);
    }
    // Nesting the list's layer in the catchers' layer means adding or removing the catchers' layer
    // shows or hides both.
    catcherLayer->addViewContainer(menuLayer);
    // The package is built closed: the catchers' layer is not yet in the window.
    isOpen = false;
}

void QelCustomizableOptionMenuPackageHandler::forgetPackage()
{
    // Pointers only: the window has already taken the objects back, so nothing is deleted here.
    menuLayer = nullptr;
    catcherLayer = nullptr;
    for (QelCustomizableOptionMenuMouseCatcher*& catcher : catchers)
        catcher = nullptr;
    isOpen = false;
}

void QelCustomizableOptionMenuPackageHandler::openMenu()
{
    QelMasterGraphicalEngine* window = engine();
    if (isOpen || menu == nullptr || menuLayer == nullptr || catcherLayer == nullptr || window == nullptr)
        return;
    // The size is worked out once: five items of 18 pixels with margins of 4 give a height of 5·18
    // + 8 = 98.
    if (menu->needsLayout) {
        menu->setViewSize(QelRect(0.0, 0.0, menu->itemWidth + 2.0 * menu->marginX,
                                  menu->getItemCount() * menu->itemHeight + 2.0 * menu->marginY));
        menu->needsLayout = false;
    }
    // Shown first, so that the anchor can be carried into the layer's own coordinates.
    window->addViewContainer(catcherLayer);
    const QelPoint at = catcherLayer->windowToLocal(anchor);
    const double w = menu->getRect().getWidth();
    const double h = menu->getRect().getHeight();
    const double hw = rect.getWidth();
    const double hh = rect.getHeight();
    QelRect placed;
    // Above: the list's bottom edge is 1 pixel over the anchor. Below: the list's top edge is 1
    // pixel under the handler's bottom edge.
    if (placement == kPlaceAbove)
        placed = QelRect(at.x, at.y - h - kGap, at.x + w, at.y - kGap);
    else if (placement == kPlaceBelow)
        placed = QelRect(at.x, at.y + hh + kGap, at.x + w, at.y + hh + kGap + h);
    else
        placed = QelRect(at.x - (kPackageWidth - hw), at.y + hh + kGap, at.x - (kPackageWidth - hw) + w,
                         at.y + hh + kGap + h);
    // The offset is applied after placement, so it moves every placement by the same amount.
    packageRect = placed.offset(offset.x, offset.y);
    menuLayer->setViewSize(packageRect);
    const QelRect& p = packageRect;
    // Four strips around the package, each 1 pixel clear of it. For a package at
    // (100,200)-(300,400) they are left (0,0)-(99,400), top (100,0)-(1920,199), right
    // (301,200)-(1920,1080) and bottom (0,401)-(300,1080).
    const QelRect sides[kSideCount] = {
        QelRect::fromCorners(0.0, 0.0, p.left - kGap, p.bottom),
        QelRect::fromCorners(p.left, 0.0, kScreenWidth, p.top - kGap),
        QelRect::fromCorners(p.right + kGap, p.top, kScreenWidth, kScreenHeight),
        QelRect::fromCorners(0.0, p.bottom + kGap, p.right, kScreenHeight),
    };
    for (int32_t side = 0; side < kSideCount; ++side)
        if (catchers[side] != nullptr)
            catchers[side]->setViewSize(sides[side]);
    isOpen = true;
}

void QelCustomizableOptionMenuPackageHandler::closeMenu()
{
    QelMasterGraphicalEngine* window = engine();
    if (!isOpen || menu == nullptr || menuLayer == nullptr || catcherLayer == nullptr || window == nullptr)
        return;
    // The layers and catchers stay in the handler's fields, so the next press can reopen them
    // without building again.
    window->removeViewContainer(catcherLayer);
    isOpen = false;
}

int32_t QelCustomizableOptionMenuPackageHandler::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    // Only the left button toggles the list.
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseIgnored;
    pressed = true;
    if (container != nullptr && engine() != nullptr) {
        // The control's own corner, carried into window coordinates: where the press happened on screen
        // (or the mouse position of the last idle tick) says nothing about where the control is.
        QelMasterGraphicalEngine* window = engine();
        window->getMousePosition(&pressMousePosition);
        // The press position is kept, but the list is placed from the control's rectangle.
        anchor = container->localToWindow(QelPoint(rect.left, rect.top));
    }
    // The first press makes the list and the package. After forgetPackage, the next press builds a
    // new package.
    if (menu == nullptr)
        createMenu();
    if (menuLayer == nullptr || catcherLayer == nullptr)
        buildPackage();
    // Each left press alternates between opening and closing.
    if (isOpen)
        closeMenu();
    else
        openMenu();
    redraw();
    return kQelMouseHandled;
}
