// Kit text label hosting a QelTextLabel: the engine's text-edit side of a label.
#pragma once

#include "gui/engine/QelEngineTextEdit.h"
#include "gui/toolkit/CQelTextLabel.h"

namespace Kelvorn {

class CQelTextLabelWrapper : public CQelTextLabel, public QelEngineTextEdit {
public:
    // Links both ways with the control, which it owns from now on. No listener, tag -1.
    explicit CQelTextLabelWrapper(QelBaseControl* control);

    void invalidate() override;
    void valueChanged() override {}
    void setTooltip(const char* text) override;
    void setBackColor(const QelColor& color) override;
    void setValue(double value) override;
    void setViewSize(const QelRect& rect) override;
    bool isAttached() override;
    QelOffscreenContext* createOffscreenContext(double, double) override { return nullptr; }
    void setTag(int32_t tag) override;
    int32_t getTag() override;

    void setText(const char* text) override;
    void setFont(QelFont* font) override;
    void setFontColor(const QelColor& color) override;
    void takeFocus() override {}
    void releaseFocus() override {}
    void setFrameColor(const QelColor&) override {}
    void setTextInset(const QelPoint&) override {}
    void setStyle(int32_t style) override;

protected:
    ~CQelTextLabelWrapper() override;
};

} // namespace Kelvorn
