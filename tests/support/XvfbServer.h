// A private Xvfb server for one test: free display number, started, waited for, stopped; and the test's own
// connection to it, from which XTest input is sent.
#pragma once

#include <string>
#include <sys/types.h>

typedef struct _XDisplay Display;

namespace Kelvorn::guikit::test {

class XvfbServer {
public:
    // Path of the Xvfb program, or empty when it is not installed.
    static std::string findProgram();

    XvfbServer() = default;
    ~XvfbServer() { stop(); }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Tries displays :90 to :99 and waits until the server answers; false when none came up.
    bool start(const std::string& program);
    void stop();
    const std::string& displayName() const { return name; }

private:
    pid_t pid = -1;
    std::string name;
};

// What every X11 test starts with: a private server, and a connection of the test's own (the "control"
// connection) that has the XTest extension. Closed and stopped when it goes.
class XvfbDisplay {
public:
    static bool isInstalled() { return !XvfbServer::findProgram().empty(); }

    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Starts the server and opens the control connection; on failure, says why.
    bool start(std::string& failure);
    Display* control() const { return connection; }
    const std::string& displayName() const { return server.displayName(); }

private:
    XvfbServer server;
    Display* connection = nullptr;
};

} // namespace Kelvorn::guikit::test
