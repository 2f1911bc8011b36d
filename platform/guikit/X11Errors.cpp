// The process's X error handler: errors collected per watched connection, the others handed on.
#include "platform/guikit/X11Errors.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

// Xlib's own handler, which ends the process (declared in Xlibint.h, whose min and max macros clash with
// the standard library).
extern "C" int _XDefaultError(Display* display, XErrorEvent* event);

namespace Kelvorn::guikit {

namespace {

struct Watched {
    Display* display;
    std::vector<X11Error> errors;
};

// Guards everything below: the handler runs on whichever thread reads the connection in error.
std::mutex gLock;
std::vector<Watched> gWatched;
XErrorHandler gPrevious = nullptr;

int collectXError(Display* display, XErrorEvent* event)
{
    XErrorHandler previous = nullptr;
    {
        const std::lock_guard<std::mutex> lock(gLock);
        for (Watched& watched : gWatched)
            if (watched.display == display) {
                watched.errors.push_back({event->error_code, event->request_code, event->resourceid});
                return 0;
            }
        previous = gPrevious;
    }
    // Another connection's: its own handler decides, unless that is Xlib's, which would end the process.
    if (previous != nullptr && previous != _XDefaultError)
        return previous(display, event);
    reportX11Error(display, {event->error_code, event->request_code, event->resourceid});
    return 0;
}

} // namespace

void watchX11Errors(Display* display)
{
    bool first = false;
    {
        const std::lock_guard<std::mutex> lock(gLock);
        first = gWatched.empty();
        gWatched.push_back({display, {}});
    }
    if (first) {
        XErrorHandler previous = XSetErrorHandler(collectXError);
        const std::lock_guard<std::mutex> lock(gLock);
        gPrevious = previous;
    }
}

void unwatchX11Errors(Display* display)
{
    bool last = false;
    XErrorHandler previous = nullptr;
    {
        const std::lock_guard<std::mutex> lock(gLock);
        const auto found = std::find_if(gWatched.begin(), gWatched.end(),
                                        [display](const Watched& watched) { return watched.display == display; });
        if (found == gWatched.end())
            return;
        gWatched.erase(found);
        last = gWatched.empty();
        previous = gPrevious;
    }
    if (!last)
        return;
    // Put back the handler we found, unless someone has installed another over ours since.
    const XErrorHandler current = XSetErrorHandler(previous);
    if (current != collectXError)
        XSetErrorHandler(current);
}

std::vector<X11Error> takeX11Errors(Display* display)
{
    const std::lock_guard<std::mutex> lock(gLock);
    for (Watched& watched : gWatched)
        if (watched.display == display)
            return std::exchange(watched.errors, {});
    return {};
}

void reportX11Error(Display* display, const X11Error& error)
{
    char text[256] = {};
    XGetErrorText(display, error.code, text, sizeof(text));
    std::fprintf(stderr, "X11 error ignored: %s (request %d)\n", text, error.request);
}

} // namespace Kelvorn::guikit
