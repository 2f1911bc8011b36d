// Click catcher around an open owner-drawn list.
#include "gui/controls/QelCustomizableOptionMenuMouseCatcher.h"

#include "gui/controls/QelCustomizableOptionMenu.h"
#include "gui/controls/QelCustomizableOptionMenuPackageHandler.h"

QelCustomizableOptionMenuMouseCatcher::QelCustomizableOptionMenuMouseCatcher(const QelRect& rect, int32_t tag)
    : QelKickButton(rect, tag, nullptr)
{}

int32_t QelCustomizableOptionMenuMouseCatcher::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    if (menu == nullptr)
        return kQelMouseHandled;
    // The catcher lies in the package's outer layer; the list's layer starts at the package's corner.
    QelPoint inList = where;
    if (menu->packageHandler != nullptr) {
        const QelRect& package = menu->packageHandler->getPackageRect();
        inList = QelPoint(where.x - package.left, where.y - package.top);
    }
    menu->onMouseDown(inList, buttons);
    return kQelMouseHandled;
}
