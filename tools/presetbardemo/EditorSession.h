// The bundle's editor as a host shows it, headless: the controller binding, the VST 3 editor window with the
// product editor and the preset strip, a plug frame and run loop on a driven clock.
#pragma once

#include "tools/host/PlugFrameHost.h"

#include <string>

class QelPresetBarEditor;
class QelPresetManager;

namespace Kelvorn {
class QelVST3ControllerWrapper;
class QelVST3EditorWrapper;
namespace guikit {
class HeadlessPlatformFrame;
}

namespace presetbardemo {

class EditorSession {
public:
    // false from ok() when the controller or the window could not be made. zoom: the stored zoom the
    // window opens at, as after a user chose it in an earlier session (0.7 to 4.0).
    explicit EditorSession(double zoom = 1.0);
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    bool ok() const { return opened; }
    // Editor ticks of 30 ms.
    void tick(int count = 1);
    // A left click (or the given buttons) at a point of the product area (y negative inside the strip).
    void click(double x, double y, int32_t buttons = 2);
    void moveTo(double x, double y);
    // A user's edit through the window, as a control would send it.
    void edit(int32_t id, double value);
    bool writePng(const std::string& path);

    QelPresetBarEditor& bar() const;
    QelVST3ControllerWrapper* getController() const { return controller; }
    QelPresetManager* manager() const;
    guikit::HeadlessPlatformFrame* platform() const;

private:
    double windowX(double x) const;
    double windowY(double y) const;

    Host::PlugFrameHost host;
    QelVST3ControllerWrapper* controller = nullptr;
    QelVST3EditorWrapper* view = nullptr;
    bool opened = false;
};

} // namespace presetbardemo
} // namespace Kelvorn
