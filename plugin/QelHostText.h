// The product's 8-bit texts as the host's 16-bit strings.
#pragma once

#include "pluginterfaces/vst/vsttypes.h"

namespace Kelvorn {

// The longest text a host string takes: String128 less its terminating zero.
inline constexpr int kHostTextMaxChars = 127;

// Widens each byte on its own into one 16-bit unit, zero-extended, so that bytes above 127 stay
// the characters of the 8-bit code page (sign extension would turn them into U+FFxx). Cut to
// maxChars units and always terminated; out holds at least maxChars + 1 units.
void widenHostText(const char* text, Steinberg::Vst::TChar* out, int maxChars = kHostTextMaxChars);

} // namespace Kelvorn
