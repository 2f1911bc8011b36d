// The modulation LFO: sine or square, free-running or locked to the host's beat position.
#pragma once

#include <cstdint>

#include "dsp/SignalMath.h"

class Lfo {
public:
    void setup(double sampleRate) { rate = sampleRate; }
    void reset() { phase = shownPhase = 0.0; }

    void setRateHz(double hz) { freeIncrement = dspmath::kTwoPi / (rate / hz); }
    // Waveform 0..1: the LFO's share grows toward both ends (sine below 0.5, square above), the
    // envelope's toward the middle.
    void setWaveform(double v, bool squareWave);
    void setSync(bool on) { synced = on; }
    // The note the synced LFO's cycle lasts: `numerator`/`denominator` of a whole note.
    void setSyncNote(int32_t numerator, int32_t denominator)
    {
        noteNumerator = numerator;
        noteDenominator = denominator;
    }
    void setPhaseOffset(double v) { offset = v; }

    // At the start of a block. With a host position and sync on, the rate follows the tempo and
    // the phase is set from the position whenever the position has moved.
    void beginBlock(bool positionValid, double position, double tempo);
    // The LFO's value for this sample (-depth..depth), then one step on.
    double process();

    // The part of the modulation the envelope takes: 1 - 2 |waveform - 0.5|.
    double envelopeWeight() const { return sineWeight; }
    // The phase at the start of the last block, radians.
    double shownPhaseRadians() const { return shownPhase; }
    // While bypassed the phase read-out rests at -pi/2 (shown as 0).
    void showRest() { shownPhase = -1.5707963705062866; }
    // A new transport: the next host position sets the phase again.
    void forgetHostPosition() { lastHostPosition = 0.0; }

private:
    double rate = 44100.0;
    double freeIncrement = 0.0;
    double increment = 0.0; // this block's
    double phase = 0.0, shownPhase = 0.0;
    double lastHostPosition = 0.0;
    double depth = 0.0, sineWeight = 1.0;
    double offset = 0.5;
    bool square = false;
    bool synced = false;
    int32_t noteNumerator = 1, noteDenominator = 4;
};

inline double Lfo::process()
{
    const double v = square ? (phase > 0.0 ? -1.0 : 1.0) : -dspmath::fastSin(phase);
    phase += increment;
    if (phase >= dspmath::kPi)
        phase -= dspmath::kTwoPi;
    if (!std::isfinite(phase))
        phase = 0.0;
    return dspmath::finiteOrZero(v * depth);
}
