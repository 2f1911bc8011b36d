// Command line of the renderer: what to render, through which bundle, with which settings.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Kelvorn::Render {

struct RenderOptions {
    std::string input;
    std::string output;
    std::string bundle;                                    // empty: the bundle built beside the tool
    std::vector<std::pair<std::string, std::string>> sets; // parameter (name or id), value text
    bool use64Bit = false;
    int blockSize = 512;
    double tailSeconds = 0.0;
    bool quiet = false;
    std::string demoInput; // when set: write the demo input there and do nothing else
    bool help = false;
};

// False and a reason for a command line that cannot be used.
bool parseRenderOptions(const std::vector<std::string>& args, RenderOptions& options, std::string& error);
const char* renderUsage();

} // namespace Kelvorn::Render
