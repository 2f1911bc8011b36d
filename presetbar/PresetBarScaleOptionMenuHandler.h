// The zoom button's pop-up menu: its handler (an invisible button that owns the menu) and the menu's look.
#pragma once

#include "gui/controls/QelCustomControl.h"

class PresetBarScaleMenuButton;

// Provisional: opens nothing until the owner-drawn menu package is there.
class PresetBarScaleOptionMenuHandler : public QelCustomControl {
public:
    explicit PresetBarScaleOptionMenuHandler(const QelRect& rect) : QelCustomControl(rect, 146, nullptr, kQelKindCustom) {}

    virtual void openMenu() {}
    virtual void closeMenu() {}
    void addItem(const char*, int32_t) {}

    QelPoint offset;
    int32_t placement = 1;
    PresetBarScaleMenuButton* zoomButton = nullptr;
};
