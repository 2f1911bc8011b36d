// The browser's information line: factory presets are built in; user presets get a button that opens
// the user preset folder, with the file's path as tooltip.
#pragma once

#include "gui/controls/QelCustomControl.h"

#include <string>

class QelPresetMenuBottomTextInfo : public QelCustomControl {
public:
    // The strip and the browser redraw their controls from outside.
    using QelBaseControl::redraw;

    static constexpr int32_t kTextSize = 64;

    QelPresetMenuBottomTextInfo(const QelRect& rect, int32_t tag);

    void setViewSize(const QelRect& rect) override;
    void draw(QelDrawContext* context) override;
    // Left button only (others not handled); in My presets it opens the user preset folder.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;

    // Stores the tree, then composes the texts, places the button and redraws.
    void setTree(int32_t newTree);
    // Composes the texts and the tooltip, places the button and redraws (after folder or entry changed).
    void update();

    char text[kTextSize] = {};
    // The whole path, however long; the tooltip shows its first 511 characters.
    std::string tooltipText;
    int32_t tree = 0;
    int32_t folder = 0;
    int32_t entry = -1;
    QelRect buttonRect;
    bool hover = false;

private:
    void compose();
    void placeButton();
};
