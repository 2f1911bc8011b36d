// Configuration-menu row with a caption and a push button (the user manual's "Open").
#pragma once

#include "gui/controls/PresetBarBasicControl.h"

class QelConfigMenuKickButton : public PresetBarBasicControl {
public:
    static constexpr int32_t kTextSize = 64;

    QelConfigMenuKickButton(const QelRect& rect, int tag);

    void setViewSize(const QelRect& rect) override;
    void draw(QelDrawContext* context) override;
    // Left button: reports 1.0 when the press lies on the button, else sets 0.0 without a report.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;

    // Bounded copies (63 characters kept); null empties the text.
    void setTexts(const char* newCaption, const char* newText);

    char caption[kTextSize] = {};
    char text[kTextSize] = {};
    QelRect captionRect, buttonRect;
};

// The version row: the caption and the version text, no hover look; its button half closes the menu.
class QelConfigPluginInfoText : public QelConfigMenuKickButton {
public:
    using QelConfigMenuKickButton::QelConfigMenuKickButton;

    void draw(QelDrawContext* context) override;
};

// Invisible area below the rows: a left click flashes and reports (the strip closes the menu).
class QelConfigMenuExitButton : public PresetBarBasicControl {
public:
    using PresetBarBasicControl::PresetBarBasicControl;
};
