// Note stepping by nudge button and wheel, and finding a menu choice by its title.
#include <gtest/gtest.h>

#include "editor/NoteSteps.h"

namespace {

TEST(NoteSteps, ButtonsStepToTheNextShortListRow)
{
    const QelNoteTable& t = kDelayNoteTable;
    // Row 22 is "1/4"; up goes past the rows outside the short list to "1/2 Triplet" (26).
    EXPECT_EQ(steppedNoteRow(t, noteValueForRow(22), 1.0, false, false), 26);
    EXPECT_EQ(steppedNoteRow(t, noteValueForRow(22), 1.0, true, false), 19);
    EXPECT_EQ(steppedNoteRow(t, noteValueForRow(22), 1.0, false, true), 23);
    // A speed factor above 1 reverses the step.
    EXPECT_EQ(steppedNoteRow(t, noteValueForRow(22), 100.0, false, false), 19);
    // At row 0 the step down stays on row 0, which is in the short list.
    EXPECT_EQ(steppedNoteRow(t, 0.0, 1.0, true, false), 0);
    EXPECT_EQ(steppedNoteRow(t, 1.0, 1.0, false, false), 59);
}

TEST(NoteSteps, NoShortListRowInTheDirectionGivesNone)
{
    QelNoteTable t = kDelayNoteTable;
    t[59].enabled = 0;
    EXPECT_EQ(steppedNoteRow(t, noteValueForRow(58), 1.0, false, false), -1);
    EXPECT_EQ(steppedNoteRow(t, noteValueForRow(58), 1.0, false, true), 59);
    EXPECT_EQ(wheelNoteRow(t, noteValueForRow(58), true, false), -1);
}

TEST(NoteSteps, WheelLandsOnTheShortListRowAtOrPastTheKnob)
{
    const QelNoteTable& t = kDelayNoteTable;
    EXPECT_EQ(wheelNoteRow(t, noteValueForRow(23), true, false), 26);
    EXPECT_EQ(wheelNoteRow(t, noteValueForRow(23), false, false), 22);
    EXPECT_EQ(wheelNoteRow(t, noteValueForRow(22), true, false), 22);
    EXPECT_EQ(wheelNoteRow(t, noteValueForRow(23), true, true), 23);
}

TEST(NoteSteps, MenuTitleFindsItsRow)
{
    EXPECT_EQ(noteRowForTitle(kDelayNoteTable, "1/4"), 22);
    EXPECT_EQ(noteRowForTitle(kDelayNoteTable, "1/4 Triplet"), 18);
    EXPECT_EQ(noteRowForTitle(kLfoNoteTable, "9/1"), 0);
    // Only the first 16 characters count.
    EXPECT_EQ(noteRowForTitle(kDelayNoteTable, "1/64 Triplet"), 0);
    EXPECT_EQ(noteRowForTitle(kDelayNoteTable, "---------------"), -1);
    EXPECT_EQ(noteRowForTitle(kDelayNoteTable, "1/5"), -1);
    EXPECT_EQ(noteRowForTitle(kDelayNoteTable, ""), -1);
    EXPECT_EQ(noteRowForTitle(kDelayNoteTable, nullptr), -1);
}

} // namespace
