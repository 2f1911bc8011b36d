// The editor window's kit frame: records the mouse state for the idle poll and applies the zoom.
#pragma once

#include "platform/guikit/Frame.h"

namespace Kelvorn {

class QelVSTGUIEditorWrapperV1;

class QelFrame : public guikit::Frame {
public:
    QelFrame(const guikit::Rect& size, QelVSTGUIEditorWrapperV1* editor) : guikit::Frame(size), editor(editor) {}

    guikit::MouseResult onMouseDown(guikit::Point& where, const int32_t& buttons) override;
    guikit::MouseResult onMouseUp(guikit::Point& where, const int32_t& buttons) override;
    guikit::MouseResult onMouseMoved(guikit::Point& where, const int32_t& buttons) override;
    // The pointer left the window: a press in progress keeps its view until the button is released
    // (X11 goes on reporting the moves and the release to us), so a drag outside ends its edit.
    guikit::MouseResult onMouseExited(guikit::Point& where, const int32_t& buttons) override;

    // s <= 0.01 counts as 1.0, otherwise 0.7 .. 4.0; false (nothing changed) for 0.
    bool setZoom(double zoom) override;

    bool isMouseInside() const { return mouseInside; }
    int32_t getRecordedButtons() const { return buttons; }
    QelVSTGUIEditorWrapperV1* getEditor() const { return editor; }

protected:
    ~QelFrame() override = default;

private:
    QelVSTGUIEditorWrapperV1* editor;
    bool mouseInside = false;
    int32_t buttons = 0;
};

} // namespace Kelvorn
