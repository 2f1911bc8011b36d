// Process-wide message sink with a standard-error fallback.
#include "platform/os/UserMessage.h"

#include <cstdio>

namespace Kelvorn {

namespace {
// Not owned; null selects the standard error stream, and it is read and written without locking.
UserMessageSink* gSink = nullptr;
}

void setUserMessageSink(UserMessageSink* sink)
{
    gSink = sink;
}

void showUserMessage(const std::string& caption, const std::string& text)
{
    if (gSink) {
        gSink->showMessage(caption, text);
        return;
    }
    // Flushed at once, so the line is not held back in the stream's buffer.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
}

} // namespace Kelvorn
