// Editor view over our GUI kit, standing in for the SDK's VSTGUI editor: an IPlugView that opens a kit
// frame in the host's X11 window (or headless), with its editor timer and the X connection on the host's
// run loop.
#pragma once

#include "platform/vst3/RunLoopHandlers.h"
#include "public.sdk/source/vst/vsteditcontroller.h"

#include <memory>

namespace Kelvorn {

namespace guikit {
class Frame;
class HeadlessPlatformFrame;
class PlatformFrame;
class X11PlatformFrame;
} // namespace guikit

// The SDK's EditorView keeps the controller's list of open editors (attached and removed), through which
// every parameter echo runs. Derived windows implement open and close; the frame field is theirs to set
// in open and to clear in close. Everything registered on the host's run loop is unregistered before
// the frame closes, when the host takes its plug frame away, and in the destructor. UI thread only.
class VSTGUIEditor : public Steinberg::Vst::EditorView {
public:
    // Where the frame lives: a child of the host's X11 window, or an offscreen frame (tests, pictures).
    enum class Backend { X11, Headless };
    static constexpr Steinberg::int32 kDefaultIdleRate = 100; // milliseconds

    VSTGUIEditor(Steinberg::Vst::EditController* controller, Steinberg::ViewRect* size = nullptr,
                 Backend backend = Backend::X11);
    ~VSTGUIEditor() override;

    // The window builds its frame in `parent` (an X11 window id for the X11 backend); false refuses it.
    virtual bool open(void* parent, const char* platformType) = 0;
    virtual void close() = 0;
    // One tick of the editor timer.
    virtual void onEditorTimer() {}
    // Edits the kit's controls may announce; the window decides what reaches the host.
    virtual bool beginEdit(Steinberg::int32) { return false; }
    virtual bool endEdit(Steinberg::int32) { return false; }

    // The editor timer's interval in milliseconds; applied at once when it runs.
    void setIdleRate(Steinberg::int32 milliseconds);
    guikit::Frame* getFrame() const { return frame; }
    // The open frame's headless backend (tests and picture tools drive it), else null.
    guikit::HeadlessPlatformFrame* getHeadlessPlatform() const { return headless; }
    // The open frame's X11 backend, else null.
    guikit::X11PlatformFrame* getX11Platform() const { return x11; }
    // The host's run loop, asked from its plug frame; null before setFrame or when the host has none.
    Steinberg::Linux::IRunLoop* getRunLoop() const { return runLoop; }
    bool isTimerRunning() const { return timer && timer->isRunning(); }
    // Asks the host, through its plug frame, for a new view size. getSize keeps reporting the current size
    // until the host answers: onSize with the size asked for (inside resizeView, or later on its run loop),
    // or kResultTrue from resizeView without an onSize, which counts as the same answer. Only then does
    // sizeGranted let the window take the size; a refusal (or another size in onSize) changes nothing.
    // Without a plug frame nobody can refuse: granted at once. True when granted.
    bool requestResize(Steinberg::int32 width, Steinberg::int32 height);

    // IPlugView
    Steinberg::tresult PLUGIN_API isPlatformTypeSupported(Steinberg::FIDString type) override;
    Steinberg::tresult PLUGIN_API attached(void* parent, Steinberg::FIDString type) override;
    Steinberg::tresult PLUGIN_API removed() override;
    Steinberg::tresult PLUGIN_API onSize(Steinberg::ViewRect* newSize) override;
    Steinberg::tresult PLUGIN_API onKeyDown(Steinberg::char16 key, Steinberg::int16 keyCode,
                                            Steinberg::int16 modifiers) override;
    Steinberg::tresult PLUGIN_API onWheel(float distance) override;
    Steinberg::tresult PLUGIN_API setFrame(Steinberg::IPlugFrame* frame) override;
    Steinberg::tresult PLUGIN_API canResize() override { return Steinberg::kResultFalse; }

protected:
    // The backend for a frame inside `parent`; null when the display cannot be opened or the window does
    // not exist. Remembered for the run loop until the frame closes.
    std::unique_ptr<guikit::PlatformFrame> makePlatformFrame(void* parent);
    // Called by the window before its frame closes: the X connection leaves the run loop.
    void forgetPlatformFrame();
    // The host has given the view the size it asked for (the view's rectangle already has it): the window
    // takes it now: its picture, its scale and its child window.
    virtual void sizeGranted(const Steinberg::ViewRect&) {}
    // The view's timers start on this host run loop, or stop on it (the loop may go right after).
    virtual void runLoopStarted(Steinberg::Linux::IRunLoop*) {}
    virtual void runLoopStopping(Steinberg::Linux::IRunLoop*) {}

    // Set by open, cleared by close; the window owns it through the kit's reference count.
    guikit::Frame* frame = nullptr;

private:
    void startRunLoopWork();
    void stopRunLoopWork();
    void timerTick();
    void drainEvents();

    Backend backend;
    Steinberg::int32 idleRate = kDefaultIdleRate;
    Steinberg::IPtr<Steinberg::Linux::IRunLoop> runLoop;
    Steinberg::IPtr<RunLoopTimer> timer;
    Steinberg::IPtr<RunLoopFdHandler> eventHandler;
    guikit::HeadlessPlatformFrame* headless = nullptr;
    guikit::X11PlatformFrame* x11 = nullptr;
    // The size of the resize request the host has not answered yet.
    Steinberg::ViewRect askedSize;
    bool asking = false;
    bool grantedWhileAsking = false;
};

} // namespace Kelvorn
