// Writes the C++ file that embeds the generated PNGs into the library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// pngPaths[i] holds the image of ids[i]; ids ascending. False when the file cannot be written.
bool writeEmbeddingSource(const std::string& path, const std::vector<int32_t>& ids,
                          const std::vector<std::string>& pngPaths);

} // namespace artgen
