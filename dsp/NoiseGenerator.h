// Three-word shift-register noise shared by the clock drift and the converter emulation.
#pragma once

#include <cstdint>

// Every object starts from the same seed and is never reseeded, so sequences continue across resets.
struct NoiseGenerator {
    uint32_t s1 = 37;
    uint32_t s2 = 19221;
    uint32_t s3 = 763;

    // Uniform in [0, 1).
    double draw()
    {
        s1 = ((((s1 >> 9) ^ s1) >> 6) & 0x1FFFu) ^ (s1 << 13);
        s2 = ((((s2 >> 2) ^ s2) >> 7) & 0xFFFFFu) ^ (s2 << 20);
        s3 = ((((s3 >> 6) ^ s3) >> 8) & 0x1FFFFu) ^ (s3 << 17);
        return double(s1 ^ s2 ^ s3) * 2.3283064365e-10;
    }
};
