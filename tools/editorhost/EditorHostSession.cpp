// Our host's editor session: bundle, parent window, editor view, run loop, silent audio, XTest, captures.
#include "tools/editorhost/EditorHostSession.h"

#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cairo/cairo.h>
#include <chrono>

namespace Kelvorn::Host {

using namespace Steinberg;

namespace {

constexpr double kSampleRate = 48000.0;
constexpr int32 kBlock = 1440; // 30 ms at 48 kHz
// The tick equals one block (1440 / 48000 = 30 ms), so each turn of run() processes roughly one
// block's worth of time.
constexpr int kAudioTickMs = 30;

} // namespace

// Teardown reverses start: close the editor, terminate the controller before the processor, stop
// the processor before terminating it, release both before the module, then destroy the window
// before closing the display. The checks let a session whose start failed partway be destroyed
// too.
EditorHostSession::~EditorHostSession()
{
    closeEditor();
    if (controller)
        controller->terminate();
    controller.reset();
    if (processor) {
        processor->stop();
        processor->terminate();
    }
    processor.reset();
    module.reset();
    if (x != nullptr) {
        if (parent != 0)
            XDestroyWindow(x, parent);
        XCloseDisplay(x);
    }
}

bool EditorHostSession::start(const std::string& bundlePath, const std::string& title, std::string& error)
{
    // On any failure start returns false with a message in `error`. Members already made stay set,
    // and the destructor releases them.
    module = PluginModule::load(bundlePath, error);
    if (!module)
        return false;
    processor = ProcessorHost::create(*module, error);
    if (!processor || processor->initialize() != kResultOk) {
        // Keeps the message from create if there is one; otherwise it names the failed initialize.
        error = error.empty() ? "the processor did not initialize" : error;
        return false;
    }
    controller = ControllerHost::create(*module, processor->component(), error);
    if (!controller || controller->initialize() != kResultOk) {
        error = error.empty() ? "the controller did not initialize" : error;
        return false;
    }
    // The controller is connected to the processor and given its state before audio is set up.
    // Setup uses 48 kHz and blocks of 1440 with silence flags set, so processing runs on silent
    // input.
    controller->connect(processor->component());
    controller->setComponentState(processor->getState());
    processor->setup(kSampleRate, kBlock);
    processor->prepareBuses();
    processor->setSilenceFlags(true);
    processor->start();

    x = XOpenDisplay(nullptr);
    if (x == nullptr) {
        error = "cannot open the X display (is DISPLAY set?)";
        return false;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // Without the XTest extension `xtest` stays false, and moveTo, press and release send no fake
    // events.
    xtest = XTestQueryExtension(x, &eventBase, &errorBase, &major, &minor) != 0;
    // The 200 x 100 size is only initial; openEditor resizes the window to the view's size through
    // the callback below.
    parent = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 200, 100, 0, 0, BlackPixel(x, DefaultScreen(x)));
    XStoreName(x, parent, title.c_str());
    Atom deleteWindow = XInternAtom(x, "WM_DELETE_WINDOW", False);
    deleteAtom = deleteWindow;
    // Registering WM_DELETE_WINDOW turns the window manager's close button into a ClientMessage,
    // which pumpHostEvents turns into closeAsked.
    XSetWMProtocols(x, parent, &deleteWindow, 1);
    XSelectInput(x, parent, StructureNotifyMask);
    XMapWindow(x, parent);
    XSync(x, False);
    // The host sizes its window for the view, and resizes it when it grants the view's request (zoom).
    frameHost.onResize = [this](int w, int h) {
        width = w;
        height = h;
        XResizeWindow(x, parent, static_cast<unsigned>(w), static_cast<unsigned>(h));
        XFlush(x);
    };
    return true;
}

bool EditorHostSession::openEditor(std::string& error)
{
    // Opening while an editor is already open succeeds without doing anything.
    if (view != nullptr)
        return true;
    view = controller->controller()->createView(Vst::ViewType::kEditor);
    if (view == nullptr) {
        error = "the controller made no editor view";
        return false;
    }
    // On each failure path the view is released and reset to null, so isEditorOpen stays false and
    // a later openEditor starts over.
    if (view->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID) != kResultTrue) {
        error = "the view does not embed in X11 windows";
        view->release();
        view = nullptr;
        return false;
    }
    view->setFrame(&frameHost);
    ViewRect size;
    view->getSize(&size);
    // The parent takes the view's size before attached, and XSync sends that resize to the server
    // first, so the view embeds in a window of its own size.
    frameHost.setWindowSize(size.getWidth(), size.getHeight());
    XSync(x, False);
    // The X window id itself is passed as the parent pointer, as the X11 embed platform type takes
    // it.
    if (view->attached(reinterpret_cast<void*>(parent), kPlatformTypeX11EmbedWindowID) != kResultOk) {
        error = "the view refused our window";
        view->setFrame(nullptr);
        view->release();
        view = nullptr;
        return false;
    }
    return true;
}

