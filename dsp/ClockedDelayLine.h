// The stereo delay memory (9.6 s) with its write and read positions and the four playback directions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dsp/SignalMath.h"
#include "parameters/ParameterCurves.h"

enum DirectionMode : int32_t { kForward = 0, kBackward = 1, kReverse = 2, kBounce = 3 };

// Positions that step up wrap modulo `wrap`; positions that step below 0 get `length` (wrap + 1)
// added. Every position stays inside 0..length-1: only the operations below move them.
//
// Zeroing 9.6 s at once (59 MB at 384 kHz) would overrun an audio block, so `clear` only marks the
// memory stale, in chunks: a stale chunk reads as silence and is zeroed before its first write,
// and `sweep` zeroes a few stale chunks per block until none is left. Reads and writes give what a
// zeroed line would.
class ClockedDelayLine {
public:
    static constexpr double kMaxDelayMs = curves::kMaxDelayMs;
    static constexpr int32_t kChunkShift = 12; // 4096 positions a chunk: 64 KB for both sides

    // Sizes both lines for 9.6 s at `sampleRate` and puts the write position at the start, the read
    // position the delay behind it. Allocates (zeroed) only when the length changes, so a reset at
    // an unchanged rate is safe on the audio thread.
    void setup(double sampleRate);
    // Empties both lines (lazily, see above). Bounded time: one byte per chunk.
    void clear();
    // Zeroes up to `chunks` stale chunks; call once per block.
    void sweep(int32_t chunks);
    bool hasStaleChunks() const { return staleChunks != 0; }

    // A new delay in clock ticks, clamped to what the line holds: the read position goes that far
    // behind the write position.
    void setDelay(int32_t samples);
    // A new direction restarts the read position at the current delay.
    void setDirection(int32_t mode);

    // Positions in each line: 9.6 s at the rate of `setup`, plus one.
    int32_t length() const { return lineLength; }
    // The delay in clock ticks in force.
    int32_t delay() const { return delaySamples; }

    // One clock tick: moves the positions, reads, writes `input`, and returns what it read. Frozen
    // (hold set), the line keeps what it holds; `fade` cross-fades between new input and
    // recirculated content.
    dspmath::Stereo tick(dspmath::Stereo input, double fade, bool hold)
    {
        const int32_t at = step();
        if (staleChunks != 0)
            return tickWhileStale(at, input, fade, hold);
        const dspmath::Stereo read{left[std::size_t(readAt)], right[std::size_t(readAt)]};
        store(at, input, read, fade, hold);
        return read;
    }

    // Bypassed: advance the write position and write silence.
    void writeSilence()
    {
        writeIndex = up(writeIndex);
        if (staleChunks != 0)
            freshen(writeIndex);
        left[std::size_t(writeIndex)] = 0.0;
        right[std::size_t(writeIndex)] = 0.0;
    }

private:
    // Positions lie in 0..wrap, so one subtraction replaces the modulo (an integer division per tick).
    int32_t up(int32_t i) const { return i + 1 >= wrap ? i + 1 - wrap : i + 1; }
    int32_t down(int32_t i) const { return i - 1 < 0 ? i - 1 + lineLength : i - 1; }
    void restartRead();
    dspmath::Stereo tickWhileStale(int32_t at, dspmath::Stereo input, double fade, bool hold);
    // Zeroes the chunk holding `position` if it is stale.
    void freshen(int32_t position);
    void zeroChunk(std::size_t chunk);

    // Frozen, the written signal fades from the new input to what was read; otherwise from what was
    // read to the new input.
    void store(int32_t at, dspmath::Stereo input, dspmath::Stereo read, double fade, bool hold)
    {
        const dspmath::Stereo written = hold ? (1.0 - fade) * input + fade * read : (1.0 - fade) * read + fade * input;
        left[std::size_t(at)] = written[0];
        right[std::size_t(at)] = written[1];
    }

    // Moves the positions for one tick, sets readAt and returns the write position.
    int32_t step();

    int32_t lineLength = 0;
    int32_t wrap = 0;
    int32_t writeIndex = 0;
    int32_t readIndex = 0;
    int32_t readAt = 0;
    int32_t delaySamples = 0;
    int32_t halfDelay = 0;
    int32_t directionCounter = 0;
    int32_t directionMode = kForward;
    bool readBackward = true;
    std::vector<double> left, right;
    std::vector<uint8_t> stale; // one flag a chunk
    int32_t staleChunks = 0;
    std::size_t sweepCursor = 0;
};

inline int32_t ClockedDelayLine::step()
{
    switch (directionMode) {
    case kBackward:
        writeIndex = down(writeIndex);
        readAt = writeIndex;
        readIndex = down(readIndex);
        return readIndex;
    case kReverse:
        writeIndex = up(writeIndex);
        readIndex = down(readIndex);
        readAt = readIndex;
        // Each stretch of halfDelay ticks plays backwards, then the read position jumps ahead.
        if (directionCounter >= halfDelay) {
            readIndex = (delaySamples + readIndex) % wrap;
            directionCounter = 0;
        }
        directionCounter += 1;
        return writeIndex;
    case kBounce:
        writeIndex = up(writeIndex);
        readIndex = readBackward ? down(readIndex) : up(readIndex);
        readAt = readIndex;
        if (directionCounter == halfDelay) {
            readIndex = writeIndex;
            readBackward = true;
        }
        if (directionCounter > delaySamples) {
            readBackward = false;
            directionCounter = 0;
        }
        directionCounter += 1;
        return writeIndex;
    default:
        writeIndex = up(writeIndex);
        readIndex = up(readIndex);
        readAt = readIndex;
        return writeIndex;
    }
}
