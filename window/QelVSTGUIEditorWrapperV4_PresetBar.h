// Third editor-window layer: the preset bar in the 52-pixel strip, zoom, real resizing, frame-level
// containers, the file dialogs and mouse coordinates measured from the top of the product area.
#pragma once

#include "presetbar/QelPresetBarEditor.h"
#include "window/QelVSTGUIEditorWrapperV2.h"

#include <memory>
#include <vector>

namespace Kelvorn {

class CQelViewContainerWrapper;

class QelVSTGUIEditorWrapperV4_PresetBar : public QelVSTGUIEditorWrapperV2, public QelPresetBarEditor {
public:
    explicit QelVSTGUIEditorWrapperV4_PresetBar(Steinberg::Vst::EditController* controller,
                                                Backend backend = Backend::X11);
    ~QelVSTGUIEditorWrapperV4_PresetBar() override;

    // QelPresetBarEditor
    void setHintsState(bool on) override;
    bool openFileDialog(const char* title, const char* folder, const char* extension, const char* description,
                        char* result) override;
    bool saveFileDialog(const char* title, const char* folder, const char* defaultName, const char* description,
                        const char* extension, char* result) override;
    void setZoom(double factor) override;
    QelViewContainer* createFrameViewContainer(const QelRect& rect) override;

    // Engine operations this layer replaces.
    void addViewContainer(QelViewContainer* container) override;
    void removeViewContainer(QelViewContainer* container) override;
    QelPoint* getMousePosition(QelPoint* where) override;
    void setEditorSize(int32_t width, int32_t height) override;
    void idle() override;
    void parameterChanged(int32_t id, double value) override;
    void setPresetManager(QelPresetManager* manager) override;
    double getZoom() override { return scale; }

    bool open(void* parent, const char* platformType) override;
    void close() override;
    void valueChanged(guikit::Control* control) override;

    QelPresetBarEditor& getPresetBar() { return *this; }

protected:
    // A state of the window that a resize asks the host for; the window takes it when the host grants its
    // size, and keeps the one it has when the host refuses.
    struct WindowTarget {
        int32_t width = 0; // window pixels
        int32_t height = 0;
        bool zoomed = false; // a zoom (zoom, scale) or, when false, a new product size
        double zoom = 1.0;
        double scale = 1.0;
        int32_t productWidth = 0; // unscaled pixels
        int32_t productHeight = 0;
    };

    // The product editor's size, truncated to whole pixels.
    int32_t productWidth() const;
    int32_t productHeight() const;
    // The window at a zoom factor: its size and the scale that follows its truncated height.
    WindowTarget zoomTarget(double factor) const;
    // Takes the target at once when the view already has its size (the host's window has it), otherwise
    // asks the host; true when the window has it afterwards.
    bool resizeWindow(const WindowTarget& target);
    void takeTarget(const WindowTarget& target);
    void sizeGranted(const Steinberg::ViewRect& size) override;

    bool zoomResizing = false;

private:
    // At close: the zoom menu's package, which the window made for the bar's menu handler.
    void releaseZoomMenuPackage();

    // setZoom's request while zoomResizing is set, and the request the host has not answered yet.
    WindowTarget zoomRequest;
    WindowTarget asked;
    bool awaitingGrant = false;
    // The bar's containers: the window made them and deletes them when the frame closes (the bar only
    // forgets its pointers); a pop-up's view that is not shown then goes too.
    std::vector<std::unique_ptr<CQelViewContainerWrapper>> frameContainers;
};

} // namespace Kelvorn
