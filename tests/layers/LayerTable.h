// The folders of the tree and which other folders each one's sources may include: the README's layout
// table in code form. Dependencies run one way, from the top of this list to the bottom.
#pragma once

#include <map>
#include <set>
#include <string>

namespace vt_layers {

// Folder (relative to the repository root, no trailing slash) -> the folders its files may include.
// A folder may always include its own files.
const std::map<std::string, std::set<std::string>>& allowedIncludes();

// The folders of the product's own libraries (what "every library folder" means in the README).
const std::set<std::string>& libraryFolders();

// The table's folder holding `path` (longest matching folder), or "" when no row covers it.
std::string folderOf(const std::string& path);

} // namespace vt_layers
