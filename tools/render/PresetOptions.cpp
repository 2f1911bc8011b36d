// Parsing the renderer's preset options.
#include "tools/render/PresetOptions.h"

namespace Kelvorn::Render {

const char* presetUsage()
{
    return "  --preset NAME         renders through a factory or user preset, loaded by the plug-in's controller\n"
           "  --preset-file FILE    renders through a preset file (.qel); --set values still apply on top\n"
           "  --list-presets        prints the factory, designer and user preset trees and exits\n";
}

// Preset options are taken out wherever they stand, and the other arguments keep their order in
// rest; args is replaced only on success, so after a failure it is unchanged. Example:
// {"--preset", "Warm", "in.wav", "out.wav"} leaves {"in.wav", "out.wav"} and preset "Warm".
bool extractPresetOptions(std::vector<std::string>& args, PresetOptions& options, std::string& error)
{
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--list-presets") {
            options.listPresets = true;
        } else if (arg == "--preset" || arg == "--preset-file") {
            // An empty next argument counts as missing. Any other next argument is taken as the
            // value, even one starting with "--".
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = arg + " needs a value";
                return false;
            }
            (arg == "--preset" ? options.preset : options.presetFile) = args[++i];
        } else {
            rest.push_back(arg);
        }
    }
    // This is checked after the whole loop, so the order of the two options makes no difference.
    if (!options.preset.empty() && !options.presetFile.empty()) {
        error = "--preset and --preset-file cannot be used together";
        return false;
    }
    args = std::move(rest);
    return true;
}

} // namespace Kelvorn::Render
