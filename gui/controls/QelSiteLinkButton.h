// Underlined text that opens the maker's web page when clicked; turns blue under the mouse.
#pragma once

#include "gui/controls/QelBaseControl.h"

class QelFont;

class QelSiteLinkButton : public QelBaseControl {
public:
    static constexpr size_t kTextSize = 256;

    QelSiteLinkButton(const QelRect& rect, int32_t tag);
    ~QelSiteLinkButton() override;

    // The font follows the editor's zoom.
    void setScale(double factor) override;
    void draw(QelDrawContext* context) override;
    // Opens the page; reports nothing.
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;

    // The colour while the mouse is not over the button.
    void setColor(const QelColor& color);

    const char* getText() const { return text; }
    QelFont* getFont() const { return font; }
    bool isHovered() const { return hover; }

protected:
    char text[kTextSize] = {};
    QelColor color{200, 200, 200, 255};
    QelColor hoverColor{54, 151, 207, 255};
    QelFont* font;
    QelFont* baseFont = nullptr;
    bool hover = false;
};
