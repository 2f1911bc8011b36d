// A private Xvfb server for one test: free display number, started, waited for, stopped.
#pragma once

#include <string>
#include <sys/types.h>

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

} // namespace Kelvorn::guikit::test
