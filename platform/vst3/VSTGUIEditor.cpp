// Editor view over our GUI kit: platform type, host run loop, timers, the X connection, size and key relay.
#include "platform/vst3/VSTGUIEditor.h"

#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "platform/guikit/X11PlatformFrame.h"

#include <cstring>

namespace Kelvorn {

using namespace Steinberg;

namespace {

// The host's virtual key codes and modifier bits (VST 3 keycodes) that the kit's text field uses.
enum HostKey : int16 {
    kHostBack = 1,
    kHostTab = 2,
    kHostReturn = 4,
    kHostEscape = 6,
    kHostEnd = 9,
    kHostHome = 10,
    kHostLeft = 11,
    kHostRight = 13,
    kHostEnter = 19,
    kHostDelete = 22,
};
enum HostModifier : int16 { kHostShift = 1, kHostAlternate = 2, kHostCommand = 4, kHostControl = 8 };

guikit::Key translateHostKey(char16 key, int16 keyCode, int16 modifiers)
{
    guikit::Key out;
    switch (keyCode) {
    case kHostBack: out.virt = guikit::VirtualKey::Backspace; break;
    case kHostTab: out.virt = guikit::VirtualKey::Tab; break;
    case kHostReturn:
    case kHostEnter: out.virt = guikit::VirtualKey::Enter; break;
    case kHostEscape: out.virt = guikit::VirtualKey::Escape; break;
    case kHostEnd: out.virt = guikit::VirtualKey::End; break;
    case kHostHome: out.virt = guikit::VirtualKey::Home; break;
    case kHostLeft: out.virt = guikit::VirtualKey::Left; break;
    case kHostRight: out.virt = guikit::VirtualKey::Right; break;
    case kHostDelete: out.virt = guikit::VirtualKey::Delete; break;
    default:
        // Latin-1 only: the text field holds 8-bit text.
        if (key >= 0x20 && key <= 0xFF && key != 0x7F)
            out.character = static_cast<unsigned char>(key);
        break;
    }
    if (modifiers & kHostShift)
        out.modifiers |= guikit::kShift;
    if (modifiers & (kHostControl | kHostCommand))
        out.modifiers |= guikit::kControl;
    if (modifiers & kHostAlternate)
        out.modifiers |= guikit::kAlt;
    return out;
}

} // namespace

VSTGUIEditor::VSTGUIEditor(Vst::EditController* controller, ViewRect* size, Backend backend)
    : Vst::EditorView(controller, size), backend(backend)
{}

VSTGUIEditor::~VSTGUIEditor()
{
    // A host that destroys the view without removing it first: nothing may call back into it.
    stopRunLoopWork();
    runLoop = nullptr;
}

void VSTGUIEditor::setIdleRate(int32 milliseconds)
{
    if (milliseconds <= 0)
        return;
    idleRate = milliseconds;
    if (isTimerRunning())
        timer->start(runLoop, static_cast<uint64>(idleRate), [this] { timerTick(); });
}

tresult PLUGIN_API VSTGUIEditor::isPlatformTypeSupported(FIDString type)
{
    return type != nullptr && std::strcmp(type, kPlatformTypeX11EmbedWindowID) == 0 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API VSTGUIEditor::attached(void* parent, FIDString type)
{
    if (parent == nullptr || isPlatformTypeSupported(type) != kResultTrue || isAttached())
        return kResultFalse;
    if (!open(parent, type))
        return kResultFalse;
    Vst::EditorView::attached(parent, type); // the controller lists this editor from now on
    startRunLoopWork();
    return kResultOk;
}

tresult PLUGIN_API VSTGUIEditor::removed()
{
    if (!isAttached())
        return kResultFalse;
    stopRunLoopWork();
    close();
    return Vst::EditorView::removed();
}

tresult PLUGIN_API VSTGUIEditor::setFrame(IPlugFrame* newFrame)
{
    // Hosts call this before or after attached, and with null when they let the view go.
    stopRunLoopWork();
    runLoop = nullptr;
    Vst::EditorView::setFrame(newFrame);
    if (newFrame != nullptr) {
        Linux::IRunLoop* loop = nullptr;
        if (newFrame->queryInterface(Linux::IRunLoop::iid, reinterpret_cast<void**>(&loop)) == kResultOk &&
            loop != nullptr)
            runLoop = owned(loop);
    }
    if (isAttached())
        startRunLoopWork();
    return kResultTrue;
}

std::unique_ptr<guikit::PlatformFrame> VSTGUIEditor::makePlatformFrame(void* parent)
{
    forgetPlatformFrame();
    if (backend == Backend::Headless) {
        auto platform = std::make_unique<guikit::HeadlessPlatformFrame>();
        headless = platform.get();
        return platform;
    }
    auto platform = guikit::X11PlatformFrame::create(reinterpret_cast<uintptr_t>(parent));
    x11 = platform.get();
    if (isAttached())
        startRunLoopWork();
    return platform;
}

void VSTGUIEditor::forgetPlatformFrame()
{
    if (eventHandler)
        eventHandler->stop();
    headless = nullptr;
    x11 = nullptr;
}

void VSTGUIEditor::startRunLoopWork()
{
    if (!runLoop)
        return;
    if (!timer)
        timer = RunLoopTimer::make();
    if (!timer->isRunning() && timer->start(runLoop, static_cast<uint64>(idleRate), [this] { timerTick(); }))
        runLoopStarted(runLoop);
    if (x11 != nullptr) {
        if (!eventHandler)
            eventHandler = RunLoopFdHandler::make();
        if (!eventHandler->isRunning())
            eventHandler->start(runLoop, x11->getConnectionFd(), [this] { drainEvents(); });
    }
}

void VSTGUIEditor::stopRunLoopWork()
{
    if (timer && timer->isRunning()) {
        runLoopStopping(timer->getRunLoop());
        timer->stop();
    }
    if (eventHandler)
        eventHandler->stop();
}

void VSTGUIEditor::drainEvents()
{
    if (x11 != nullptr)
        x11->dispatchPendingEvents();
}

void VSTGUIEditor::timerTick()
{
    // Events the descriptor did not announce (already read into Xlib's queue) are handled here too.
    drainEvents();
    onEditorTimer();
}

bool VSTGUIEditor::requestResize(int32 width, int32 height)
{
    const ViewRect wanted(0, 0, width, height);
    if (plugFrame == nullptr) {
        setRect(wanted);
        sizeGranted(wanted);
        return true;
    }
    if (asking)
        return false; // the host has not answered the last request yet (it asks us back from inside)
    // Hosts compare the request with getSize and may resize only when they differ, so the view's rectangle
    // keeps the current size until the answer.
    asking = true;
    askedSize = wanted;
    grantedWhileAsking = false;
    ViewRect offered = wanted; // the host may write into it
    const tresult answer = plugFrame->resizeView(this, &offered);
    if (!asking)
        return grantedWhileAsking;
    asking = false;
    // A host that accepts without calling onSize has resized all the same.
    if (answer != kResultTrue)
        return false;
    setRect(wanted);
    sizeGranted(wanted);
    return true;
}

tresult PLUGIN_API VSTGUIEditor::onSize(ViewRect* newSize)
{
    if (newSize == nullptr)
        return kInvalidArgument;
    const tresult result = Vst::EditorView::onSize(newSize);
    if (asking) {
        // The host's answer to the request in flight: the size asked for, or another one it chose instead.
        asking = false;
        grantedWhileAsking =
            newSize->getWidth() == askedSize.getWidth() && newSize->getHeight() == askedSize.getHeight();
        if (grantedWhileAsking)
            sizeGranted(getRect());
    }
    return result;
}

tresult PLUGIN_API VSTGUIEditor::onKeyDown(char16 key, int16 keyCode, int16 modifiers)
{
    if (frame == nullptr)
        return kResultFalse;
    return frame->platformKeyDown(translateHostKey(key, keyCode, modifiers)) ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API VSTGUIEditor::onWheel(float distance)
{
    if (frame == nullptr)
        return kResultFalse;
    guikit::Point where;
    if (!frame->getCurrentMouseLocation(where))
        return kResultFalse;
    return frame->onWheel(where, distance, frame->getCurrentMouseButtons() & guikit::kModifierMask) ? kResultTrue
                                                                                                    : kResultFalse;
}

} // namespace Kelvorn
