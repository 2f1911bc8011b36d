// The browser's designer photo: the chosen designer's picture (or initials); a click opens their web page.
#pragma once

#include "gui/controls/QelCustomControl.h"

class QelDesignerLogo : public QelCustomControl {
public:
    // The strip and the browser redraw their controls from outside.
    using QelBaseControl::redraw;

    static constexpr int32_t kLinkSize = 64;
    static constexpr double kPhotoSize = 120.0;

    QelDesignerLogo(const QelRect& rect, int32_t tag);

    void setViewSize(const QelRect& rect) override;
    void draw(QelDrawContext* context) override;
    // Outside the photo: clickedOutside and a report (the browser closes). Left click on the photo: the link.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;

    bool clickedOutside = false;
    bool hover = false;
    // Row of the designer table, -1 none.
    int32_t designer = -1;
    QelRect photoRect;
    char link[kLinkSize] = {};

private:
    void placePhoto();
};

// Up to three initials, each followed by "." ("Ansel Brightwater" -> "A.B."); empty for an empty name.
void makeDesignerInitials(const char* name, char* out, size_t outSize);
