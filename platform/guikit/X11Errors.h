// The process's X error handler while our X connections are open: errors of our own connections wait
// for the frame that owns each to judge them; errors of other connections (the host's) go to the handler
// that was there before ours.
#pragma once

#include <vector>

typedef struct _XDisplay Display;

namespace Kelvorn::guikit {

struct X11Error {
    int code = 0;               // error code (extension errors from the extension's first error on)
    int request = 0;            // major request code
    unsigned long resource = 0; // the resource the request named
};

// Xlib keeps one error handler for the whole process, and its own ends the process. Ours is installed
// with the first watched connection and the one before it is put back when the last one is unwatched,
// so that nothing points into this library once it may be unloaded. UI thread; the handler itself may
// run on any thread that reads a connection.
void watchX11Errors(Display* display);
void unwatchX11Errors(Display* display);
// The errors of a watched connection since the last call, oldest first.
std::vector<X11Error> takeX11Errors(Display* display);
// One line on standard error: "X11 error ignored: <text> (request <code>)".
void reportX11Error(Display* display, const X11Error& error);

} // namespace Kelvorn::guikit
