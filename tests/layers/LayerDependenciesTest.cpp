// Every source file includes only across the layers the table allows, the table runs one way, and the
// README's layout table says the same.
#include "tests/layers/IncludeScanner.h"
#include "tests/layers/LayerTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace vt_layers {
namespace {

std::filesystem::path sourceRoot()
{
    const char* root = std::getenv("VT_SOURCE_DIR");
    return root != nullptr ? root : ".";
}

std::string describe(const std::vector<LayerViolation>& violations)
{
    std::ostringstream out;
    for (const LayerViolation& v : violations)
        out << "\n  " << v.file << " includes \"" << v.included << "\"";
    return out.str();
}

TEST(LayerDependencies, EveryFileOfTheTreeIncludesOnlyDownTheLayers)
{
    const ScanResult result = scanIncludes(sourceRoot(), {"tests/layers/fixture"});
    EXPECT_GT(result.filesRead, 0u);
    EXPECT_TRUE(result.violations.empty())
        << "includes across a layer the table does not allow:" << describe(result.violations);
    EXPECT_TRUE(result.unplacedFiles.empty()) << "source files in no folder of the layer table, first: "
                                              << (result.unplacedFiles.empty() ? "" : result.unplacedFiles[0]);
}

TEST(LayerDependencies, PlantedWrongWayIncludesAreReported)
{
    // The fixture holds a DSP file including the OS layer, a control including the toolkit, a kit adapter
    // including the editor window and the product editor including its sibling the strip, beside includes
    // the table allows, includes of the file's own folder and includes of outside libraries.
    const ScanResult result = scanIncludes(sourceRoot() / "tests/layers/fixture");
    const std::vector<LayerViolation> expected{{"dsp/Effect.cpp", "platform/os/TickClock.h"},
                                               {"editor/AboutPage.cpp", "presetbar/QelPresetBarEditor.h"},
                                               {"gui/controls/Knob.cpp", "gui/toolkit/CQelFontWrapper.h"},
                                               {"gui/toolkit/Adapter.cpp", "window/QelFrame.h"}};
    EXPECT_EQ(result.violations, expected) << describe(result.violations);
    EXPECT_TRUE(result.unplacedFiles.empty());
}

TEST(LayerDependencies, TheTableRunsOneWay)
{
    const auto& table = allowedIncludes();
    for (const auto& [folder, allowed] : table)
        for (const std::string& to : allowed)
            EXPECT_TRUE(table.count(to) == 1) << folder << " may include " << to << ", which has no row";
    // Depth-first search for a cycle: a folder reached again while still on the path.
    std::map<std::string, int> state; // 0 unseen, 1 on the path, 2 done
    std::function<void(const std::string&, std::string)> visit = [&](const std::string& folder, std::string path) {
        path += " -> " + folder;
        if (state[folder] == 1) {
            ADD_FAILURE() << "the layers run in a circle:" << path;
            return;
        }
        if (state[folder] == 2)
            return;
        state[folder] = 1;
        for (const std::string& to : table.at(folder))
            if (table.count(to) == 1)
                visit(to, path);
        state[folder] = 2;
    };
    for (const auto& row : table)
        visit(row.first, "");
}

TEST(LayerDependencies, TheReadmeLayoutTableMatchesTheCode)
{
    // Rows of the README's layout table: | `folder/` | what it holds | `other/`, `folders/` |
    std::ifstream readme(sourceRoot() / "README.md");
    ASSERT_TRUE(readme.good());
    static const std::regex row(R"(^\| `([a-z0-9/]+)/` \|[^|]*\| ([^|]*) \|\s*$)");
    static const std::regex folder("`([a-z0-9/]+)/`");
    std::map<std::string, std::set<std::string>> documented;
    std::string line;
    std::smatch match;
    while (std::getline(readme, line)) {
        if (!std::regex_match(line, match, row))
            continue;
        std::set<std::string>& allowed = documented[match[1].str()];
        const std::string includes = match[2].str();
        if (includes.find("every library folder") != std::string::npos)
            allowed = libraryFolders();
        for (std::sregex_iterator it(includes.begin(), includes.end(), folder), end; it != end; ++it)
            allowed.insert((*it)[1].str());
    }
    EXPECT_EQ(documented, allowedIncludes());
}

} // namespace
} // namespace vt_layers
