// Tests of the LFO: waveforms, the envelope's share, the free rate and the host-synchronised phase.
#include <gtest/gtest.h>

#include <cmath>

#include "dsp/Lfo.h"

TEST(Lfo, SineAndSquareSwingByTheirShareAndTheEnvelopeTakesTheRest)
{
    struct Case {
        double waveform;
        bool square;
        double amplitude, envelopeWeight;
    };
    for (const Case& c : {Case{0.0, false, 0.5, 0.0}, Case{0.25, false, 0.25, 0.5}, Case{0.5, true, 0.0, 1.0},
                          Case{1.0, true, 0.5, 0.0}}) {
        Lfo lfo;
        lfo.setup(48000.0);
        lfo.setWaveform(c.waveform, c.square);
        lfo.setRateHz(100.0);
        lfo.beginBlock(false, 0.0, 120.0);
        double low = 0.0, high = 0.0;
        for (int i = 0; i < 480; ++i) { // one cycle
            const double v = lfo.process();
            low = std::min(low, v);
            high = std::max(high, v);
        }
        EXPECT_NEAR(high, c.amplitude, 1e-3) << c.waveform;
        EXPECT_NEAR(low, -c.amplitude, 1e-3) << c.waveform;
        EXPECT_EQ(lfo.envelopeWeight(), c.envelopeWeight);
    }
}

TEST(Lfo, SyncedPhaseFollowsTheHostPositionAndOffset)
{
    Lfo lfo;
    lfo.setup(48000.0);
    lfo.setWaveform(0.0, false);
    lfo.setSync(true);
    lfo.setSyncNote(1, 4); // a quarter-note cycle: one beat
    lfo.setPhaseOffset(0.5);
    // Half a beat in, plus half a cycle of offset: a whole cycle, phase 0.
    lfo.beginBlock(true, 10.5, 120.0);
    EXPECT_NEAR(lfo.shownPhaseRadians(), 0.0, 1e-12);
    // Without sync the host position is ignored and the phase runs on.
    lfo.setSync(false);
    lfo.beginBlock(true, 10.25, 120.0);
    EXPECT_NEAR(lfo.shownPhaseRadians(), 0.0, 1e-12);
    lfo.reset();
    EXPECT_EQ(lfo.shownPhaseRadians(), 0.0);
}
