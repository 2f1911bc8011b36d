// Invisible button beside an open owner-drawn list: a click on it goes to the list (and closes it).
#pragma once

#include "gui/controls/QelKickButton.h"

class QelCustomizableOptionMenu;

class QelCustomizableOptionMenuMouseCatcher : public QelKickButton {
public:
    QelCustomizableOptionMenuMouseCatcher(const QelRect& rect, int32_t tag);

    // Passes the press on to the list, converted from the catchers' layer into the list's coordinates.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;

    QelCustomizableOptionMenu* menu = nullptr;
};
