// Scratch memory of the in-place guard.
#include "platform/vst3/InPlaceGuard.h"

namespace Kelvorn {

void InPlaceGuard::prepare(int32_t maxFrames)
{
    // Example: 0 or 32 becomes 64, 100000 becomes 65536, 512 stays 512.
    const int32_t wanted = maxFrames < 64 ? 64 : maxFrames > 65536 ? 65536 : maxFrames;
    // An unchanged size keeps the buffers and their memory.
    if (wanted == frames)
        return;
    frames = wanted;
    // kInputs blocks of frames samples, one per input channel, for each sample type.
    scratch32.assign(static_cast<std::size_t>(kInputs) * static_cast<std::size_t>(frames), 0.0f);
    scratch64.assign(static_cast<std::size_t>(kInputs) * static_cast<std::size_t>(frames), 0.0);
}

} // namespace Kelvorn
