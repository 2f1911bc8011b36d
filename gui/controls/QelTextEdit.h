// Text edit control: a one-line field the user types into, shown by a kit text edit.
#pragma once

#include "gui/controls/QelBaseControl.h"

class QelFont;

class QelTextEdit : public QelBaseControl {
public:
    static constexpr size_t kTextSize = 256;

    // alignment: 0 left, 1 centred, 2 right.
    QelTextEdit(const QelRect& rect, int32_t tag, int32_t alignment);
    ~QelTextEdit() override;

    // Passed to the view only; the control keeps its constructed tag.
    void setTag(int32_t tag) override;
    // Does nothing: the view calls it after each completed entry.
    void endEdit() override {}
    void setScale(double factor) override;

    // Keeps at most 255 characters; the text before becomes the previous text.
    void setText(const char* text);
    // Shows the previous text again.
    void restoreText();
    void setFontColor(const QelColor& color);
    // Null is ignored.
    void setFont(QelFont* font);
    void setFrameColor(const QelColor& color);
    void setStyle(int32_t style);

    const char* getText() const { return text; }
    const char* getPreviousText() const { return previousText; }
    const QelColor& getFontColor() const { return fontColor; }
    QelFont* getFont() const { return font; }
    int32_t getAlignment() const { return alignment; }
    int32_t getStyle() const { return style; }
    QelPoint textInset;

protected:
    int32_t style = 0;
    char text[kTextSize] = {};
    QelColor fontColor{255, 255, 255, 255};
    QelFont* font;
    int32_t alignment;
    QelColor* frameColor = nullptr;
    char previousText[kTextSize] = {};
    QelFont* baseFont = nullptr;
    bool settingText = false;
};
