// The artwork sheet: every image with its id, and both backgrounds with the control rectangles outlined.
#pragma once

#include <string>

namespace artgen {

// Reads <pngFolder>/<id>.png for every embedded image; false when an image is missing or the sheet
// cannot be written.
bool renderArtworkSheet(const std::string& pngFolder, const std::string& sheetPath);

} // namespace artgen
