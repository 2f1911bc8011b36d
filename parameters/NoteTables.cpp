// The two 60-row note tables of the tempo-synchronised delay and LFO.
#include "parameters/NoteTables.h"

#include <cmath>

namespace {

// kOther rows are disabled and get no menu place; kDotted and kTriplet also set their flags.
enum class NoteKind : uint8_t { kPlain, kDotted, kTriplet, kOther };

struct NoteSource {
    const char* name;
    int32_t numerator;
    int32_t denominator;
    NoteKind kind;
    double length;   // numerator / denominator as published: 15 significant digits
    double position; // row / 59 as published: 14 decimals
};

using N = NoteKind;

// Shortest note first. The lengths and positions are the published decimal values (rows 12 and 19
// round their last digit up), kept literally so stored values compare equal.
constexpr NoteSource kDelayNotes[kNoteRowCount] = {
    {"1/64 Triplet", 1, 96, N::kTriplet, 0.0104166666666667, 0.0},
    {"1/64", 1, 64, N::kPlain, 0.015625, 0.01694915254237},
    {"1/32 Triplet", 1, 48, N::kTriplet, 0.0208333333333333, 0.03389830508475},
    {"1/32", 1, 32, N::kPlain, 0.03125, 0.05084745762712},
    {"1/16 Triplet", 1, 24, N::kTriplet, 0.0416666666666667, 0.06779661016949},
    {"1/32 Dotted", 3, 64, N::kDotted, 0.046875, 0.08474576271186},
    {"5/96", 5, 96, N::kOther, 0.0520833333333333, 0.10169491525424},
    {"1/16", 1, 16, N::kPlain, 0.0625, 0.11864406779661},
    {"7/96", 7, 96, N::kOther, 0.0729166666666667, 0.13559322033898},
    {"5/64", 5, 64, N::kOther, 0.078125, 0.15254237288136},
    {"1/8 Triplet", 1, 12, N::kTriplet, 0.0833333333333333, 0.16949152542373},
    {"1/16 Dotted", 3, 32, N::kDotted, 0.09375, 0.18644067796610},
    {"5/48", 5, 48, N::kOther, 0.104166666666667, 0.20338983050848},
    {"7/64", 7, 64, N::kOther, 0.109375, 0.22033898305085},
    {"1/8", 1, 8, N::kPlain, 0.125, 0.23728813559322},
    {"9/64", 9, 64, N::kOther, 0.140625, 0.25423728813559},
    {"7/48", 7, 48, N::kOther, 0.145833333333333, 0.27118644067797},
    {"5/32", 5, 32, N::kOther, 0.15625, 0.28813559322034},
    {"1/4 Triplet", 1, 6, N::kTriplet, 0.166666666666667, 0.30508474576271},
    {"1/8 Dotted", 3, 16, N::kDotted, 0.1875, 0.32203389830509},
    {"5/24", 5, 24, N::kOther, 0.208333333333333, 0.33898305084746},
    {"7/32", 7, 32, N::kOther, 0.21875, 0.35593220338983},
    {"1/4", 1, 4, N::kPlain, 0.25, 0.37288135593220},
    {"9/32", 9, 32, N::kOther, 0.28125, 0.38983050847458},
    {"7/24", 7, 24, N::kOther, 0.291666666666667, 0.40677966101695},
    {"5/16", 5, 16, N::kOther, 0.3125, 0.42372881355932},
    {"1/2 Triplet", 1, 3, N::kTriplet, 0.333333333333333, 0.44067796610169},
    {"1/4 Dotted", 3, 8, N::kDotted, 0.375, 0.45762711864407},
    {"5/12", 5, 12, N::kOther, 0.416666666666667, 0.47457627118644},
    {"7/16", 7, 16, N::kOther, 0.4375, 0.49152542372881},
    {"1/2", 1, 2, N::kPlain, 0.5, 0.50847457627119},
    {"9/16", 9, 16, N::kOther, 0.5625, 0.52542372881356},
    {"7/12", 7, 12, N::kOther, 0.583333333333333, 0.54237288135593},
    {"5/8", 5, 8, N::kOther, 0.625, 0.55932203389831},
    {"1/1 Triplet", 2, 3, N::kTriplet, 0.666666666666667, 0.57627118644068},
    {"1/2 Dotted", 3, 4, N::kDotted, 0.75, 0.59322033898305},
    {"5/6", 5, 6, N::kOther, 0.833333333333333, 0.61016949152542},
    {"7/8", 7, 8, N::kOther, 0.875, 0.62711864406780},
    {"1/1", 1, 1, N::kPlain, 1, 0.64406779661017},
    {"9/8", 9, 8, N::kOther, 1.125, 0.66101694915254},
    {"7/6", 7, 6, N::kOther, 1.16666666666667, 0.67796610169492},
    {"5/4", 5, 4, N::kOther, 1.25, 0.69491525423729},
    {"4/3", 4, 3, N::kOther, 1.33333333333333, 0.71186440677966},
    {"1/1 Dotted", 3, 2, N::kDotted, 1.5, 0.72881355932203},
    {"5/3", 5, 3, N::kOther, 1.66666666666667, 0.74576271186441},
    {"7/4", 7, 4, N::kOther, 1.75, 0.76271186440678},
    {"2/1", 2, 1, N::kPlain, 2, 0.77966101694915},
    {"9/4", 9, 4, N::kOther, 2.25, 0.79661016949153},
    {"7/3", 7, 3, N::kOther, 2.33333333333333, 0.81355932203390},
    {"5/2", 5, 2, N::kOther, 2.5, 0.83050847457627},
    {"8/3", 8, 3, N::kOther, 2.66666666666667, 0.84745762711864},
    {"3/1", 3, 1, N::kPlain, 3, 0.86440677966102},
    {"7/2", 7, 2, N::kOther, 3.5, 0.88135593220339},
    {"4/1", 4, 1, N::kPlain, 4, 0.89830508474576},
    {"9/2", 9, 2, N::kOther, 4.5, 0.91525423728814},
    {"5/1", 5, 1, N::kPlain, 5, 0.93220338983051},
    {"6/1", 6, 1, N::kOther, 6, 0.94915254237288},
    {"7/1", 7, 1, N::kPlain, 7, 0.96610169491525},
    {"8/1", 8, 1, N::kOther, 8, 0.98305084745763},
    {"9/1", 9, 1, N::kPlain, 9, 1.00000000000000},
};

// Euclid's algorithm. All table numerators and denominators are positive, so the result is never
// zero; for example gcd(6, 192) is 6.
constexpr int32_t gcd(int32_t a, int32_t b)
{
    while (b != 0) {
        const int32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// nextMenuIndex is shared across calls and advances only for enabled rows, so enabled rows get
// consecutive menu indices in table order and disabled rows get -1.
constexpr QelNoteRow makeRow(const NoteSource& source, int32_t row, double position, int32_t& nextMenuIndex)
{
    QelNoteRow out{};
    out.row = row;
    out.numerator = source.numerator;
    out.denominator = source.denominator;
    out.dotted = source.kind == N::kDotted;
    out.triplet = source.kind == N::kTriplet;
    out.enabled = source.kind != N::kOther;
    out.menuIndex = out.enabled ? nextMenuIndex++ : -1;
    // Nominal note: a dotted note is 3/2 of it, a triplet 2/3 of it.
    int32_t shownNum = source.numerator;
    int32_t shownDen = source.denominator;
    // Example: dotted 3/64 becomes 6/192, reduced to 1/32. Triplet 1/96 becomes 3/192, reduced to
    // 1/64. Triplet 2/3 becomes 6/6, reduced to 1/1, matching the row names.
    if (out.dotted) {
        shownNum *= 2;
        shownDen *= 3;
    } else if (out.triplet) {
        shownNum *= 3;
        shownDen *= 2;
    }
    const int32_t divisor = gcd(shownNum, shownDen);
    out.shownNumerator = shownNum / divisor;
    out.shownDenominator = shownDen / divisor;
    // Copying stops at the source's end or one byte short of the field, and out was
    // zero-initialised, so the name always stays terminated and a long name is cut.
    for (size_t i = 0; source.name[i] != '\0' && i + 1 < sizeof out.name; ++i)
        out.name[i] = source.name[i];
    out.length = source.length;
    out.position = position;
    return out;
}

// The LFO table walks the delay notes backwards; row numbers, menu places and positions are its own.
constexpr QelNoteTable buildTable(bool reversed)
{
    // Value-initialised so every unset field, including the name's tail, is zero.
    QelNoteTable table{};
    int32_t menuIndex = 0;
    for (int32_t r = 0; r < kNoteRowCount; ++r) {
        // When reversed, LFO row 0 takes the delay source "9/1" and LFO row 59 takes "1/64
        // Triplet".
        const NoteSource& source = kDelayNotes[reversed ? kNoteRowCount - 1 - r : r];
        // The position comes from row r, not from the source. Both tables therefore share the
        // ascending 0 to 1 position column; LFO row 0 ("9/1") sits at position 0.
        table[static_cast<size_t>(r)] = makeRow(source, r, kDelayNotes[r].position, menuIndex);
    }
    return table;
}

} // namespace

// Both tables are built at compile time, so the literal positions are copied exactly and stored
// values compare equal.
constexpr QelNoteTable kDelayNoteTable = buildTable(false);
constexpr QelNoteTable kLfoNoteTable = buildTable(true);

int32_t noteRowForValue(double value)
{
    // Zero, negatives and NaN all select row 0.
    if (!(value > 0.0))
        return 0;
    // Values of 1 or more select the last row, 59.
    if (value >= 1.0)
        return kNoteRowCount - 1;
    // Rounds to the nearest of the 60 equally spaced positions. Example: 0.5 × 59 + 0.5 = 30, row
    // 30 ("1/2" in the delay table); 0.3728813559322 × 59 ≈ 22, plus 0.5 truncates to row 22
    // ("1/4").
    return static_cast<int32_t>(value * (kNoteRowCount - 1) + 0.5);
}