void EditorHostSession::closeEditor()
{
    PlugFrameHost::closeView(view);
}

void EditorHostSession::pumpHostEvents()
{
    // Drains every pending event; only the delete request is acted on, and all others are dropped.
    while (XPending(x) > 0) {
        XEvent event;
        XNextEvent(x, &event);
        if (event.type == ClientMessage && static_cast<unsigned long>(event.xclient.data.l[0]) == deleteAtom)
            closeAsked = true;
    }
}

void EditorHostSession::pumpAudio()
{
    // The editor's edits go to the processor as the next block's changes; its outputs come back.
    edits.insert(edits.end(), controller->edits().begin(), controller->edits().end());
    controller->moveEditsTo(processor->inputChanges());
    processor->process(kBlock);
    ParameterChanges& outputs = processor->outputChanges();
    // For each output parameter, only the last point of its queue goes back to the controller: a
    // queue with points at offsets 0 and 700 sets the controller to the value at 700.
    for (int i = 0; i < outputs.getParameterCount(); ++i) {
        ParamValueQueue* queue = outputs.queueAt(i);
        int32 offset = 0;
        Vst::ParamValue value = 0.0;
        if (queue != nullptr && queue->getPointCount() > 0 &&
            queue->getPoint(queue->getPointCount() - 1, offset, value) == kResultOk)
            controller->controller()->setParamNormalized(queue->getParameterId(), value);
    }
}

void EditorHostSession::run(int milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    // Each turn gives the run loop 30 ms, then drains host events, then processes one audio block.
    // The deadline is checked only between turns, so a call can run over by up to one turn. Once
    // close is asked, run returns without a turn.
    while (Clock::now() < end && !closeAsked) {
        frameHost.run(kAudioTickMs);
        pumpHostEvents();
        pumpAudio();
    }
}

void EditorHostSession::moveTo(int px, int py)
{
    if (!xtest)
        return;
    Window child = 0;
    int rx = 0, ry = 0;
    // Parent-window pixels are turned into root-window coordinates, which XTest motion uses.
    XTranslateCoordinates(x, parent, DefaultRootWindow(x), px, py, &rx, &ry, &child);
    XTestFakeMotionEvent(x, DefaultScreen(x), rx, ry, CurrentTime);
    XFlush(x);
}

void EditorHostSession::press(int button)
{
    if (xtest)
        XTestFakeButtonEvent(x, static_cast<unsigned>(button), True, CurrentTime);
    XFlush(x);
}

void EditorHostSession::release(int button)
{
    if (xtest)
        XTestFakeButtonEvent(x, static_cast<unsigned>(button), False, CurrentTime);
    XFlush(x);
}

void EditorHostSession::click(int px, int py)
{
    moveTo(px, py);
    // The 60 ms runs between steps let the editor see the motion, press and release as separate
    // events, one after another.
    run(60);
    press(1);
    run(60);
    release(1);
    run(60);
}

void EditorHostSession::wheel(int px, int py, bool up)
{
    moveTo(px, py);
    run(60);
    // X11 reports a wheel notch as a press and release of button 4 (up) or 5 (down), so each call
    // scrolls one notch.
    press(up ? 4 : 5);
    release(up ? 4 : 5);
    run(60);
}

bool EditorHostSession::capture(const std::string& path)
{
    XSync(x, False);
    Window child = 0;
    int rx = 0, ry = 0;
    XTranslateCoordinates(x, parent, DefaultRootWindow(x), 0, 0, &rx, &ry, &child);
    // From the root window, so that override-redirect windows on top (a tooltip) are in the picture.
    XImage* image = XGetImage(x, DefaultRootWindow(x), rx, ry, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    // RGB24 keeps 32 bits per pixel with the top byte unused; the mask keeps the low 24 bits of
    // each X pixel.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    auto* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int yy = 0; yy < height; ++yy) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + yy * stride);
        for (int xx = 0; xx < width; ++xx)
            row[xx] = static_cast<uint32_t>(XGetPixel(image, xx, yy)) & 0xFFFFFFu;
    }
    // mark_dirty tells cairo that its pixels were written directly, before the PNG is encoded.
    cairo_surface_mark_dirty(surface);
    XDestroyImage(image);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

} // namespace Kelvorn::Host
