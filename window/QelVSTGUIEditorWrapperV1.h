// First editor-window layer: the engine interface on our VST 3 editor view, the product editor, the frame
// and content container, the control listener, and the idle (mouse poll, hints, tooltips, full redraw).
#pragma once

#include "gui/engine/QelMasterGraphicalEngine.h"
#include "platform/guikit/Control.h"
#include "platform/vst3/VSTGUIEditor.h"

class QelPresetManager;

namespace Kelvorn {

namespace guikit {
class ViewContainer;
class View;
} // namespace guikit

class QelFrame;

class QelVSTGUIEditorWrapperV1 : public QelMasterGraphicalEngine, public VSTGUIEditor, public guikit::ControlListener {
public:
    static constexpr int32_t kTooltipDelayTicks = 16; // 480 ms at 30 ms a tick
    static constexpr int32_t kRedrawTicks = 100;      // the whole window redraws every 101 ticks

    // Creates the product editor with this window as its engine; `backend` chooses the frame's home.
    explicit QelVSTGUIEditorWrapperV1(Steinberg::Vst::EditController* controller, Backend backend = Backend::X11);
    ~QelVSTGUIEditorWrapperV1() override;

    // QelMasterGraphicalEngine
    void setBackgroundBitmap(QelBitmap* bitmap) override;
    void setBackgroundBitmapId(int32_t resourceId) override;
    void addViewContainer(QelViewContainer* container) override;
    void removeViewContainer(QelViewContainer* container) override;
    QelViewContainer* createViewContainer(const QelRect& rect) override;
    bool containsViewContainer(QelViewContainer* container) override;
    QelBitmap* createBitmap(int32_t resourceId, int32_t source) override;
    QelPoint* getMousePosition(QelPoint* where) override;
    int32_t* getMouseButtons(int32_t* buttons) override;
    void performParameterEdit(int32_t id, double value) override;
    void setEditorSize(int32_t width, int32_t height) override;
    void setPopupOpen(bool open) override;
    void invalidateFrame() override;
    void* getUserData() override { return userData; }
    QelBaseEditor* getEditor() override { return productEditor; }

    // The window's own operations, after the interface's.
    virtual void idle();
    virtual void parameterChanged(int32_t id, double value);
    virtual void setPresetManager(QelPresetManager* manager);
    virtual void setUserData(void* data) { userData = data; }
    virtual double getZoom() { return 1.0; }

    // VSTGUIEditor
    bool open(void* parent, const char* platformType) override;
    void close() override;

    // Control listener
    void valueChanged(guikit::Control* control) override;

    // State the tests and tools read.
    QelFrame* getQelFrame() const;
    guikit::ViewContainer* getContent() const { return content; }
    bool isPopupOpen() const { return popupOpen; }
    double getMouseScale() const { return mouseScale; }
    int32_t getHintsState() const { return hintsState; }

protected:
    // Opens the frame of rectangle `frameRect` with the content container at `contentRect`.
    bool openFrame(void* parent, const QelRect& frameRect, const QelRect& contentRect);
    // The mouse poll, hints broadcast and tooltip steps of the idle.
    void pollMouse();
    void updateTooltip();

    bool mouseInFrame = false;
    void* nativeWindow = nullptr;
    QelBaseEditor* productEditor = nullptr;
    QelPoint mousePosition{-1.0, -1.0};
    QelPoint lastMousePosition{-1.0, -1.0};
    int32_t buttonState = 0;
    double mouseScale = 1.0;
    bool tooltipShown = false;
    int32_t stillTicks = 0;
    int32_t tooltipDelay = kTooltipDelayTicks;
    guikit::View* hoverView = nullptr; // compared only, never dereferenced
    int32_t hintsState = 1;
    QelRect editorRect;
    guikit::ViewContainer* content = nullptr;
    bool popupOpen = false;
    QelRect pendingSize;
    void* userData = nullptr;
    int32_t redrawCountdown = kRedrawTicks;
};

} // namespace Kelvorn
