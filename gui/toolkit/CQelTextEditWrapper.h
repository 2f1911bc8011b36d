// Kit text edit hosting a QelTextEdit: typing, the commit into the control and the host edit around it.
#pragma once

#include "gui/toolkit/CQelTextEdit2.h"
#include "gui/toolkit/CQelTextViewBridge.h"

namespace Kelvorn {

class CQelTextEditWrapper : public CQelTextViewBridge<CQelTextEdit2> {
public:
    // Links both ways with the control, which it owns from now on.
    CQelTextEditWrapper(QelBaseControl* control, guikit::ControlListener* listener);

    // Redraws the whole frame, then the kit's own handling (focus on a left click).
    guikit::MouseResult onMouseDown(guikit::Point& where, const int32_t& buttons) override;
    // The kit's commit: text to the control, listener, the control's end of entry, whole-frame redraw.
    void notifyValueChanged() override;
    // Ends the host edit that takeFocus opened.
    void onFocusLost() override;

    void valueChanged() override;
    // Opens a host edit, then makes the field the frame's focus view: typing starts.
    void takeFocus() override;

    bool hasOpenEdit() const { return editOpen; }

protected:
    ~CQelTextEditWrapper() override = default;

private:
    void invalidateFrame();

    bool editOpen = false;
};

} // namespace Kelvorn
