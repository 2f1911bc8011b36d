// Text label control: text, font, font colour and alignment, shown by a kit text label.
#pragma once

#include "gui/controls/QelBaseControl.h"

class QelFont;
class QelEngineView;

class QelTextLabel : public QelBaseControl {
public:
    static constexpr size_t kTextSize = 256;

    QelTextLabel(const QelRect& rect, int32_t tag);
    ~QelTextLabel() override;

    void setScale(double factor) override;
    // Keeps at most 255 characters.
    void setText(const char* text);
    void setFontColor(const QelColor& color);
    // Null is ignored; the label keeps one reference to its font and passes it to its view.
    void setFont(QelFont* font);

    const char* getText() const { return text; }
    const QelColor& getFontColor() const { return fontColor; }
    QelFont* getFont() const { return font; }
    int32_t getAlignment() const { return alignment; }
    void setAlignment(int32_t newAlignment) { alignment = newAlignment; }

protected:
    char text[kTextSize] = {};
    QelColor fontColor{255, 255, 255, 255};
    QelFont* font;
    int32_t alignment = 1;
    QelFont* baseFont = nullptr;
};

// Copies at most size - 1 characters and always terminates; null gives an empty text.
void qelCopyText(char* destination, size_t size, const char* text);

// A new font with one reference (the caller's, given back with forget).
QelFont* qelCreateFont(const char* name, double size, int32_t style);

// A text control's new font: null is ignored; the control keeps one reference to it and passes it to its
// text view if any.
void qelReplaceTextFont(QelFont*& font, QelFont* newFont, QelEngineView* view);

// The zoom of a text control's font: the first call takes font as baseFont (with a reference of its own,
// which the control's destructor gives back); then font becomes a new
// font of baseFont's name at baseFont's size times factor (style 0), passed on to the text view if any.
// Without a named base font nothing changes.
void qelRescaleTextFont(QelFont*& font, QelFont*& baseFont, double factor, QelEngineView* view);
