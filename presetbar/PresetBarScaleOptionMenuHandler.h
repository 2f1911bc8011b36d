// The zoom button's pop-up menu: its handler (an invisible button that owns the menu) and the menu's look.
#pragma once

#include "gui/controls/QelCustomizableOptionMenu.h"
#include "gui/controls/QelCustomizableOptionMenuPackageHandler.h"

class PresetBarScaleMenuButton;

// The menu of zoom steps: a dark translucent background and separators above "Increase 5%" and "Close".
class PresetBarScaleOptionMenu : public QelCustomizableOptionMenu {
public:
    using QelCustomizableOptionMenu::QelCustomizableOptionMenu;

    void draw(QelDrawContext* context) override;
    // The second press of a double click on the zoom button lands beside the menu it opened: it goes to
    // the button (100 %), everything else to the menu.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
};

class PresetBarScaleOptionMenuHandler : public QelCustomizableOptionMenuPackageHandler {
public:
    // Item ids besides the percentages.
    static constexpr int32_t kCloseItem = 0;
    static constexpr int32_t kIncreaseItem = 11;
    static constexpr int32_t kDecreaseItem = 12;

    using QelCustomizableOptionMenuPackageHandler::QelCustomizableOptionMenuPackageHandler;

    // The zoom button glows while the menu is open.
    void openMenu() override;
    // Also the menu's choice: a percentage zooms and closes, the 5 % steps zoom and keep the menu open,
    // "Close" (or no choice) only closes.
    void closeMenu() override;
    QelCustomizableOptionMenu* newMenu() override;

    void addItem(const char* text, int32_t id) { getMenu()->addItem(text, id); }

    PresetBarScaleMenuButton* zoomButton = nullptr;
};
