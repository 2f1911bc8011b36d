// The allowed folder-to-folder includes of the tree.
#include "tests/layers/LayerTable.h"

namespace vt_layers {

namespace {

using Folders = std::set<std::string>;

// Everything a product library may be built on: the tools, the bundle, the tests and benchmarks see it all.
const Folders kLibraries{"parameters",    "dsp",           "presets",         "plugin",     "gui/engine",
                         "gui/resources", "gui/controls",  "gui/toolkit",     "editor",     "presetbar",
                         "window",        "platform/vst3", "platform/guikit", "platform/os"};

Folders with(Folders folders, const Folders& more)
{
    folders.insert(more.begin(), more.end());
    return folders;
}

} // namespace

const std::set<std::string>& libraryFolders()
{
    return kLibraries;
}

const std::map<std::string, std::set<std::string>>& allowedIncludes()
{
    static const std::map<std::string, Folders> table{
        // The parameter table and the effect know no host, no GUI and no operating system.
        {"parameters", {}},
        {"dsp", {"parameters"}},
        // What the machine lacks: OS services, the GUI kit, the VST 3 pieces.
        {"platform/os", {}},
        {"platform/guikit", {}},
        {"platform/vst3", {"platform/guikit", "platform/os"}},
        {"presets", {"parameters", "platform/os"}},
        {"plugin", {"parameters", "dsp", "presets", "platform/vst3", "platform/os"}},
        // The controls see the engine's interfaces, never the kit or the operating system.
        {"gui/engine", {}},
        {"gui/resources", {"gui/engine", "parameters", "presets"}},
        {"gui/controls", {"gui/engine", "gui/resources", "parameters"}},
        // The engine realised on the kit: it knows the controls it shows, never the product editor or the strip.
        {"gui/toolkit", {"gui/engine", "gui/resources", "gui/controls", "platform/guikit", "platform/os"}},
        // The preset strip and the product editor are siblings on the engine's interfaces and the controls; the
        // strip also uses the OS services (opening the manual, messages).
        {"presetbar", {"gui/engine", "gui/resources", "gui/controls", "parameters", "presets", "platform/os"}},
        {"editor", {"gui/engine", "gui/resources", "gui/controls", "parameters"}},
        // The editor window holds both: the product editor and the strip on the kit, inside a VST 3 view.
        {"window",
         {"gui/engine", "gui/resources", "gui/controls", "gui/toolkit", "presetbar", "editor", "parameters", "presets",
          "plugin", "platform/guikit", "platform/vst3", "platform/os"}},
        {"bundle", kLibraries},
        {"tools", kLibraries},
        {"fuzz", kLibraries},
        {"bench", with(kLibraries, {"tools"})},
        {"tests", with(kLibraries, {"tools"})},
    };
    return table;
}

std::string folderOf(const std::string& path)
{
    std::string best;
    for (const auto& [folder, allowed] : allowedIncludes())
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/' &&
            folder.size() > best.size())
            best = folder;
    return best;
}

} // namespace vt_layers
