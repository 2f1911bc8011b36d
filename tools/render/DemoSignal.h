// The demo input, synthesised here so that no audio has to be downloaded: plucked strings and clicks.
#pragma once

#include "tools/render/AudioFile.h"

namespace Kelvorn::Render {

// A few seconds of stereo at 48 kHz: eight plucked notes (a simple string model) with silence between,
// then a run of short clicks; the same samples on every run.
AudioData makeDemoSignal();

} // namespace Kelvorn::Render
