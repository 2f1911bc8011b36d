// The strip's configuration button: three horizontal lines, lit while the menu is open (value 1.0).
#pragma once

#include "gui/controls/PresetBarBasicControl.h"

class PresetBarConfigMenuButton : public PresetBarBasicControl {
public:
    using PresetBarBasicControl::PresetBarBasicControl;

    void draw(QelDrawContext* context) override;
};
