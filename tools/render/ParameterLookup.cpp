// Resolving parameter names from the parameter table.
#include "tools/render/ParameterLookup.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "parameters/ParameterId.h"
#include "parameters/ParameterTable.h"

namespace Kelvorn::Render {

static std::string lower(const std::string& text)
{
    std::string out;
    for (unsigned char c : text)
        out.push_back(static_cast<char>(std::tolower(c)));
    return out;
}

static bool findId(const std::string& name, uint32_t& id)
{
    char* end = nullptr;
    const long number = std::strtol(name.c_str(), &end, 10);
    if (!name.empty() && end && *end == '\0') {
        // Only the effect's own parameters and the host's bypass reach it; any other id would be
        // dropped by the processor without a word.
        if (!((number >= 0 && number < kEffectParameterCount) || number == kHostBypass))
            return false;
        id = static_cast<uint32_t>(number);
        return true;
    }
    const std::string wanted = lower(name);
    // Ids 0..37 are the effect's parameters; only they (and the host's bypass) have a use here.
    for (int32_t candidate = 0; candidate < kEffectParameterCount; ++candidate) {
        char text[kParameterNameSize] = {};
        getParameterName(candidate, text);
        if (lower(text) == wanted) {
            id = static_cast<uint32_t>(candidate);
            return true;
        }
    }
    return false;
}

bool lookUpParameter(const std::string& name, const std::string& valueText, uint32_t& id, double& value,
                     std::string& error)
{
    if (!findId(name, id)) {
        error = "unknown parameter \"" + name + "\"";
        return false;
    }
    char* end = nullptr;
    value = std::strtod(valueText.c_str(), &end);
    if (valueText.empty() || !end || *end != '\0' || !(value >= 0.0 && value <= 1.0)) {
        error = "value of \"" + name + "\" must be a number from 0 to 1, got \"" + valueText + "\"";
        return false;
    }
    return true;
}

} // namespace Kelvorn::Render
