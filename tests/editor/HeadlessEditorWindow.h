// A small editor window for tests and pictures: the product editor over a headless frame, with a controller
// stub that stores every edit and echoes it to the editor, as the real controller does.
#pragma once

#include "editor/QelVantorTavine_v2Editorr.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "platform/guikit/Control.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QelTickClock;

namespace Kelvorn {
class CQelViewContainer;
namespace guikit {
class Frame;
class HeadlessPlatformFrame;
} // namespace guikit
} // namespace Kelvorn

namespace vt_test {

class HeadlessEditorWindow : public QelMasterGraphicalEngine, public Kelvorn::guikit::ControlListener {
public:
    struct Edit {
        int32_t id;
        double value;
    };

    explicit HeadlessEditorWindow(const QelTickClock* clock = nullptr);
    ~HeadlessEditorWindow() override;
    HeadlessEditorWindow(const HeadlessEditorWindow&) = delete;
    HeadlessEditorWindow& operator=(const HeadlessEditorWindow&) = delete;

    // The controller's values of ids 0..37 become those of a factory preset (0..131); false for "Init".
    bool loadFactoryPreset(int32_t index, std::string* name = nullptr);
    // Opens the frame at the zoom, the editor's GUI, then pushes every id 0..114 as the window does
    // (pushValues false leaves the GUI as open made it).
    void open(double zoom = 1.0, bool pushValues = true);
    // Closes the editor's GUI, then the frame, which destroys every view in it.
    void close();
    bool isOpen() const { return frame != nullptr; }
    // Draws what changed and writes the frame as PNG.
    bool writePng(const std::string& path);

    QelVantorTavine_v2Editorr& editor() { return *productEditor; }
    Kelvorn::guikit::HeadlessPlatformFrame& platform() { return *headless; }
    Kelvorn::guikit::Frame& kitFrame() { return *frame; }
    Kelvorn::CQelViewContainer* content() const { return contentView; }

    // The controller stub: current values (ids 0..180), every edit and every begin and end of an edit.
    std::array<double, 181> values{};
    std::vector<Edit> edits;
    std::vector<std::string> editGestures;
    // What getMousePosition and getMouseButtons report (the window samples them each tick).
    QelPoint mousePosition{0, 0};
    int32_t mouseButtons = 0;
    int32_t editorWidth = 0, editorHeight = 0;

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
    void setPopupOpen(bool) override {}
    void invalidateFrame() override;
    void* getUserData() override { return nullptr; }
    QelBaseEditor* getEditor() override { return productEditor.get(); }

    void valueChanged(Kelvorn::guikit::Control* control) override;
    void controlBeginEdit(Kelvorn::guikit::Control* control) override;
    void controlEndEdit(Kelvorn::guikit::Control* control) override;

private:
    std::unique_ptr<QelVantorTavine_v2Editorr> productEditor;
    Kelvorn::guikit::Frame* frame = nullptr;
    Kelvorn::guikit::HeadlessPlatformFrame* headless = nullptr;
    Kelvorn::CQelViewContainer* contentView = nullptr;
};

} // namespace vt_test
