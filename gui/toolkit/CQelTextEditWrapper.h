// Kit text edit hosting a QelTextEdit: typing, the commit into the control and the host edit around it.
#pragma once

#include "gui/engine/QelEngineTextEdit.h"
#include "gui/toolkit/CQelTextEdit2.h"

namespace Kelvorn {

class CQelTextEditWrapper : public CQelTextEdit2, public QelEngineTextEdit {
public:
    // Links both ways with the control, which it owns from now on.
    CQelTextEditWrapper(QelBaseControl* control, guikit::ControlListener* listener);

    // Redraws the whole frame, then the kit's own handling (focus on a left click).
    guikit::MouseResult onMouseDown(guikit::Point& where, const int32_t& buttons) override;
    // The kit's commit: text to the control, listener, the control's end of entry, whole-frame redraw.
    void notifyValueChanged() override;
    // Ends the host edit that takeFocus opened.
    void onFocusLost() override;

    void invalidate() override;
    void valueChanged() override;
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
    // Opens a host edit, then makes the field the frame's focus view: typing starts.
    void takeFocus() override;
    void releaseFocus() override {}
    void setFrameColor(const QelColor&) override {}
    void setTextInset(const QelPoint&) override {}
    void setStyle(int32_t style) override;

    bool hasOpenEdit() const { return editOpen; }

protected:
    ~CQelTextEditWrapper() override;

private:
    void invalidateFrame();

    bool editOpen = false;
};

} // namespace Kelvorn
