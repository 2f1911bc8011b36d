// The preset name field of the strip: the (shortened) name, a modified colour and the browser arrow.
#pragma once

#include "gui/controls/PresetBarBasicControl.h"

class PresetBarNameControl : public PresetBarBasicControl {
public:
    static constexpr int32_t kTextSize = 32;
    static constexpr int32_t kMarkPoints = 4;

    PresetBarNameControl(const QelRect& rect, int tag);

    void setViewSize(const QelRect& rect) override;
    // Fits (and so shortens) the stored text to the text area before drawing it.
    void draw(QelDrawContext* context) override;
    // Left button toggles (browser open 1.0 / closed 0.0); other buttons are not handled.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;

    // Bounded copy (31 characters kept); null empties the text.
    void setText(const char* newText);

    char text[kTextSize] = "Default";
    bool modified = false;
    QelRect textArea;
    QelPoint downMark[kMarkPoints];
    QelPoint upMark[kMarkPoints];

private:
    void placeGeometry();
};
