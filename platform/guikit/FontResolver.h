// Maps the product's font names onto installed families (fontconfig), caching each answer.
#pragma once

#include <string>

namespace Kelvorn::guikit {

// "Arial" -> "Liberation Sans", "Comic Sans MS" -> "Comic Neue"; any other name goes to fontconfig's best
// match. UI thread only.
std::string resolveFontFamily(const std::string& name);

} // namespace Kelvorn::guikit
