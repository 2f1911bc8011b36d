// Delay memory positions: forward, backward, reverse in stretches, and bounce.
#include "dsp/ClockedDelayLine.h"

#include <algorithm>

void ClockedDelayLine::setup(double sampleRate)
{
    // For 9.6 s at 48 kHz, wrap is 460800 and the line holds 460801 positions.
    wrap = int32_t(sampleRate * kMaxDelayMs * 0.001);
    const int32_t newLength = wrap + 1;
    if (newLength != lineLength || left.size() != std::size_t(newLength)) {
        lineLength = newLength;
        std::vector<double>(std::size_t(lineLength), 0.0).swap(left);
        std::vector<double>(std::size_t(lineLength), 0.0).swap(right);
        // There is one stale flag per 4096 positions, plus one for the partial last chunk: 460801
        // positions give 112 + 1 = 113 flags.
        std::vector<uint8_t>((std::size_t(lineLength) >> kChunkShift) + 1, 0).swap(stale);
        // The new vectors are zeroed, so no chunk is stale.
        staleChunks = 0;
    }
    writeIndex = 0;
    // The previous delay is clamped again to the new wrap, and the read position restarts behind
    // write index 0.
    setDelay(delaySamples);
}

void ClockedDelayLine::clear()
{
    std::fill(stale.begin(), stale.end(), uint8_t(1));
    // Every flag is now set, so staleChunks counts them all, and the sweep starts over from chunk
    // 0.
    staleChunks = int32_t(stale.size());
    sweepCursor = 0;
}

void ClockedDelayLine::zeroChunk(std::size_t chunk)
{
    const std::size_t from = chunk << kChunkShift;
    // The last chunk may be partial, so its end is capped at the line's size.
    const std::size_t to = std::min(from + (std::size_t(1) << kChunkShift), left.size());
    std::fill(left.begin() + std::ptrdiff_t(from), left.begin() + std::ptrdiff_t(to), 0.0);
    std::fill(right.begin() + std::ptrdiff_t(from), right.begin() + std::ptrdiff_t(to), 0.0);
    stale[chunk] = 0;
    staleChunks -= 1;
}

void ClockedDelayLine::freshen(int32_t position)
{
    const std::size_t chunk = std::size_t(position) >> kChunkShift;
    if (stale[chunk] != 0)
        zeroChunk(chunk);
}

void ClockedDelayLine::sweep(int32_t chunks)
{
    // Clean flags are skipped; the loop stops once staleChunks reaches zero, and since only clear
    // sets flags and it resets the cursor, every remaining stale flag lies at or after it.
    for (; chunks > 0 && staleChunks != 0; ++sweepCursor) {
        if (stale[sweepCursor] != 0) {
            zeroChunk(sweepCursor);
            chunks -= 1;
        }
    }
}

dspmath::Stereo ClockedDelayLine::tickWhileStale(int32_t at, dspmath::Stereo input, double fade, bool hold)
{
    // The read's chunk is tested before freshen, so a stale position reads silence even when read
    // and write share a chunk.
    const bool silent = stale[std::size_t(readAt) >> kChunkShift] != 0;
    const dspmath::Stereo read =
        silent ? dspmath::Stereo{} : dspmath::Stereo{left[std::size_t(readAt)], right[std::size_t(readAt)]};
    freshen(at);
    store(at, input, read, fade, hold);
    return read;
}

void ClockedDelayLine::restartRead()
{
    // halfDelay rounds up: a delay of 5 gives 3.
    halfDelay = delaySamples - delaySamples / 2;
    readIndex = writeIndex - delaySamples;
    // One addition suffices: the delay is at most wrap, so the sum is at least 1.
    if (readIndex < 0)
        readIndex += lineLength;
    directionCounter = 0;
    readBackward = true;
}

void ClockedDelayLine::setDelay(int32_t samples)
{
    // Never more than the line holds, whatever rounding the callers' products took.
    delaySamples = std::clamp(samples, 0, wrap);
    restartRead();
}

void ClockedDelayLine::setDirection(int32_t mode)
{
    // Setting the same mode again leaves the read position where it is.
    if (mode == directionMode)
        return;
    directionMode = mode;
    restartRead();
}
