// Proves the audio-thread path allocates nothing: this binary links the counting operator new.
#include <gtest/gtest.h>

#include "dsp/ClockedDelayLine.h"
#include "tests/dsp/EffectHarness.h"
#include "tests/support/CountingNewDelete.h"

using Kelvorn::Testing::allocationCount;

TEST(EffectAllocation, CountingWorks)
{
    // Only new is counted: one new adds one, and the delete does not take it back.
    const long before = allocationCount();
    // Through a volatile pointer: an optimising build may otherwise elide the pair altogether.
    int* volatile p = new int(3);
    delete p;
    EXPECT_EQ(allocationCount(), before + 1);
}

TEST(EffectAllocation, ProcessingAndParameterChangesAllocateNothing)
{
    // A 96 kHz rig with a transport that reports valid tempo and musical time.
    EffectRig rig(96000.0);
    rig.host.present = true;
    rig.host.info.flags = QelTimeInfo::kTempoValid | QelTimeInfo::kProjectTimeMusicValid;
    rig.host.info.tempo = 128.0;

    constexpr int32_t kFrames = 256;
    std::vector<float> f(kFrames, 0.1f), fOut(kFrames * 2);
    std::vector<double> d(kFrames, 0.1), dOut(kFrames * 2), side(kFrames, 0.2);
    // The third input pointer is null on the 32-bit path and filled on the 64-bit path, so both
    // cases run.
    float* fIn[4] = {f.data(), f.data(), nullptr, nullptr};
    float* fOuts[2] = {fOut.data(), fOut.data() + kFrames};
    double* dIn[4] = {d.data(), d.data(), side.data(), nullptr};
    double* dOuts[2] = {dOut.data(), dOut.data() + kFrames};

    // Counting starts after every buffer has been built.
    const long before = allocationCount();
    for (double mode : {kClean, kLegacy, kLims, kFull}) {
        for (int32_t id = 0; id < kEffectParameterCount; ++id)
            rig.effect->setParameter(id, double((id * 7 + int(mode * 3)) % 11) / 10.0);
        rig.effect->setParameter(kProcessingMode, mode);
        rig.effect->setParameter(kDepth, 0.8);
        rig.effect->process32(fIn, fOuts, kFrames);
        rig.effect->process64(dIn, dOuts, kFrames);
        rig.effect->setParameter(kResetRequest, 1.0); // clears in place at an unchanged rate
        rig.effect->setParameter(kDelayClockMode, 1.0);
        rig.effect->setParameter(kInfRepeat, 1.0);
        rig.host.info.musicalPosition += 1.0;
        rig.effect->process64(dIn, dOuts, kFrames);
        rig.effect->processBypassed32(fIn, fOuts, kFrames);
        rig.effect->processBypassed64(dIn, dOuts, kFrames);
        rig.effect->setParameter(kInfRepeat, 0.0);
        // Output ids 0 to 114 are read as well, since reads happen on the audio path too.
        for (int32_t id = 0; id <= 114; ++id) {
            double v = 0.0;
            rig.effect->getOutputParameter(id, &v);
        }
    }
    const long during = allocationCount() - before;
    EXPECT_EQ(during, 0);
}

TEST(EffectAllocation, DelayLineAllocatesOnlyWhenItsLengthChanges)
{
    ClockedDelayLine line;
    line.setup(48000.0);
    // One tick, so the line holds data before counting starts.
    line.tick(dspmath::Stereo{1.0, 1.0}, 1.0, false);
    const long before = allocationCount();
    line.setup(48000.0);
    line.clear();
    // Setting up again at the same rate and clearing must reuse the memory.
    EXPECT_EQ(allocationCount(), before);
    line.setup(96000.0);
    EXPECT_GT(allocationCount(), before);
    // 9.6 s × 96000 + 1 = 921601.
    EXPECT_EQ(line.length(), 921601);
}
