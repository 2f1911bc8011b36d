// The strip's zoom button: shows the zoom in percent; wheel, Ctrl/Alt/double click and its pop-up menu change it.
#pragma once

#include "presetbar/PresetBarLabelButton.h"

class PresetBarScaleOptionMenuHandler;

class PresetBarScaleMenuButton : public PresetBarMenuButton {
public:
    explicit PresetBarScaleMenuButton(const QelRect& rect);

    void draw(QelDrawContext* context) override;
    // Ctrl, Alt or a double click: 100 % (not handled, so no drag follows); otherwise the menu opens or closes.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    // One notch: 5 % (1 % with Shift).
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    // zoom = z, the text its rounded percentage, changed cleared.
    void setZoomText(double z);

    double zoom = 1.0;
    // Set when this control itself produced a new zoom; the strip applies tag 146 only then.
    bool changed = false;
    PresetBarScaleOptionMenuHandler* menuHandler = nullptr;
};

// The "%d%%" text of a zoom factor, rounded to whole percent.
void formatZoomPercent(double zoom, char* out, size_t outSize);
