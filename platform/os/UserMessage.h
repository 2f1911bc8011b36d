// Messages for the user: shown by the editor when one is open, else written to the standard error stream.
#pragma once

#include <string>

namespace Kelvorn {

// What an open editor offers for showing a short message with a caption and an OK button.
class UserMessageSink {
public:
    virtual ~UserMessageSink() = default;
    virtual void showMessage(const std::string& caption, const std::string& text) = 0;
};

// Installs the process-wide sink (UI thread only); null returns to the standard error stream.
// The sink is not owned: whoever installs it removes it before destroying it.
void setUserMessageSink(UserMessageSink* sink);

// Shows the message through the installed sink, or writes "caption: text" to the standard error stream.
void showUserMessage(const std::string& caption, const std::string& text);

} // namespace Kelvorn
