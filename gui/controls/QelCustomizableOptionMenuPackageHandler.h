// Invisible button that owns an owner-drawn list and opens it in two containers of its own (the package).
#pragma once

#include "gui/controls/QelKickButton.h"

class QelCustomizableOptionMenu;
class QelCustomizableOptionMenuMouseCatcher;
class QelMasterGraphicalEngine;
class QelViewContainer;

class QelCustomizableOptionMenuPackageHandler : public QelKickButton {
public:
    static constexpr int32_t kHandlerTag = 146;
    // placement values: above the anchor, below it; anything else is below and right-aligned.
    static constexpr int32_t kPlaceAbove = 4;
    static constexpr int32_t kPlaceBelow = 8;

    explicit QelCustomizableOptionMenuPackageHandler(const QelRect& rect);
    ~QelCustomizableOptionMenuPackageHandler() override;

    void setValue(double value) override;
    void setTag(int32_t tag) override;
    // Toggles the package; anchored at this control's own top-left corner.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;

    virtual void createMenu();
    virtual void buildPackage();
    virtual void openMenu();
    virtual void closeMenu();
    virtual QelCustomizableOptionMenu* newMenu();

    // The window that made the package's two layers has taken them back (it is closing): the handler lets
    // go of them, and a later press builds a new package.
    void forgetPackage();

    // The list, made on first use.
    QelCustomizableOptionMenu* getMenu();
    // Called by the list's destructor.
    void menuDestroyed(QelCustomizableOptionMenu* menu);
    bool isMenuOpen() const { return isOpen; }
    const QelRect& getPackageRect() const { return packageRect; }
    const QelPoint& getAnchor() const { return anchor; }
    QelViewContainer* getMenuLayer() const { return menuLayer; }
    QelViewContainer* getCatcherLayer() const { return catcherLayer; }
    QelCustomizableOptionMenuMouseCatcher* getCatcher(int32_t index) const;

    QelPoint offset; // added to the placed package (the zoom menu sets it)
    int32_t placement = 1;

protected:
    // The editor window that made this control's container; null without one.
    QelMasterGraphicalEngine* engine() const;

    QelViewContainer* menuLayer = nullptr;
    QelCustomizableOptionMenu* menu = nullptr;
    QelViewContainer* catcherLayer = nullptr;
    QelCustomizableOptionMenuMouseCatcher* catchers[4] = {};
    bool isOpen = false;
    QelRect packageRect;
    QelPoint pressMousePosition;
    QelPoint anchor;
};
