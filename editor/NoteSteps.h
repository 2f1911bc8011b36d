// Stepping through a note table and finding a note menu's choice by its title.
#pragma once

#include <cstdint>

#include "parameters/NoteTables.h"

// The first row of the short list from row `from` on, towards row 59 (upwards) or row 0; -1 when none.
int32_t findEnabledNoteRow(const QelNoteTable& table, int32_t from, bool upwards);

// The row a nudge button steps to from the normalised note value current: one row down for decrement,
// up otherwise (reversed when speedFactor is above 1), clamped to 0..59; without allRows it goes on to the
// next row of the short list in the same direction. -1 when no row qualifies.
int32_t steppedNoteRow(const QelNoteTable& table, double current, double speedFactor, bool decrement, bool allRows);

// The row a wheel turn lands on: the row of value, or without allRows the next short-list row from there
// in the turn's direction. -1 when none.
int32_t wheelNoteRow(const QelNoteTable& table, double value, bool upwards, bool allRows);

// The first row whose name equals title over their first 16 characters; -1 for a null or empty title, or
// when no row matches (a foreign title must not become a note).
int32_t noteRowForTitle(const QelNoteTable& table, const char* title);

// The normalised value that selects row r.
inline double noteValueForRow(int32_t row)
{
    return row / static_cast<double>(kNoteRowCount - 1);
}
