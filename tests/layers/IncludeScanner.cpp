// The include scan behind the layer test: only quoted includes that name a folder of the table count.
#include "tests/layers/IncludeScanner.h"

#include "tests/layers/LayerTable.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace vt_layers {

namespace {

bool isSource(const std::filesystem::path& path)
{
    // The comparison is case-sensitive: only the lowercase extensions .h, .hpp, .cpp and .c are
    // read.
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".c";
}

bool isSkipped(const std::string& relative, const std::vector<std::string>& skip)
{
    // top is the first path component, or the whole path when there is no slash; top folders named
    // out or starting with build or a dot are skipped.
    const std::string top = relative.substr(0, relative.find('/'));
    if (top.rfind("build", 0) == 0 || top == "out" || top.rfind('.', 0) == 0)
        return true;
    return std::any_of(skip.begin(), skip.end(), [&](const std::string& folder) {
        // A skip entry matches itself and everything under it: tests/layers/fixture matches
        // tests/layers/fixture/dsp/Effect.cpp but not tests/layers/fixture2.
        return relative == folder || relative.compare(0, folder.size() + 1, folder + "/") == 0;
    });
}

} // namespace

ScanResult scanIncludes(const std::filesystem::path& root, const std::vector<std::string>& skip)
{
    // Only quoted includes match, with spaces allowed around # and include; angle-bracket includes
    // never match, so outside libraries are never checked.
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    ScanResult result;
    const auto& table = allowedIncludes();
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != std::filesystem::end(it); ++it) {
        const std::string relative = it->path().lexically_relative(root).generic_string();
        if (isSkipped(relative, skip)) {
            // Stops the iterator from descending into a skipped folder, so none of its files are
            // visited.
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !isSource(it->path()))
            continue;
        const auto& entry = *it;
        ++result.filesRead;
        // from is the longest table folder holding the file; a file under no row is listed as
        // unplaced and its includes are not read.
        const std::string from = folderOf(relative);
        if (from.empty()) {
            result.unplacedFiles.push_back(relative);
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, includeLine))
                continue;
            const std::string to = folderOf(match[1].str());
            // An include path in no table folder, such as a relative or library header, passes, as
            // does one in the file's own folder; table.at cannot throw here because from is always
            // a key of the table.
            if (!to.empty() && to != from && table.at(from).count(to) == 0)
                result.violations.push_back({relative, match[1].str()});
        }
    }
    // Ordered by file path so that the result does not depend on the order in which the directory
    // iterator visits files.
    std::sort(result.violations.begin(), result.violations.end(),
              [](const LayerViolation& a, const LayerViolation& b) { return a.file < b.file; });
    return result;
}

} // namespace vt_layers
