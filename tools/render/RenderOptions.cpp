// Parsing the renderer's command line.
#include "tools/render/RenderOptions.h"

#include <cmath>
#include <cstdlib>

namespace Kelvorn::Render {

// The ranges in this text must match the checks in parseRenderOptions: block 1..8192 and tail
// 0..600.
const char* renderUsage()
{
    return "usage: vt-render [options] INPUT OUTPUT\n"
           "Renders an audio file (WAV, FLAC or AIFF, 44.1 to 384 kHz) through the Vantor Tavine bundle at the file's\n"
           "sample rate.\n"
           "  --set NAME=VALUE      effect parameter by name (\"Delay Time\") or id (0..37, 115 Bypass), normalised "
           "0..1;\n"
           "                        repeatable\n"
           "  --64                  64-bit processing (default 32-bit)\n"
           "  --block N             block size in samples, 1..8192 (default 512)\n"
           "  --tail SECONDS        seconds rendered after the input ends, 0..600 (default 0)\n"
           "  --bundle PATH         the bundle to load (default: the one built with this tool)\n"
           "  --quiet               no progress bar\n"
           "  --make-demo-input FILE  writes the demo input (plucks and clicks, WAV) and exits\n";
}

// Empty text, trailing characters, infinity and NaN are all rejected; strtod accepts leading
// whitespace, so " 12" passes and "12abc" fails.
static bool parseNumber(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(value);
}

bool parseRenderOptions(const std::vector<std::string>& args, RenderOptions& options, std::string& error)
{
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The next argument is always taken as the value, even one starting with "--".
        // Incrementing i makes the loop skip it.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--64") {
            options.use64Bit = true;
        } else if (arg == "--32") {
            options.use64Bit = false;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--bundle") {
            if (!value(options.bundle))
                return false;
        } else if (arg == "--make-demo-input") {
            if (!value(options.demoInput))
                return false;
        } else if (arg == "--set") {
            if (!value(text))
                return false;
            // rfind splits at the last '=': "a=b=0.5" gives the name "a=b" and the value "0.5". An
            // empty value passes here and is rejected later by lookUpParameter.
            const auto equals = text.rfind('=');
            if (equals == std::string::npos || equals == 0) {
                error = "--set needs NAME=VALUE, got \"" + text + "\"";
                return false;
            }
            // Sets are kept in command-line order, with duplicates kept.
            options.sets.emplace_back(text.substr(0, equals), text.substr(equals + 1));
        } else if (arg == "--block") {
            double n = 0;
            if (!value(text))
                return false;
            // The floor check rejects "2.5"; "512.0" and "1e3" pass as 512 and 1000.
            if (!parseNumber(text, n) || n < 1 || n > 8192 || n != std::floor(n)) {
                error = "--block needs a whole number from 1 to 8192, got \"" + text + "\"";
                return false;
            }
            options.blockSize = static_cast<int>(n);
        } else if (arg == "--tail") {
            if (!value(text))
                return false;
            // Fractional seconds such as "0.5" are allowed.
            if (!parseNumber(text, options.tailSeconds) || options.tailSeconds < 0 || options.tailSeconds > 600) {
                error = "--tail needs seconds from 0 to 600, got \"" + text + "\"";
                return false;
            }
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            error = "unknown option " + arg;
            return false;
        } else {
            positional.push_back(arg);
        }
    }
    // --help and --make-demo-input take no files; any positional argument makes them an error.
    if (options.help || !options.demoInput.empty()) {
        if (positional.empty())
            return true;
        error = "unexpected argument " + positional[0];
        return false;
    }
    // runRenderer compares this exact message to let --list-presets run without files, so the text
    // must not change.
    if (positional.size() != 2) {
        error = "need an input and an output file";
        return false;
    }
    options.input = positional[0];
    options.output = positional[1];
    return true;
}

} // namespace Kelvorn::Render
