// The zoom button's pop-up menu and what its choices do.
#include "presetbar/PresetBarScaleOptionMenuHandler.h"

#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelViewContainer.h"
#include "presetbar/PresetBarScaleMenuButton.h"
#include "presets/GlobalSettings.h"

namespace {

// Step used by the menu's increase and decrease items; it is kept separate from the button's wheel
// step.
constexpr double kStep = 0.05;
// Separators above these items: "Increase 5%" and "Close".
constexpr int32_t kSeparatedItems[2] = {8, 10};

// A zoom at or below 0.01 falls back to 1.0, and anything else is limited to 0.7 to 4.0. For
// example, item id 50 gives 0.5, which becomes 0.7, and 5.0 becomes 4.0.
double limitZoom(double z)
{
    if (z <= 0.01)
        return 1.0;
    return z < 0.7 ? 0.7 : z > 4.0 ? 4.0 : z;
}

} // namespace

void PresetBarScaleOptionMenu::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    context->setLineWidth(2.0);
    context->setFrameColor(QelColor(208, 224, 238, 200));
    context->setFillColor(QelColor(22, 23, 26, 200));
    context->drawRect(rect, 2);
    drawMenu(context);
    context->setLineWidth(1.0);
    context->setFrameColor(QelColor(184, 184, 184, 200));
    // Item rectangles are relative to the menu, so rect.top is added. Separator indices that have
    // no item are skipped.
    for (int32_t index : kSeparatedItems) {
        const QelMenuItem* item = getItem(index);
        if (item != nullptr)
            context->drawLine(rect.left, rect.top + item->rect.top, rect.right, rect.top + item->rect.top);
    }
}

int32_t PresetBarScaleOptionMenu::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    // Maps the point from the menu's container to the button's container through window
    // coordinates. Only a double click that lands inside the button's rectangle is handed to the
    // button; every other press goes to the menu.
    auto* handler = dynamic_cast<PresetBarScaleOptionMenuHandler*>(packageHandler);
    PresetBarScaleMenuButton* button = handler != nullptr ? handler->zoomButton : nullptr;
    if ((buttons & kQelDoubleClick) && button != nullptr && container != nullptr && button->getContainer() != nullptr) {
        QelPoint onButton = button->getContainer()->windowToLocal(container->localToWindow(where));
        if (rectContains(button->getRect(), onButton))
            return button->onMouseDown(onButton, buttons);
    }
    return QelCustomizableOptionMenu::onMouseDown(where, buttons);
}

QelCustomizableOptionMenu* PresetBarScaleOptionMenuHandler::newMenu()
{
    return new PresetBarScaleOptionMenu(packageRect, tag);
}

void PresetBarScaleOptionMenuHandler::openMenu()
{
    // After the base class opens the menu, value 1.0 makes the button draw its glow.
    QelCustomizableOptionMenuPackageHandler::openMenu();
    if (zoomButton != nullptr) {
        zoomButton->setValue(1.0);
        zoomButton->redraw();
    }
}

void PresetBarScaleOptionMenuHandler::closeMenu()
{
    if (zoomButton == nullptr)
        return;
    QelCustomizableOptionMenu* list = getMenu();
    const QelMenuItem* item = list != nullptr ? list->getItem(list->selectedIndex) : nullptr;
    // With no item, Close or id -1, the menu only closes. Hover and selection are cleared so the
    // next opening shows none, and value 0 removes the glow.
    if (item == nullptr || item->id == kCloseItem || item->id == -1) {
        QelCustomizableOptionMenuPackageHandler::closeMenu();
        if (list != nullptr)
            list->hoverIndex = list->selectedIndex = -1;
        zoomButton->setValue(0.0);
        zoomButton->redraw();
        return;
    }
    const bool step = item->id == kIncreaseItem || item->id == kDecreaseItem;
    double z = zoomButton->zoom;
    // Clamped first so the ±5% steps start from a zoom within limits.
    clampZoom(&z);
    if (item->id == kIncreaseItem) {
        z += kStep;
    } else if (item->id == kDecreaseItem) {
        z -= kStep;
    } else {
        // Only a percentage choice closes the menu; its id is the percent, so id 125 gives 1.25.
        // The increase and decrease steps leave the menu open.
        QelCustomizableOptionMenuPackageHandler::closeMenu();
        z = item->id * 0.01;
    }
    zoomButton->setZoomText(limitZoom(z));
    zoomButton->notifyValueChanged();
    // A wheel step of 0 marks the button as the zoom's source and reports it, so the strip applies it.
    QelPoint origin(0.0, 0.0);
    const float noDistance = 0.0f;
    QelButtonState noButtons = 0;
    zoomButton->onWheel(origin, noDistance, noButtons);
    // list cannot be null here, because item was read from it.
    list->hoverIndex = list->selectedIndex = -1;
    // After a step the menu is still open, so the glow stays.
    zoomButton->setValue(step ? 1.0 : 0.0);
    zoomButton->redraw();
}
