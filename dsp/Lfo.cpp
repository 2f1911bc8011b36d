// LFO waveform settings and the host-synchronised phase.
#include "dsp/Lfo.h"

#include <cmath>

void Lfo::setWaveform(double v, bool squareWave)
{
    // Distance from the middle of the waveform control sets the LFO's depth, and the envelope gets
    // the rest: 0 or 1 gives depth 0.5 and weight 0, while 0.5 gives depth 0 and weight 1.
    depth = std::fabs(v - 0.5);
    sineWeight = 1.0 - 2.0 * depth;
    square = squareWave;
}

void Lfo::beginBlock(bool positionValid, double position, double tempo)
{
    increment = freeIncrement;
    if (positionValid && synced) {
        // Cycles per second: the LFO note lasts 240 * num / den / tempo seconds.
        const double f = noteDenominator * tempo / double(float(noteNumerator) * 240.0f);
        increment = f * dspmath::kTwoPi / rate;
        if (lastHostPosition != position) {
            lastHostPosition = position;
            // Position in quarter notes times cycles per quarter note gives the cycle count;
            // dropping its whole part leaves the phase fraction.
            double c = std::fmod(position, noteNumerator * 4.0) * (f * 60.0 / tempo);
            c -= std::trunc(c);
            const double shifted = c + offset;
            const double p = shifted - std::floor(shifted);
            phase = dspmath::kTwoPi * p;
            if (phase >= dspmath::kPi)
                phase -= dspmath::kTwoPi;
        }
    }
    shownPhase = phase;
}
