// Page switch of the configuration menu: "Global settings" (0.0) and "Plugin information & settings" (1.0).
#pragma once

#include "presetbar/PresetBarTabSwitch.h"

class QelConfigMenuGroupSwitch : public PresetBarTabSwitch {
public:
    QelConfigMenuGroupSwitch(const QelRect& rect, int tag);

protected:
    // Two halves, 4 pixels in from the edges, 1 pixel apart.
    void placeTabs() override;
    QelColor barColour(int32_t tab) const override;
};
