// The renderer: an audio file through the bundle, as one call that returns the exit status.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Kelvorn::Render {

// 0 done, 1 failed (a reason on err), 2 a command line that cannot be used. The progress bar is drawn
// on err only when `terminal` says err is one.
int runRenderer(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool terminal);

} // namespace Kelvorn::Render
