// Note table stepping and menu-title lookup.
#include "editor/NoteSteps.h"

#include <cstring>

namespace {
// Menu titles are compared over the length the menus were always read with.
constexpr size_t kTitleCompareLength = 16;
} // namespace

// A start outside the table's rows answers -1 before any row is read, so callers may pass an
// unchecked row.
int32_t findEnabledNoteRow(const QelNoteTable& table, int32_t from, bool upwards)
{
    if (from < 0 || from >= kNoteRowCount)
        return -1;
    // The start row itself is tested first, so an enabled start row comes back as is; the walk
    // stops when it leaves 0..kNoteRowCount-1.
    for (int32_t r = from; r >= 0 && r < kNoteRowCount; r += upwards ? 1 : -1)
        if (table[static_cast<size_t>(r)].enabled)
            return r;
    return -1;
}

int32_t steppedNoteRow(const QelNoteTable& table, double current, double speedFactor, bool decrement, bool allRows)
{
    int32_t step = decrement ? -1 : 1;
    // A speed factor above 1 turns the step round: a decrement with speedFactor 2 steps +1, one
    // row up.
    if (speedFactor > 1.0)
        step = -step;
    int32_t row = noteRowForValue(current) + step;
    // Clamping keeps the edge row, so stepping down from row 0 stays on row 0 and the short-list
    // search starts there.
    row = row < 0 ? 0 : (row >= kNoteRowCount ? kNoteRowCount - 1 : row);
    return allRows ? row : findEnabledNoteRow(table, row, step > 0);
}

int32_t wheelNoteRow(const QelNoteTable& table, double value, bool upwards, bool allRows)
{
    const int32_t row = noteRowForValue(value);
    return allRows ? row : findEnabledNoteRow(table, row, upwards);
}

int32_t noteRowForTitle(const QelNoteTable& table, const char* title)
{
    if (!title || title[0] == '\0')
        return -1;
    // Rows are searched in table order, and the row's own row field is returned, not its position
    // in the table.
    for (const QelNoteRow& row : table)
        if (std::strncmp(row.name, title, kTitleCompareLength) == 0)
            return row.row;
    return -1;
}
