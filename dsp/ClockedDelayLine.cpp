// Delay memory positions: forward, backward, reverse in stretches, and bounce.
#include "dsp/ClockedDelayLine.h"

#include <algorithm>

void ClockedDelayLine::setup(double sampleRate)
{
    wrap = int32_t(sampleRate * kMaxDelayMs * 0.001);
    const int32_t newLength = wrap + 1;
    if (newLength != length || left.size() != std::size_t(newLength)) {
        length = newLength;
        std::vector<double>(std::size_t(length), 0.0).swap(left);
        std::vector<double>(std::size_t(length), 0.0).swap(right);
    }
    writeIndex = std::clamp(writeIndex, 0, length - 1);
    readIndex = std::clamp(readIndex, 0, length - 1);
    lastReadL = lastReadR = 0.0;
}

void ClockedDelayLine::clear()
{
    std::fill(left.begin(), left.end(), 0.0);
    std::fill(right.begin(), right.end(), 0.0);
    lastReadL = lastReadR = 0.0;
}

void ClockedDelayLine::restartRead()
{
    halfDelay = delaySamples - delaySamples / 2;
    readIndex = writeIndex - delaySamples;
    if (readIndex < 0)
        readIndex += length;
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
    if (mode == directionMode)
        return;
    directionMode = mode;
    restartRead();
}
