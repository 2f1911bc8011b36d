// Our host's editor session: a bundle's processor and controller, the controller's editor view opened
// through IPlugView inside a parent X11 window of ours, our run loop, silent audio, XTest input, captures.
#pragma once

#include "tools/host/ControllerHost.h"
#include "tools/host/PlugFrameHost.h"
#include "tools/host/PluginModule.h"
#include "tools/host/ProcessorHost.h"

#include <memory>
#include <string>

typedef struct _XDisplay Display;

namespace Kelvorn::Host {

class EditorHostSession {
public:
    EditorHostSession() = default;
    ~EditorHostSession();
    EditorHostSession(const EditorHostSession&) = delete;
    EditorHostSession& operator=(const EditorHostSession&) = delete;

    // Loads the bundle, starts processor and controller, opens the display and the parent window.
    bool start(const std::string& bundlePath, const std::string& title, std::string& error);
    // createView("editor"), setFrame, attached in the parent window; the parent takes the view's size.
    bool openEditor(std::string& error);
    // removed, setFrame(null), release, as hosts close an editor.
    void closeEditor();
    bool isEditorOpen() const { return view != nullptr; }
    // How the host answers the view's resize requests (zoom); synchronous unless set.
    void setResizeAnswer(PlugFrameHost::ResizeAnswer answer) { frameHost.resizeAnswer = answer; }
    Steinberg::IPlugView* getView() const { return view; }

    // Real time: the run loop, the host's own X events and a silent audio block every 30 ms.
    void run(int milliseconds);
    // The user closed the parent window (its window manager's close button).
    bool closeRequested() const { return closeAsked; }

    // XTest input in parent-window pixels.
    void moveTo(int x, int y);
    void press(int button);
    void release(int button);
    void click(int x, int y);
    void wheel(int x, int y, bool up);

    // The parent window's pixels (the editor and what lies on it, such as a tooltip) as a PNG.
    bool capture(const std::string& path);
    int parentWidth() const { return width; }
    int parentHeight() const { return height; }
    unsigned long parentWindow() const { return parent; }
    Display* display() const { return x; }
    ControllerHost& controllerHost() { return *controller; }
    // Every edit the controller sent the host since the last clear (the audio pump moves them on).
    const std::vector<ControllerHost::Edit>& editLog() const { return edits; }
    void clearEditLog() { edits.clear(); }

private:
    void pumpHostEvents();
    void pumpAudio();

    std::unique_ptr<PluginModule> module;
    std::unique_ptr<ProcessorHost> processor;
    std::unique_ptr<ControllerHost> controller;
    PlugFrameHost frameHost;
    Steinberg::IPlugView* view = nullptr;
    Display* x = nullptr;
    unsigned long parent = 0;
    unsigned long deleteAtom = 0;
    int width = 1;
    int height = 1;
    std::vector<ControllerHost::Edit> edits;
    bool closeAsked = false;
    bool xtest = false;
};

} // namespace Kelvorn::Host
