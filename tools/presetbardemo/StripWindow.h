// A small editor window for the preset strip alone: a headless kit frame, the strip above a product area
// showing the main panel's artwork, a preset manager, and a controller stub that records every edit.
#pragma once

#include "gui/engine/QelNullGraphicalEngine.h"
#include "parameters/QelMasterController.h"
#include "platform/guikit/Control.h"
#include "presetbar/QelPresetBarEditor.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QelPresetManager;
namespace Kelvorn {
class TickClock;
class CQelViewContainerWrapper;
namespace guikit {
class Frame;
class HeadlessPlatformFrame;
} // namespace guikit
} // namespace Kelvorn

namespace Kelvorn::presetbardemo {

// Stands in for the editor window and the controller binding: parameter edits come back at once to the
// manager (ids stored in presets) and to the strip, as the binding's echo does. UI thread only.
class StripWindow final : public QelNullGraphicalEngine,
                          public QelPresetBarEditor,
                          public QelMasterController,
                          public guikit::ControlListener {
public:
    // The product area's size, unscaled pixels (the real editor's).
    static constexpr int kProductWidth = 1192;
    static constexpr int kProductHeight = 253;

    // clock: the preset manager's undo clock (the system's when null).
    explicit StripWindow(const TickClock* clock = nullptr);
    ~StripWindow() override;
    StripWindow(const StripWindow&) = delete;
    StripWindow& operator=(const StripWindow&) = delete;

    // One editor tick: the strip's idle, then the frame's redraw.
    void tick();
    // Window pixel of a point in product-area coordinates (y negative inside the strip).
    double windowX(double x) const;
    double windowY(double y) const;
    bool writePng(const std::string& path) const;

    guikit::Frame* getFrame() const { return frame; }
    guikit::HeadlessPlatformFrame* getPlatform() const { return platform; }
    QelPresetManager* getManager() const { return presetManager.get(); }

    // Recorded traffic.
    std::vector<std::pair<int32_t, double>> edits;       // editParameter from the manager
    std::vector<std::pair<int32_t, double>> engineEdits; // performParameterEdit from the strip
    std::vector<bool> hintsStates;
    struct SaveRequest {
        std::string title, folder, defaultName, description, extension;
    };
    std::vector<SaveRequest> saveRequests;
    // What the save dialog answers: a path, or nothing (cancelled).
    std::optional<std::string> saveAnswer;

    // QelPresetBarEditor
    void setHintsState(bool on) override { hintsStates.push_back(on); }
    bool openFileDialog(const char*, const char*, const char*, const char*, char*) override { return false; }
    bool saveFileDialog(const char* title, const char* folder, const char* defaultName, const char* description,
                        const char* extension, char* result) override;
    void setZoom(double factor) override;
    QelViewContainer* createFrameViewContainer(const QelRect& rect) override;

    // QelMasterGraphicalEngine: what the strip uses; the rest is the null engine's.
    void addViewContainer(QelViewContainer* container) override;
    void removeViewContainer(QelViewContainer* container) override;
    QelViewContainer* createViewContainer(const QelRect& rect) override;
    bool containsViewContainer(QelViewContainer* container) override;
    QelPoint* getMousePosition(QelPoint* where) override;
    int32_t* getMouseButtons(int32_t* buttons) override;
    void performParameterEdit(int32_t id, double value) override;
    void setPopupOpen(bool open) override { popupOpen = open; }
    void invalidateFrame() override;

    // QelMasterController
    void editParameter(int32_t id, double value) override;
    void writeGlobalSetting(int32_t, double) override {}
    void readGlobalSetting(int32_t, double*) override {}
    QelPresetManager* getPresetManager() override { return presetManager.get(); }
    QelBaseParametersController* getParametersController() override { return nullptr; }

    // guikit::ControlListener: every control's change goes to the strip.
    void valueChanged(guikit::Control* control) override;

    bool popupOpen = false;

private:
    guikit::Frame* frame = nullptr;
    guikit::HeadlessPlatformFrame* platform = nullptr;
    std::unique_ptr<QelPresetManager> presetManager;
    std::vector<std::unique_ptr<CQelViewContainerWrapper>> containers;
    CQelViewContainerWrapper* content = nullptr;
};

} // namespace Kelvorn::presetbardemo
