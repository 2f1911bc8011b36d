// The renderer's preset options: --preset NAME, --preset-file FILE.qel and --list-presets.
#pragma once

#include <string>
#include <vector>

namespace Kelvorn::Render {

struct PresetOptions {
    std::string preset;     // a factory or user preset by name
    std::string presetFile; // a *.qel file
    bool listPresets = false;

    bool any() const { return !preset.empty() || !presetFile.empty(); }
};

// Takes the preset options out of args, leaving the rest for the other options' parser. False and a
// reason for an option without its value or for both --preset and --preset-file.
bool extractPresetOptions(std::vector<std::string>& args, PresetOptions& options, std::string& error);
const char* presetUsage();

} // namespace Kelvorn::Render
