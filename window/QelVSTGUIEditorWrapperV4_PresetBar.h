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
    // The product editor's size, truncated to whole pixels.
    int32_t productWidth() const;
    int32_t productHeight() const;

    bool zoomResizing = false;

private:
    // The bar's containers: the window made them and deletes them when the frame closes (the bar only
    // forgets its pointers); a pop-up's view that is not shown then goes too.
    std::vector<std::unique_ptr<CQelViewContainerWrapper>> frameContainers;
};

} // namespace Kelvorn
