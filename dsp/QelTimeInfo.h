// Host transport record handed to the effect once per processed block.
#pragma once

#include <cstdint>

struct QelTimeInfo {
    // Bits of `flags` (the host's own transport word, copied unchanged) that the effect tests.
    static constexpr uint32_t kProjectTimeMusicValid = 0x200; // musicalPosition holds
    static constexpr uint32_t kTempoValid = 0x400;            // tempo holds

    double samplePosition = 0.0;   // first sample of the block in the project, in samples
    double sampleRate = 0.0;       // Hz
    double systemTime = 0.0;       // host system time, ns
    double musicalPosition = 0.0;  // first sample of the block, in quarter notes
    double tempo = 0.0;            // quarter notes per minute
    double barStartPosition = 0.0; // start of the current bar, in quarter notes
    double cycleStart = 0.0;       // loop range, in quarter notes
    double cycleEnd = 0.0;
    int32_t timeSigNumerator = 0;
    int32_t timeSigDenominator = 0;
    int32_t smpteOffset = 0;        // sub-frames
    int32_t frameRate = 0;          // SMPTE frames per second
    int32_t samplesToNextClock = 0; // to the next MIDI clock (24 per quarter note)
    uint32_t flags = 0;             // validity and transport bits
};
