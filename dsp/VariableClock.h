// The delay's variable clock: when the delay memory steps, and what it writes and reads in between.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "dsp/SignalMath.h"

// The modelled unit clocks its memory from a voltage-controlled oscillator: a slower clock gives a
// longer delay and a lower pitch. Each clock tick falls somewhere between two samples; the write
// side interpolates the input at that moment, and the output interpolates the ticks' reads at the
// sample's moment (Catmull-Rom through the last four of each).
class VariableClock {
public:
    // Lowest clock factor before Delay X2: engine B's envelope soft clip stays above about 0.2,
    // engine A gets the same floor so a hot envelope cannot stop or reverse the clock.
    static constexpr double kMinFactor = 0.2;
    // Highest clock factor before Delay X2: a 100 times slower clock; beyond, the next tick would
    // lie so far ahead that the delay line would stall long after the input calmed down.
    static constexpr double kMaxFactor = 100.0;
    // At the lowest factor the clock ticks five times per sample; one more for the carried phase.
    static constexpr int32_t kMaxTicksPerSample = 8;

    void reset()
    {
        inputHistory = {};
        readHistory = {};
        phase = 0.0;
    }
    // Delay X2 halves the clock.
    void setX2(double factor) { x2 = factor; }
    // The factor in force until the next sample sets its own (parameter changes, bypass).
    void setFactor(double factor) { inForce = factor; }
    // Clock periods per sample in force, Delay X2 included: 1 is one tick per sample.
    double factor() const { return inForce; }

    // One sample at `factor` (before Delay X2): `onTick(written)` moves the memory one step and
    // returns what it read.
    template <typename OnTick> void process(double factor, dspmath::Stereo input, OnTick onTick);
    // The delayed signal at this sample's moment.
    dspmath::Stereo read() const { return interpolate(readHistory, phase); }

private:
    using History = std::array<dspmath::Stereo, 4>; // oldest first

    static void push(History& h, dspmath::Stereo newest)
    {
        h[0] = h[1];
        h[1] = h[2];
        h[2] = h[3];
        h[3] = newest;
    }
    static dspmath::Stereo interpolate(const History& h, double x)
    {
        return dspmath::catmullRom(h[0], h[1], h[2], h[3], x);
    }

    History inputHistory{}, readHistory{};
    double phase = 0.0;
    double tickRate = 1.0; // ticks per sample at the previous sample
    double x2 = 1.0;
    double inForce = 1.0;
};

// Always inlined, so each form of the engines gets it in its own instruction set.
template <typename OnTick>
__attribute__((always_inline)) inline void VariableClock::process(double factor, dspmath::Stereo input, OnTick onTick)
{
    if (!(factor >= kMinFactor))
        factor = kMinFactor; // NaN lands here too
    if (factor > kMaxFactor)
        factor = kMaxFactor;
    inForce = factor * x2;
    const double rate = 1.0 / inForce;
    if (!std::isfinite(phase) || !(tickRate > 0.0) || !std::isfinite(tickRate)) {
        phase = 0.0;
        tickRate = rate;
    }
    // The next tick keeps its moment in time across a change of rate.
    const double t = 1.0 - (1.0 - phase) * rate / tickRate;
    tickRate = rate;
    phase = t + rate;
    push(inputHistory, input);
    for (int32_t j = 0; phase >= 1.0; ++j) {
        if (j == kMaxTicksPerSample) {
            phase -= std::floor(phase);
            break;
        }
        phase -= 1.0;
        const double mu = (1.0 - t + j) / rate;
        push(readHistory, onTick(interpolate(inputHistory, mu)));
    }
}
