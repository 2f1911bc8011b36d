// Preset strip pictures: the browser on each tab, the configuration menu and the zoom menu, rendered
// headless through the bundle's editor window (product editor and strip), in a temporary home.
#include "gui/controls/QelWebLink.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "presetbar/PresetBarTags.h"
#include "presetbar/QelPresetBarEditor.h"
#include "presets/QelPresetManager.h"
#include "tools/presetbardemo/DemoHome.h"
#include "tools/presetbardemo/EditorSession.h"

#include <cairo/cairo.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Kelvorn::presetbardemo::DemoHome;
using Kelvorn::presetbardemo::EditorSession;

constexpr double kProductWidth = 1192.0;

int usage()
{
    std::fprintf(stderr, "usage: vt_presetbar_demo --browser OUT.png | --config OUT.png | --zoom-menu OUT.png\n");
    return 2;
}

// The browser on one tab, with a preset chosen so that the photo shows its designer.
cairo_surface_t* renderBrowserTab(EditorSession& window, int32_t tab)
{
    // Tabs: the browser's first row, a third of the width each.
    const double tabX = 4.0 + (kProductWidth - 8.0) * 0.333 * (tab + 0.5);
    window.click(tabX, 15.0);
    // Cells are 20 pixels high from 4 pixels below the columns' top (31).
    if (tab != 2)
        window.click(100.0, 35.0 + 20.0 * 1 + 10.0); // the first category or designer folder
    window.click(301.0, 35.0 + 20.0 * (tab == 2 ? 0 : 2) + 10.0);
    window.moveTo(300.0, 35.0 + 20.0 * 4 + 10.0);
    const std::string scratch = "/tmp/vt-presetbar-tab.png";
    if (!window.writePng(scratch))
        return nullptr;
    cairo_surface_t* source = cairo_image_surface_create_from_png(scratch.c_str());
    std::remove(scratch.c_str());
    cairo_surface_flush(source);
    const int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(source);
    return copy;
}

int writeBrowser(const std::string& path)
{
    EditorSession window;
    if (!window.ok() || window.manager() == nullptr)
        return 1;
    window.manager()->saveUserPreset("Warm Tape Echo");
    window.manager()->saveUserPreset("Dub Space");
    window.click(245.0, -52.0 + 13.0); // the preset name opens the browser
    std::vector<cairo_surface_t*> tabs;
    for (int32_t tab = 0; tab < 3; ++tab) {
        tabs.push_back(renderBrowserTab(window, tab));
        if (tabs.back() == nullptr)
            return 1;
    }
    const int w = cairo_image_surface_get_width(tabs[0]), h = cairo_image_surface_get_height(tabs[0]);
    constexpr int kGap = 8;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, 3 * h + 2 * kGap);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (size_t k = 0; k < tabs.size(); ++k) {
        cairo_set_source_surface(cr, tabs[k], 0, double(k) * (h + kGap));
        cairo_paint(cr);
        cairo_surface_destroy(tabs[k]);
    }
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return written ? 0 : 1;
}

int writeConfig(const std::string& path)
{
    EditorSession window;
    if (!window.ok())
        return 1;
    window.click(1177.0, -52.0 + 14.0); // the configuration button
    window.moveTo(kProductWidth / 2.0 + 100.0, 65.0);
    return window.writePng(path) ? 0 : 1;
}

int writeZoomMenu(const std::string& path)
{
    EditorSession window;
    if (!window.ok())
        return 1;
    window.click(32.0, -52.0 + 14.0); // the zoom button opens its menu
    window.moveTo(40.0, -52.0 + 27.0 + 26.0 + 4.0 + 20.0 * 7 + 10.0);
    return window.writePng(path) ? 0 : 1;
}

void openNoLink(const char*) {}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return usage();
    // A picture never starts a browser.
    setWebLinkOpener(openNoLink);
    const std::string mode = argv[1], path = argv[2];
    DemoHome home;
    int result = 2;
    if (mode == "--browser")
        result = writeBrowser(path);
    else if (mode == "--config")
        result = writeConfig(path);
    else if (mode == "--zoom-menu")
        result = writeZoomMenu(path);
    else
        return usage();
    if (result == 0)
        std::printf("wrote %s\n", path.c_str());
    else
        std::fprintf(stderr, "could not write %s\n", path.c_str());
    return result;
}
