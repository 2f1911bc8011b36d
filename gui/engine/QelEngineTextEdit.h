// The engine side of a text label or a text edit.
#pragma once

#include "gui/engine/QelEngineView.h"
#include "gui/engine/QelPoint.h"

class QelFont;

class QelEngineTextEdit : public QelEngineView {
public:
    virtual void setText(const char* text) = 0;
    // A null font is ignored; the view keeps a reference to the new font and releases the old one.
    virtual void setFont(QelFont* font) = 0;
    virtual void setFontColor(const QelColor& color) = 0;
    virtual void takeFocus() = 0;
    virtual void releaseFocus() = 0;
    virtual void setFrameColor(const QelColor& color) = 0;
    virtual void setTextInset(const QelPoint& inset) = 0;
    // The kit's text style bits; bit 7 (128) keeps its previous state.
    virtual void setStyle(int32_t style) = 0;
};
