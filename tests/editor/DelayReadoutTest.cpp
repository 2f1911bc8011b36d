// Read-out digits, note lengths, headroom meter ballistics and the nudge buttons' repeat timing.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "editor/DelayReadout.h"
#include "editor/HeadroomBallistics.h"
#include "editor/NudgeAutoRepeat.h"
#include "parameters/ParameterCurves.h"

namespace {

// Short alias so each case below reads as five display slots, a blank slot being kBlankDigit.
constexpr int32_t B = kBlankDigit;

// Numbers are right-aligned in five slots with blanks in front. Fractions are cut, not rounded, so
// 120.9 shows 120. Above five digits only the last four show after a blank, so 123456 shows 3456.
// Negative and NaN input show a single 0.
TEST(DelayReadout, DigitsOfANumber)
{
    struct Case {
        double number;
        QelReadoutDigits digits;
    };
    const Case cases[] = {
        {250, {B, B, 2, 5, 0}},
        {7, {B, B, B, B, 7}},
        {0, {B, B, B, B, 0}},
        {14400, {1, 4, 4, 0, 0}},
        {120.9, {B, B, 1, 2, 0}},
        {1000, {B, 1, 0, 0, 0}},
        {9999, {B, 9, 9, 9, 9}},
        {19200, {1, 9, 2, 0, 0}},
        {123456, {B, 3, 4, 5, 6}},
        {-5, {B, B, B, B, 0}},
        {std::nan(""), {B, B, B, B, 0}},
        {1e300, {B, 3, 6, 4, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(delayDigitsForNumber(c.number), c.digits);
    }
}

// A note puts its numerator in the second slot and its denominator right-aligned in the last two,
// with the third slot blank. A digit lights its meter at a tenth of its value, and a blank lights
// it fully.
TEST(DelayReadout, DigitsOfANote)
{
    EXPECT_EQ(delayDigitsForNote(1, 4), (QelReadoutDigits{B, 1, B, B, 4}));
    EXPECT_EQ(delayDigitsForNote(3, 16), (QelReadoutDigits{B, 3, B, 1, 6}));
    EXPECT_EQ(delayDigitsForNote(9, 1), (QelReadoutDigits{B, 9, B, B, 1}));
    EXPECT_EQ(delayDigitsForNote(5, 96), (QelReadoutDigits{B, 5, B, 9, 6}));
    EXPECT_EQ(digitMeterValue(B), 1.0);
    EXPECT_EQ(digitMeterValue(4), 0.4);
}

// A quarter note is one beat: 60000 / 120 = 500 ms. Nine whole notes at 20 bpm are 9 × 4 × 3000 =
// 108000 ms. A zero tempo or a zero denominator gives 0 rather than dividing by zero.
TEST(DelayReadout, DelayFromKnobsAndNoteLengths)
{
    EXPECT_EQ(delayMsFromKnobs(1.0, curves::delayTimeValue(250.0), 1.0), 250.0);
    EXPECT_EQ(delayMsFromKnobs(2.0, 0.75, 1.0), 14400.0);
    EXPECT_EQ(delayMsFromKnobs(1.0, 0.5, 1.5), 7200.0);
    EXPECT_EQ(noteLengthMs(1, 4, 120.0), 500.0);
    EXPECT_EQ(noteLengthMs(9, 1, 20.0), 108000.0);
    EXPECT_EQ(noteLengthMs(1, 4, 0.0), 0.0);
    EXPECT_EQ(noteLengthMs(1, 0, 120.0), 0.0);
}

// headroomTarget clamps 20·ln(level)/24 + 1 into [0, 1], and NaN gives 0. headroomMeterValue takes
// the shown value, the ms since then and a new level run through headroomTarget. A higher target
// shows at once. Otherwise the bar falls by 1/600 per ms until it meets the target, so 1.0 after
// 300 ms is 0.5 and after 60 ms is 0.9.
TEST(HeadroomMeter, PeaksShowAtOnceAndFallInSixHundredMs)
{
    EXPECT_EQ(headroomTarget(1.0), 1.0);
    EXPECT_EQ(headroomTarget(2.0), 1.0);
    EXPECT_NEAR(headroomTarget(0.5), 20.0 * std::log(0.5) / 24.0 + 1.0, 1e-12);
    EXPECT_NEAR(headroomTarget(0.5), 0.4224, 1e-4);
    EXPECT_EQ(headroomTarget(0.05), 0.0);
    EXPECT_EQ(headroomTarget(0.1), 0.0); // below the bar's bottom, never negative
    EXPECT_EQ(headroomTarget(std::nan("")), 0.0);

    EXPECT_NEAR(headroomMeterValue(1.0, 300, 0.05), 0.5, 1e-12);
    EXPECT_EQ(headroomMeterValue(1.0, 600, 0.05), 0.0);
    EXPECT_EQ(headroomMeterValue(1.0, 5000, 0.05), 0.0);
    EXPECT_EQ(headroomMeterValue(0.2, 30, 1.0), 1.0);
    EXPECT_NEAR(headroomMeterValue(1.0, 60, 0.5), 0.9, 1e-12);
}

// A delay button first repeats once held more than 500 ms. It then repeats whenever more than 200
// ms have passed since the last repeat, and from 2500 ms on after more than 35 ms. Past 5000 ms
// its value drops to the coarse 0.7. Note buttons keep the 200 ms pace and the full value at any
// hold time.
TEST(NudgeAutoRepeat, TimingOfDelayAndNoteButtons)
{
    struct Case {
        bool delayButton;
        uint32_t held;
        uint32_t sinceLast;
        bool fire;
        double value;
    };
    const Case cases[] = {
        {true, 500, 500, false, 0},    {true, 530, 530, true, 1.0},   {true, 1000, 200, false, 0},
        {true, 1000, 201, true, 1.0},  {true, 2500, 36, true, 1.0},   {true, 2500, 35, false, 0},
        {true, 5001, 36, true, 0.7},   {true, 5000, 36, true, 1.0},   {false, 3000, 36, false, 0},
        {false, 3000, 201, true, 1.0}, {false, 9000, 201, true, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delayButton << " " << c.held << " " << c.sinceLast);
        const QelNudgeRepeat r = nudgeRepeatFor(c.delayButton, c.held, c.sinceLast);
        EXPECT_EQ(r.fire, c.fire);
        if (c.fire) {
            EXPECT_EQ(r.value, c.value);
        }
    }
}

} // namespace
