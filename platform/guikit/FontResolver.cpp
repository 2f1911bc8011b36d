// Font family resolution through a small alias table and fontconfig's matcher.
#include "platform/guikit/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <strings.h>

namespace Kelvorn::guikit {

namespace {

struct Alias {
    const char* name;
    const char* family;
};

// Metric-compatible or look-alike faces shipped by the setup script.
constexpr Alias kAliases[] = {
    {"Arial", "Liberation Sans"},       {"Helvetica", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"}, {"Comic Sans MS", "Comic Neue"},
};

std::string matchWithFontconfig(const std::string& family)
{
    // If parsing fails, or the match has no family, the input name is returned unchanged.
    std::string result = family;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern)
        return result;
    // fontconfig expects config and default substitutions on a pattern before FcFontMatch. Without
    // them, the match ignores the user's configuration.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &status)) {
        FcChar8* matched = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch && matched)
            result = reinterpret_cast<const char*>(matched);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return result;
}

} // namespace

std::string resolveFontFamily(const std::string& name)
{
    // The static cache is keyed by the original name, so the alias scan and the fontconfig match
    // run once per distinct name.
    static std::map<std::string, std::string> cache;
    if (auto found = cache.find(name); found != cache.end())
        return found->second;
    std::string family = name;
    // Names are compared without regard to case, so "arial" also becomes "Liberation Sans", which
    // fontconfig then matches.
    for (const Alias& alias : kAliases)
        if (strcasecmp(alias.name, name.c_str()) == 0)
            family = alias.family;
    // An empty name is matched as "sans-serif".
    family = matchWithFontconfig(family.empty() ? std::string("sans-serif") : family);
    cache.emplace(name, family);
    return family;
}

} // namespace Kelvorn::guikit
