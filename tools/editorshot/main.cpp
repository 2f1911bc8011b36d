// Editor pictures: the bundle's editor window (preset strip and product editor) with a factory preset's
// values, headless through the real window layers, written as PNG files.
#include "gui/controls/QelWebLink.h"
#include "parameters/ParameterId.h"
#include "presets/FactoryBank.h"
#include "presets/QelPresetManager.h"
#include "tools/presetbardemo/DemoHome.h"
#include "tools/presetbardemo/EditorSession.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// A classic echo with its extensions in use.
constexpr const char* kDefaultPreset = "Classic 1:8 Echo";

// A factory preset by index (0..131) or by name; -1 when there is none.
int32_t findPreset(const std::string& wanted)
{
    char* end = nullptr;
    const long index = std::strtol(wanted.c_str(), &end, 10);
    if (!wanted.empty() && *end == '\0')
        return index >= 0 && index < kFactoryPresetCount ? static_cast<int32_t>(index) : -1;
    for (int32_t i = 0; i < kFactoryPresetCount; ++i) {
        char name[kPresetNameSize] = {};
        getFactoryPreset(i, nullptr, name, nullptr);
        if (wanted == name)
            return i;
    }
    return -1;
}

int usage()
{
    std::fprintf(stderr, "usage: vt_editorshot [--preset INDEX|NAME] [OUT_FOLDER]\n"
                         "writes editor.png (extensions shown), editor-compact.png (hidden) and editor-about.png,\n"
                         "each at 100 %% and at 200 %% (the -200 files), into OUT_FOLDER (default: out)\n");
    return 2;
}

enum class Page { Extensions, Compact, About };

using Kelvorn::presetbardemo::EditorSession;

// The preset is chosen as the browser's "All" folder of the factory presets would choose it.
bool render(int32_t preset, Page page, double zoom, const std::string& path)
{
    EditorSession window(zoom);
    if (!window.ok() || window.manager() == nullptr)
        return false;
    window.manager()->location = {0, 0, 0};
    window.manager()->selectEntry(preset);
    window.edit(kShowHideExtensions, page == Page::Compact ? 0.0 : 1.0);
    if (page == Page::About)
        window.edit(kShowAboutPage, 1.0);
    const bool written = window.writePng(path);
    std::printf("%s %s\n", written ? "wrote" : "could not write", path.c_str());
    return written;
}

void openNoLink(const char*) {}

} // namespace

int main(int argc, char** argv)
{
    std::string presetArgument = kDefaultPreset;
    std::string folder = "out";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--preset" && i + 1 < argc)
            presetArgument = argv[++i];
        else if (!arg.empty() && arg[0] != '-')
            folder = arg;
        else
            return usage();
    }
    const int32_t preset = findPreset(presetArgument);
    if (preset < 0) {
        std::fprintf(stderr, "no factory preset \"%s\"\n", presetArgument.c_str());
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    char presetName[kPresetNameSize] = {};
    getFactoryPreset(preset, nullptr, presetName, nullptr);
    std::printf("factory preset %d \"%s\"\n", preset, presetName);
    // A picture never starts a browser, and neither reads nor changes the user's settings.
    setWebLinkOpener(openNoLink);
    Kelvorn::presetbardemo::DemoHome home;
    bool ok = true;
    for (const auto& [page, name] : {std::pair{Page::Extensions, "editor"}, std::pair{Page::Compact, "editor-compact"},
                                     std::pair{Page::About, "editor-about"}}) {
        ok = render(preset, page, 1.0, folder + "/" + name + ".png") && ok;
        ok = render(preset, page, 2.0, folder + "/" + name + "-200.png") && ok;
    }
    return ok ? 0 : 1;
}
