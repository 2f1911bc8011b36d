// Note tables: row numbering, short-list places, nominal notes, reversal and the default rows.
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "parameters/NoteTables.h"
#include "parameters/ParameterTable.h"

namespace {

// Row r must sit at position r/59, so the 60 rows spread evenly over 0 to 1, and lengths must rise
// strictly from row to row. A row is enabled exactly when it has a short-list place.
TEST(NoteTables, DelayTableRunsShortestToLongest)
{
    const QelNoteTable& t = kDelayNoteTable;
    ASSERT_EQ(t.size(), 60u);
    for (int32_t r = 0; r < kNoteRowCount; ++r) {
        const QelNoteRow& row = t[r];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.row, r);
        EXPECT_NEAR(row.length, row.numerator / row.denominator, 1e-14);
        EXPECT_NEAR(row.position, r / 59.0, 1e-14);
        if (r > 0) {
            EXPECT_GT(row.length, t[r - 1].length);
        }
        EXPECT_EQ(row.enabled, row.menuIndex >= 0);
        // A row is at most one of dotted and triplet, and each flag must match the word in the
        // row's name.
        EXPECT_LE(row.dotted + row.triplet, 1);
        EXPECT_EQ(row.dotted, std::strstr(row.name, "Dotted") != nullptr);
        EXPECT_EQ(row.triplet, std::strstr(row.name, "Triplet") != nullptr);
    }
    // These are 1/59, 12/59 and 19/59 written out as fixed numbers, so a change in the spacing
    // shows up as a plain value mismatch.
    EXPECT_DOUBLE_EQ(t[1].position, 0.01694915254237);
    EXPECT_DOUBLE_EQ(t[12].position, 0.20338983050848);
    EXPECT_DOUBLE_EQ(t[19].position, 0.32203389830509);
    // Row 0 is "1/64 Triplet": two thirds of 1/64 is 1/96, about 0.0104167.
    EXPECT_DOUBLE_EQ(t[0].length, 0.0104166666666667);
}

TEST(NoteTables, ShortListPlacesCountZeroToTwentyFiveInTableOrder)
{
    // Both tables must number their enabled rows 0, 1, 2 and so on in table order, with no gap and
    // no repeat. They must end after 26 enabled rows, so the places run 0 to 25.
    for (const QelNoteTable* t : {&kDelayNoteTable, &kLfoNoteTable}) {
        int32_t next = 0;
        for (const QelNoteRow& row : *t)
            if (row.enabled) {
                EXPECT_EQ(row.menuIndex, next++) << row.name;
            }
        EXPECT_EQ(next, 26);
    }
}

// Dotted and triplet rows show the plain note they are built on, so "1/32 Dotted" shows 1/32. Rows
// such as "5/96" and "9/1" show their own fraction.
TEST(NoteTables, NominalNoteOfDottedAndTripletRows)
{
    struct Case {
        int32_t row;
        const char* name;
        int32_t shownNumerator;
        int32_t shownDenominator;
    };
    const Case cases[] = {
        {0, "1/64 Triplet", 1, 64}, {5, "1/32 Dotted", 1, 32}, {6, "5/96", 5, 96},
        {34, "1/1 Triplet", 1, 1},  {43, "1/1 Dotted", 1, 1},  {59, "9/1", 9, 1},
    };
    for (const Case& c : cases) {
        const QelNoteRow& row = kDelayNoteTable[c.row];
        EXPECT_STREQ(row.name, c.name);
        EXPECT_EQ(row.shownNumerator, c.shownNumerator) << c.name;
        EXPECT_EQ(row.shownDenominator, c.shownDenominator) << c.name;
    }
}

TEST(NoteTables, LfoTableIsTheDelayTableReversedWithItsOwnRowsAndPositions)
{
    for (int32_t r = 0; r < kNoteRowCount; ++r) {
        const QelNoteRow& lfo = kLfoNoteTable[r];
        // LFO row r holds delay row 59 - r, so LFO row 0 is delay row 59, "9/1". Its row number
        // and position belong to place r and are not copied from the mirrored row.
        const QelNoteRow& delay = kDelayNoteTable[kNoteRowCount - 1 - r];
        SCOPED_TRACE(r);
        EXPECT_STREQ(lfo.name, delay.name);
        EXPECT_EQ(lfo.numerator, delay.numerator);
        EXPECT_EQ(lfo.denominator, delay.denominator);
        EXPECT_EQ(lfo.length, delay.length);
        EXPECT_EQ(lfo.shownNumerator, delay.shownNumerator);
        EXPECT_EQ(lfo.shownDenominator, delay.shownDenominator);
        EXPECT_EQ(lfo.enabled, delay.enabled);
        EXPECT_EQ(lfo.dotted, delay.dotted);
        EXPECT_EQ(lfo.triplet, delay.triplet);
        EXPECT_EQ(lfo.row, r);
        EXPECT_EQ(lfo.position, kDelayNoteTable[r].position);
    }
}

// Delay Note defaults to 22/59 and LFO Note to 37/59. Delay row 22 and LFO row 37, which mirrors
// delay row 59 - 37 = 22, are both "1/4".
TEST(NoteTables, BothDefaultsSelectTheQuarterNote)
{
    EXPECT_STREQ(kDelayNoteTable[noteRowForValue(getParameterDefault(kDelayNote))].name, "1/4");
    EXPECT_STREQ(kLfoNoteTable[noteRowForValue(getParameterDefault(kLfoNote))].name, "1/4");
}

TEST(NoteTables, RowForValueStaysInsideTheTable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The cases show the value scaled by 59 and rounded half up: 0.5/59 gives row 1 and 0.49/59
    // gives row 0. Values past either end, and the infinities, clamp to row 0 or 59, and NaN gives
    // row 0.
    const std::pair<double, int32_t> cases[] = {
        {0.0, 0},
        {0.5 / 59.0, 1},
        {0.49 / 59.0, 0},
        {1.0, 59},
        {2.0, 59},
        {-1.0, 0},
        {nan, 0},
        {std::numeric_limits<double>::infinity(), 59},
        {-std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& [value, row] : cases)
        EXPECT_EQ(noteRowForValue(value), row) << value;
}

} // namespace
