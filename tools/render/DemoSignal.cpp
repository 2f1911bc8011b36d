// Plucked strings (a delay line with a two-point average in its loop) and clicks, deterministic.
#include "tools/render/DemoSignal.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Kelvorn::Render {

namespace {

constexpr int kRate = 48000;

// Small fixed-seed generator, so the demo is the same on every machine.
struct Noise {
    std::uint32_t state = 0x12345678u;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

void addPluck(std::vector<double>& out, long long start, double frequency, double gain, double pan, Noise& noise)
{
    const int period = static_cast<int>(kRate / frequency);
    std::vector<double> string(static_cast<std::size_t>(period));
    for (double& s : string)
        s = noise.next();
    const long long length = kRate * 3 / 2; // 1.5 s of ring
    std::size_t at = 0;
    for (long long i = 0; i < length; ++i) {
        const std::size_t next = (at + 1) % string.size();
        const double sample = string[at];
        string[at] = 0.996 * 0.5 * (string[at] + string[next]);
        at = next;
        const long long frame = start + i;
        if (frame * 2 + 1 >= static_cast<long long>(out.size()))
            break;
        out[static_cast<std::size_t>(frame * 2)] += gain * sample * (1.0 - pan);
        out[static_cast<std::size_t>(frame * 2 + 1)] += gain * sample * pan;
    }
}

} // namespace

AudioData makeDemoSignal()
{
    AudioData audio;
    audio.channels = 2;
    audio.sampleRate = kRate;
    const long long frames = kRate * 8;
    audio.samples.assign(static_cast<std::size_t>(frames * 2), 0.0);
    Noise noise;
    // A minor-pentatonic phrase, spaced so the echoes are heard in the gaps.
    const double notes[] = {220.0, 261.63, 293.66, 329.63, 392.0, 329.63, 293.66, 220.0};
    for (int n = 0; n < 8; ++n)
        addPluck(audio.samples, static_cast<long long>(n) * kRate * 5 / 8, notes[n], 0.45, n % 2 ? 0.3 : 0.7, noise);
    // Clicks: single-sample impulses every 250 ms for the last two seconds, for the delay's timing.
    for (long long frame = kRate * 6; frame < frames; frame += kRate / 4) {
        audio.samples[static_cast<std::size_t>(frame * 2)] += 0.8;
        audio.samples[static_cast<std::size_t>(frame * 2 + 1)] += 0.8;
    }
    return audio;
}

} // namespace Kelvorn::Render
