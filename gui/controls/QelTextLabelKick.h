// Clickable text drawn by the control itself (About page texts): reports 1.0 on a left click.
#pragma once

#include "gui/controls/QelBaseControl.h"

class QelFont;

class QelTextLabelKick : public QelBaseControl {
public:
    static constexpr size_t kTextSize = 256;

    // alignment: 0 left, 1 centred, 2 right.
    QelTextLabelKick(const QelRect& rect, int32_t tag, int32_t alignment);
    ~QelTextLabelKick() override;

    // The font follows the editor's zoom.
    void setScale(double factor) override;
    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;

    // Keeps at most 255 characters; an unchanged text does not redraw.
    void setText(const char* text);
    void setColor(const QelColor& color);
    // Null is ignored (the control still redraws).
    void setFont(QelFont* font);

    const char* getText() const { return text; }
    const QelColor& getFontColor() const { return fontColor; }
    QelFont* getFont() const { return font; }
    int32_t getAlignment() const { return alignment; }

protected:
    char text[kTextSize] = {};
    QelColor fontColor{255, 255, 255, 255};
    QelFont* font;
    int32_t alignment;
    QelFont* baseFont = nullptr;
};
