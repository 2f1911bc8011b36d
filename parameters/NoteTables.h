// The two 60-row note tables of the tempo-synchronised delay (id 17) and LFO (id 32).
#pragma once

#include <array>
#include <cstdint>

struct QelNoteRow {
    int32_t row;       // 0..59
    int32_t menuIndex; // place in the short note list (plain, dotted, triplet rows), else -1
    double numerator;  // note length as a fraction of a whole note
    double denominator;
    int32_t shownNumerator; // nominal note: 2/3 of a dotted length, 3/2 of a triplet length
    int32_t shownDenominator;
    uint8_t enabled; // 1 for rows of the short list
    uint8_t dotted;
    uint8_t triplet;
    char name[21];
    double length;   // numerator / denominator to 15 significant digits
    double position; // normalised value selecting the row: row / 59 to 14 decimals
};

inline constexpr int32_t kNoteRowCount = 60;
using QelNoteTable = std::array<QelNoteRow, kNoteRowCount>;

// Shortest note first.
extern const QelNoteTable kDelayNoteTable;
// The same notes, longest first.
extern const QelNoteTable kLfoNoteTable;

// The row a normalised value selects: round(59 v), with v forced into 0..1 (NaN counts as 0).
int32_t noteRowForValue(double value);
