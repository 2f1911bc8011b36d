// Predecessor conversions: parameter slots, the two-selector note encoding and missing defaults.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "parameters/LegacyConversion.h"
#include "parameters/NoteTables.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterTable.h"

namespace {

TEST(LegacyConversion, SlotsMapToIdsAndRescaleWhereNeeded)
{
    struct Case {
        int32_t slot;
        int32_t id;
        double in;
        double out;
    };
    const Case cases[] = {
        {0, kInput, 0.3, 0.3},
        {1, kOutput, 0.3, 0.3},
        {2, kMix, 0.3, 0.3},
        {3, kDelayTime, 0.3, 0.1},
        {4, kDelayX2, 1.0, 1.0},
        {5, kDelayInvert, 1.0, 1.0},
        {6, kFeedback, 0.3, 0.3},
        {7, kHiCut, 1.0, 1.0},
        {8, kFeedbackInvert, 1.0, 1.0},
        {9, kManualVco, 0.3, 0.3},
        {10, kDepth, 0.3, 0.3},
        {11, kWaveform, 0.3, 0.3},
        {12, kLfoRate, 0.3, 0.3},
        {13, kInfRepeat, 1.0, 0.0},
        {14, kProcess, 1.0, 1.0},
        {15, kDelayClockMode, 1.0, 1.0},
        {16, kUnusedParameter, 0.3, 0.3},
        {-1, kUnusedParameter, 0.3, 0.3},
        {1 << 30, kUnusedParameter, 0.3, 0.3},
    };
    for (const Case& c : cases) {
        double value = c.in;
        EXPECT_EQ(mapLegacyParameter(c.slot, &value), c.id) << c.slot;
        EXPECT_DOUBLE_EQ(value, c.out) << c.slot;
    }
    // With a null value pointer there is nothing to rescale, and the id still comes back.
    EXPECT_EQ(mapLegacyParameter(3, nullptr), kDelayTime);
}

TEST(LegacyConversion, NoteSelectorsPickADelayNoteRowByLength)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The position expected whenever the selected fraction names no row of the table.
    const double quarter = 0.3728813559322;
    struct Case {
        double numeratorValue;
        double denominatorValue;
        double position;
    };
    // Selectors out of range are clamped rather than refused, and NaN selectors also land on a
    // row, so each case here yields a position.
    const Case cases[] = {
        {0.0, 0.99, 0.0},                         // 1/96: "1/64 Triplet"
        {0.99, 0.0, 1.0},                         // 9/1
        {0.5, 0.1, kDelayNoteTable[49].position}, // 5/2
        {0.2, 0.4, kDelayNoteTable[27].position}, // 3/8: "1/4 Dotted"
        {0.2, 0.5, quarter},                      // 3/12: rows hold 1/4, so no row matches
        {0.99, 0.99, quarter},                    // 9/96 is no row
        {5.0, -3.0, 1.0},                         // selectors forced into range: 9/1
        {-1.0, 7.0, 0.0},                         // 1/96
        {nan, nan, kDelayNoteTable[38].position}, // 1/1
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(mapLegacyNote(c.numeratorValue, c.denominatorValue), c.position)
            << c.numeratorValue << ", " << c.denominatorValue;
}

TEST(LegacyConversion, MissingValuesTakeThePredecessorDefaults)
{
    const std::pair<int32_t, double> cases[] = {
        {0, 1.0},
        {2, 1.0},
        {9, 1.0},
        {28, 1.0},
        {1, 1.0 / 3.0},
        {7, 0.0},
        {8, 0.0},
        {14, 0.0},
        {16, 0.0},
        {18, 0.0},
        {23, 0.0},
        {25, 0.0},
        {27, 0.0},
        {31, 0.0},
        {34, 0.0},
        {39, 0.0},
        {41, 0.0},
        {4, 0.5},
        {15, curves::delayTimeValue(250.0)},
        {17, 22.0 / 59.0},
        {32, 37.0 / 59.0},
        {35, 9.0 / 37.0},
        {38, 0.0},
        {79, 0.0},
        {-5, 0.0},
        {1000, 0.0},
    };
    for (const auto& [id, value] : cases)
        EXPECT_DOUBLE_EQ(getLegacyDefault(id), value) << id;
}

} // namespace
