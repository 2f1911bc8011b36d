// Editor pictures: the product editor with a factory preset's values, headless, written as PNG files.
#include "editor/QelVantorTavine_v2Editorr.h"
#include "parameters/ParameterId.h"
#include "tests/editor/HeadlessEditorWindow.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// "Classic 1:8 Echo" by default: a plain delay with the extensions in use.
constexpr int32_t kDefaultPreset = 0;

int usage()
{
    std::fprintf(stderr, "usage: vt_editorshot [--preset INDEX] [OUT_FOLDER]\n"
                         "writes editor.png (extensions shown), editor-compact.png (hidden) and editor-about.png,\n"
                         "each at 100 %% and at 200 %% (the -200 files), into OUT_FOLDER (default: out)\n");
    return 2;
}

enum class Page { Extensions, Compact, About };

bool render(int32_t preset, Page page, double zoom, const std::string& path)
{
    vt_test::HeadlessEditorWindow window;
    window.loadFactoryPreset(preset);
    window.values[kShowHideExtensions] = page == Page::Compact ? 0.0 : 1.0;
    window.open(zoom);
    QelVantorTavine_v2Editorr& editor = window.editor();
    editor.showExtensionsPanel(page != Page::Compact);
    if (page == Page::About)
        window.performParameterEdit(kShowAboutPage, 1.0);
    // Until the parameter display shows the page itself, show it as its echo would.
    if (page == Page::About && editor.pageState != 108 && editor.aboutContainer != nullptr)
        window.addViewContainer(editor.aboutContainer);
    const bool written = window.writePng(path);
    std::printf("%s %s\n", written ? "wrote" : "could not write", path.c_str());
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    int32_t preset = kDefaultPreset;
    std::string folder = "out";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--preset" && i + 1 < argc)
            preset = static_cast<int32_t>(std::strtol(argv[++i], nullptr, 10));
        else if (!arg.empty() && arg[0] != '-')
            folder = arg;
        else
            return usage();
    }
    bool ok = true;
    for (const auto& [page, name] : {std::pair{Page::Extensions, "editor"}, std::pair{Page::Compact, "editor-compact"},
                                     std::pair{Page::About, "editor-about"}}) {
        ok = render(preset, page, 1.0, folder + "/" + name + ".png") && ok;
        ok = render(preset, page, 2.0, folder + "/" + name + "-200.png") && ok;
    }
    return ok ? 0 : 1;
}
