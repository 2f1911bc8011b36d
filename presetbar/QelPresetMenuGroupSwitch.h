// The browser's tree tabs: "Application" (0.0), "Designer" (0.5) and "My presets" (1.0).
#pragma once

#include "presetbar/PresetBarTabSwitch.h"

class QelPresetMenuGroupSwitch : public PresetBarTabSwitch {
public:
    QelPresetMenuGroupSwitch(const QelRect& rect, int32_t tag);

    // Also a separator between the two tabs that are not selected.
    void draw(QelDrawContext* context) override;

protected:
    // Three thirds, 4 pixels in from the edges, 1 pixel apart.
    void placeTabs() override;
    // Green under My presets, blue otherwise.
    QelColor barColour(int32_t tab) const override;
};
