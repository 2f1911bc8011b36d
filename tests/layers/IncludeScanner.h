// Reads the quoted #includes of every source file under a root and reports those crossing a layer the
// table does not allow.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vt_layers {

struct LayerViolation {
    std::string file;     // relative to the root
    std::string included; // as written in the #include
    bool operator==(const LayerViolation&) const = default;
};

struct ScanResult {
    std::vector<LayerViolation> violations;
    // Source files in no folder of the table.
    std::vector<std::string> unplacedFiles;
    size_t filesRead = 0;
};

// Skips build output (`build*`, `out`) and hidden folders; `skip` names further folders relative to root.
ScanResult scanIncludes(const std::filesystem::path& root, const std::vector<std::string>& skip = {});

} // namespace vt_layers
