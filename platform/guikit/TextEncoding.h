// Conversion of the product's 8-bit texts (Windows-1252) to the UTF-8 that cairo draws.
#pragma once

#include <string>

namespace Kelvorn::guikit {

// Every byte maps to one code point, so the result is always valid UTF-8; null gives an empty string.
std::string toUtf8(const char* text8bit);

} // namespace Kelvorn::guikit
