// Little-endian doubles on a host stream, as the processor state stores them.
#pragma once

#include "pluginterfaces/base/ibstream.h"

namespace Kelvorn {

// True only when all 8 bytes were read.
bool readDoubleLE(Steinberg::IBStream& stream, double& value);
// True only when all 8 bytes were written.
bool writeDoubleLE(Steinberg::IBStream& stream, double value);

} // namespace Kelvorn
