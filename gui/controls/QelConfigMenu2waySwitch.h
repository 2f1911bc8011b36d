// Two-item switch of the configuration menu and the About page: a caption and two choices.
#pragma once

#include "gui/controls/PresetBarBasicControl.h"

// Value 0.0 (first item) or 1.0 (second item); reports on a click into either item.
class QelConfigMenu2waySwitch : public PresetBarBasicControl {
public:
    static constexpr int32_t kTextSize = 64;

    QelConfigMenu2waySwitch(const QelRect& rect, int tag);

    void setViewSize(const QelRect& rect) override;
    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;

    // Bounded copies (63 characters kept); null leaves the text empty.
    void setCaption(const char* text);
    void setItemTexts(const char* first, const char* second);

    char caption[kTextSize] = {};
    char itemText[2][kTextSize] = {};
    QelRect captionRect, buttonRect;
    QelRect itemRect[2];
    // 0 none, 1 first item, 2 second item; -1 until the mouse has moved over the control.
    int32_t hoverItem = -1;

private:
    void placeRects();
};
