// Kit text label: one line of 8-bit text in a font, colour and horizontal alignment, over a back colour.
#pragma once

#include "platform/guikit/Color.h"
#include "platform/guikit/Control.h"
#include "platform/guikit/DrawContext.h"

#include <string>

namespace Kelvorn::guikit {

class FontDesc;

// Text style bits of labels, text edits and option menus.
enum TextStyle : int32_t {
    kNoTextStyle = 8,        // the view draws no text of its own
    kNoDrawStyle = 16,       // the view draws no background of its own
    kLockedStyleBit = 128,   // a state bit that setStyle never changes
    kDoubleClickStyle = 256, // text edits: typing starts only on a double click
    kCheckStyle = 512,       // option menus: the pop-up marks the current entry
};

class TextLabel : public Control {
public:
    // The product's text fields hold 255 characters; longer texts are cut.
    static constexpr size_t kMaxTextLength = 255;

    TextLabel(const Rect& size, const char* text = nullptr, ControlListener* listener = nullptr, int32_t tag = -1);

    virtual void setText(const char* text);
    const std::string& getText() const { return text; }
    // Keeps a reference to the font; null is ignored.
    void setFont(FontDesc* font);
    FontDesc* getFont() const { return font; }
    void setFontColor(const Color& color);
    const Color& getFontColor() const { return fontColor; }
    void setBackColor(const Color& color);
    const Color& getBackColor() const { return backColor; }
    void setHoriAlign(HoriAlign align);
    HoriAlign getHoriAlign() const { return horiAlign; }
    void setStyle(int32_t style);
    int32_t getStyle() const { return style; }

    // Back colour (unless kNoDrawStyle), then the text (unless kNoTextStyle).
    void draw(DrawContext& context) override;

protected:
    ~TextLabel() override;
    // The text alone in the view rectangle, in the label's font, colour and alignment.
    void drawText(DrawContext& context, const std::string& shown);

private:
    std::string text;
    FontDesc* font = nullptr;
    Color fontColor{255, 255, 255, 255};
    Color backColor{0, 0, 0, 0};
    HoriAlign horiAlign = kCenterText;
    int32_t style = 0;
};

} // namespace Kelvorn::guikit
