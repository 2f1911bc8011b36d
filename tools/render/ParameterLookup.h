// Parameters named on the renderer's command line: by long name or by id, with a normalised value.
#pragma once

#include <cstdint>
#include <string>

namespace Kelvorn::Render {

// "Delay Time" (any letter case) or "15" gives the id (names cover ids 0..37; the host bypass is id 115).
// False and a reason for an unknown name or a value that is not a number in 0..1.
bool lookUpParameter(const std::string& name, const std::string& valueText, uint32_t& id, double& value,
                     std::string& error);

} // namespace Kelvorn::Render
