// Text buttons of the preset strip ("Save", "Copy", "Paste") and the middle class of the zoom button.
#pragma once

#include "gui/controls/PresetBarBasicControl.h"

class QelFont;

class PresetBarLabelButton : public PresetBarBasicControl {
public:
    static constexpr int32_t kTextSize = 32;

    PresetBarLabelButton(const QelRect& rect, int tag);

    void draw(QelDrawContext* context) override;
    // Left button: the value toggles and the button flashes.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;

    // Bounded copy (31 characters kept); null empties the text.
    void setText(const char* newText);

    char text[kTextSize] = {};
    QelFont* font = nullptr;
};

// The strip's buttons that open a pop-up menu.
class PresetBarMenuButton : public PresetBarLabelButton {
public:
    using PresetBarLabelButton::PresetBarLabelButton;
};
