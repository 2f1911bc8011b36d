// A small editor window for tests and pictures: the window's first layer with the product editor, headless,
// and a controller stub that stores every edit and echoes it to the editor, as the real controller does.
#pragma once

#include "editor/QelVantorTavine_v2Editorr.h"
#include "window/QelVSTGUIEditorWrapperV1.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QelTickClock;

namespace Kelvorn::guikit {
class Frame;
class HeadlessPlatformFrame;
} // namespace Kelvorn::guikit

namespace vt_test {

class HeadlessEditorWindow : public Kelvorn::QelVSTGUIEditorWrapperV1 {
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
    using QelVSTGUIEditorWrapperV1::open;
    // close() is the window's: the editor's GUI, then the frame, which destroys every view in it.
    bool isOpen() const { return getFrame() != nullptr; }
    // Draws what changed and writes the frame as PNG.
    bool writePng(const std::string& path);

    QelVantorTavine_v2Editorr& editor() { return *static_cast<QelVantorTavine_v2Editorr*>(productEditor); }
    Kelvorn::guikit::HeadlessPlatformFrame& platform() { return *getHeadlessPlatform(); }
    Kelvorn::guikit::Frame& kitFrame() { return *getFrame(); }
    Kelvorn::guikit::ViewContainer* content() const { return getContent(); }

    // The controller stub: current values (ids 0..180), every edit and every begin and end of an edit.
    std::array<double, 181> values{};
    std::vector<Edit> edits;
    std::vector<std::string> editGestures;
    // What getMousePosition and getMouseButtons report: the test sets them in place of the idle's poll
    // (the position starts at the product area's corner).
    using QelVSTGUIEditorWrapperV1::mousePosition;
    int32_t mouseButtons = 0;
    // The last size the product editor asked for.
    int32_t editorWidth = 0, editorHeight = 0;

    int32_t* getMouseButtons(int32_t* buttons) override;
    void performParameterEdit(int32_t id, double value) override;
    void setEditorSize(int32_t width, int32_t height) override;

    void controlBeginEdit(Kelvorn::guikit::Control* control) override;
    void controlEndEdit(Kelvorn::guikit::Control* control) override;
};

} // namespace vt_test
