// Typed values: the number reader's marks and suffixes, the waveform words and every conversion range.
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "editor/ValueEntry.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterId.h"

namespace {

// Copies through copyEntryText first, as the editor does, so the parser sees the same text the
// editor would hand it after the length limit.
bool parse(const std::string& text, double* out)
{
    char buffer[kValueEntryBufferSize];
    copyEntryText(text.c_str(), buffer);
    return parseNumericText(buffer, out);
}

// Worked cases: a "k" stands in for the decimal point and multiplies by 1000 ("2k5" is 2.5 × 1000
// = 2500, "k5" is 500), "m" divides by 1000, a repeated mark counts once ("0,,5" is 0.5), marks
// after the first are dropped ("1.5.2" is 1.502), and spaces are skipped.
TEST(ValueEntry, ReadsNumbersWithMarksAndSuffixes)
{
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"5", 5.0},       {"5,5", 5.5},    {"+7", 7.0},   {"", 0.0},        {"-6", -6.0},      {"2k5", 2500.0},
        {"2.5k", 2500.0}, {"k5", 500.0},   {"5m", 0.005}, {"1.5.2", 1.502}, {"1 000", 1000.0}, {"6k", 6000.0},
        {"12.5", 12.5},   {"0,,5", 0.5},   {"1..5", 1.5}, {"2kk", 2000.0},  {"\t42", 42.0},    {"-130", -130.0},
        {"1.5", 1.5},     {"-00.00", 0.0}, {"m00", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting at -99 makes an accepted parse that never writes the result fail, even for ""
        // whose expected value is 0.
        double x = -99.0;
        ASSERT_TRUE(parse(c.text, &x));
        EXPECT_NEAR(x, c.expected, 1e-12);
    }
}

// The sign bit is checked because EXPECT_EQ alone would also pass -0.0 against 0.0.
TEST(ValueEntry, EveryZeroIsPlusZero)
{
    for (const char* text : {"-0", "-0.0", "-00k", "-m0", "-000"}) {
        double x = 1.0;
        ASSERT_TRUE(parse(text, &x)) << text;
        EXPECT_EQ(x, 0.0) << text;
        EXPECT_FALSE(std::signbit(x)) << text;
    }
}

TEST(ValueEntry, RefusesMarksWithoutNumbersAndForeignCharacters)
{
    // A mark with no digit, a letter, an exponent, a minus after a digit, a second minus, a
    // percent sign and a hex prefix each make the whole text refused.
    for (const char* text : {".", "k", "-", "-.", ",.", "mm", "-.k", "abc", "1e3", "5-3", "--5", "12%", "0x10"}) {
        double x = 0.0;
        EXPECT_FALSE(parse(text, &x)) << text;
    }
}

// Sixty-four digits used to overflow the integer the digits were gathered in.
TEST(ValueEntry, LongDigitRunsAreRefusedNotOverflowed)
{
    double x = 0.0;
    EXPECT_FALSE(parse(std::string(64, '9'), &x));
    EXPECT_FALSE(parse(std::string(kValueEntryMaxDigits + 1, '1'), &x));
    // The longest accepted run of nines reads close to 1e32; the 1e18 tolerance leaves room for
    // double rounding.
    ASSERT_TRUE(parse(std::string(kValueEntryMaxDigits, '9'), &x));
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_NEAR(x, 1e32, 1e18);
    // Only the first 64 characters of a field count.
    char buffer[kValueEntryBufferSize];
    // Two hundred characters are cut to kValueEntryMaxChars, whatever they are.
    copyEntryText(std::string(200, '7').c_str(), buffer);
    EXPECT_EQ(std::strlen(buffer), kValueEntryMaxChars);
}

// A decimal comma locale must not change how "5.5" or "5,5" read.
TEST(ValueEntry, ReadingDoesNotDependOnTheLocale)
{
    // The name is copied at once, because the pointer setlocale returns can be overwritten by the
    // next call.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    // The first of these names the system accepts is used; if none is installed, the test runs
    // under the saved locale and its message says "C".
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    double dot = 0.0;
    double commaValue = 0.0;
    EXPECT_TRUE(parse("5.5", &dot));
    EXPECT_TRUE(parse("5,5", &commaValue));
    // The saved locale is put back before the checks, so later tests run under it whatever the
    // result here.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(dot, 5.5) << (comma ? comma : "C");
    EXPECT_EQ(commaValue, 5.5);
}

TEST(ValueEntry, ReplaceAllNeverSearchesInsertedText)
{
    char text[32] = "aaa";
    // Scanning resumes after each inserted "aa", so "aaa" takes three replacements and ends as six
    // letters rather than growing without end.
    EXPECT_EQ(replaceAll(text, sizeof text, "a", "aa"), 3);
    EXPECT_STREQ(text, "aaaaaa");
    char shrink[32] = "...";
    // "..." holds one ".." at the start; after it becomes ".", the scan goes on from the third
    // dot, which has no partner, so the result is "..".
    EXPECT_EQ(replaceAll(shrink, sizeof shrink, "..", "."), 1);
    EXPECT_STREQ(shrink, "..");
    // A replacement that would not fit the buffer is left out.
    char tight[6] = "ss";
    // The first "s" becomes "-10" (four characters and a terminator fit in 6); the second would
    // need seven bytes, so it stays and the count is 1.
    EXPECT_EQ(replaceAll(tight, sizeof tight, "s", "-10"), 1);
    EXPECT_STREQ(tight, "-10s");
}

// tag is the control whose text is read, and id the parameter it sends: the tempo field's tag
// sends kManualTempo.
struct EntryCase {
    int32_t tag;
    const char* text;
    bool accepted;
    int32_t id;
    double value;
};

void expectEntries(const EntryCase* begin, const EntryCase* end, double x2Factor = 1.0, double vcoFactor = 1.0)
{
    for (const EntryCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::to_string(c->tag) + " \"" + c->text + "\"");
        // -1 in both fields makes an accepted entry that leaves the output unwritten fail.
        QelEnteredValue out{-1, -1.0};
        ASSERT_EQ(evaluateValueEntry(c->tag, c->text, x2Factor, vcoFactor, &out), c->accepted);
        if (c->accepted) {
            EXPECT_EQ(out.id, c->id);
            EXPECT_NEAR(out.value, c->value, 1e-9);
        }
    }
}

// Worked ranges: Mix reads 0..10 straight; Input sends 0.5 at 0 dB and 1.0 at 12 dB, with -6 at
// 0.5 × 2^-0.5; Hi Cut runs from 2k to 18k, where 6k gives log 3 / log 9 = 0.5; LFO Offset maps
// -180..180, so 90 gives 0.75. kProcess and kLfoNote take no typed value.
TEST(ValueEntry, EveryParameterConvertsItsDisplayRange)
{
    const EntryCase cases[] = {
        {kMix, "5", true, kMix, 0.5},
        {kMix, "5,5", true, kMix, 0.55},
        {kMix, "+7", true, kMix, 0.7},
        {kMix, "11", false, 0, 0},
        {kMix, "", true, kMix, 0.0},
        {kGlobalMix, "10", true, kGlobalMix, 1.0},
        {kFeedback, "-1", false, 0, 0},
        {kDepth, "2.5", true, kDepth, 0.25},
        {kInput, "0", true, kInput, 0.5},
        {kInput, "12", true, kInput, 1.0},
        {kInput, "-6", true, kInput, 0.5 * std::pow(2.0, -0.5)},
        {kInput, "-130", true, kInput, 0.0},
        {kInput, "12.5", false, 0, 0},
        {kGlobalOutput, "-12", true, kGlobalOutput, 0.25},
        {kReferenceLevel, "-10", true, kReferenceLevel, 0.0},
        {kGlobalReferenceLevel, "10", true, kGlobalReferenceLevel, 1.0},
        {kReferenceLevel, "0", true, kReferenceLevel, 0.5},
        {kReferenceLevel, "11", false, 0, 0},
        {kHiCutCutoff, "2k", true, kHiCutCutoff, 0.0},
        {kHiCutCutoff, "6k", true, kHiCutCutoff, 0.5},
        {kHiCutCutoff, "18k", true, kHiCutCutoff, 1.0},
        {kHiCutCutoff, "1k", false, 0, 0},
        {kManualVco, "1.5", true, kManualVco, 1.0},
        {kManualVco, "1", true, kManualVco, 0.5},
        {kManualVco, "0.4", false, 0, 0},
        {kLfoOffset, "-180", true, kLfoOffset, 0.0},
        {kLfoOffset, "90", true, kLfoOffset, 0.75},
        {kLfoOffset, "181", false, 0, 0},
        {kTempoTextEditTag, "120", true, kManualTempo, curves::manualTempoValue(120.0)},
        {kTempoTextEditTag, "700", false, 0, 0},
        {kTempoTextEditTag, "19", false, 0, 0},
        {kProcess, "1", false, 0, 0},
        {kLfoNote, "1", false, 0, 0},
    };
    expectEntries(std::begin(cases), std::end(cases));
}

TEST(ValueEntry, WaveformWordsAndNumbers)
{
    // Waveform takes a word or any start of one in any case, or a number where 5 gives 0.75 and -5
    // gives 0.25.
    const EntryCase cases[] = {
        {kWaveform, "sin", true, kWaveform, 0.0},    {kWaveform, "S", true, kWaveform, 0.0},
        {kWaveform, "Sinus", true, kWaveform, 0.0},  {kWaveform, "env", true, kWaveform, 0.5},
        {kWaveform, "e", true, kWaveform, 0.5},      {kWaveform, "ENV", true, kWaveform, 0.5},
        {kWaveform, "squere", true, kWaveform, 1.0}, {kWaveform, "SQUERE", true, kWaveform, 1.0},
        {kWaveform, "sqr", true, kWaveform, 1.0},    {kWaveform, "5", true, kWaveform, 0.75},
        {kWaveform, "-5", true, kWaveform, 0.25},    {kWaveform, "1e3", false, 0, 0},
    };
    expectEntries(std::begin(cases), std::end(cases));
    // Words are only read on the waveform's box.
    QelEnteredValue out{};
    EXPECT_FALSE(evaluateValueEntry(kMix, "e", 1.0, 1.0, &out));
}

// The rate used to be accepted from 0.01 to 15 Hz while only 0.1 to 10 Hz map into 0..1.
TEST(ValueEntry, LfoRateTakesOnlyTheRatesItCanHold)
{
    // 0.1 to 10 Hz maps to 0..1 so that 1 Hz lands at 0.5; 0.05, 12 and 0 fall outside it.
    const EntryCase cases[] = {
        {kLfoRate, "1", true, kLfoRate, 0.5},  {kLfoRate, "0.1", true, kLfoRate, 0.0},
        {kLfoRate, "10", true, kLfoRate, 1.0}, {kLfoRate, "0.05", false, 0, 0},
        {kLfoRate, "12", false, 0, 0},         {kLfoRate, "0", false, 0, 0},
    };
    expectEntries(std::begin(cases), std::end(cases));
}

TEST(ValueEntry, DelayFieldRangeFollowsX2AndVco)
{
    // Without factors the field runs to 9600 ms, and 4800 lands at 0.5.
    const EntryCase plain[] = {
        {kDelayTextEditTag, "500", true, kDelayTime, curves::delayTimeValue(500.0)},
        {kDelayTextEditTag, "4800", true, kDelayTime, 0.5},
        {kDelayTextEditTag, "9600", true, kDelayTime, 1.0},
        {kDelayTextEditTag, "9601", false, 0, 0},
        {kDelayTextEditTag, "abc", false, 0, 0},
        {kDelayTextEditTag, "-1", false, 0, 0},
    };
    expectEntries(std::begin(plain), std::end(plain));
    const EntryCase doubled[] = {
        {kDelayTextEditTag, "9601", true, kDelayTime, curves::delayTimeValue(9601.0 / 2.0)},
        {kDelayTextEditTag, "19200", true, kDelayTime, 1.0},
        {kDelayTextEditTag, "19201", false, 0, 0},
    };
    // An X2 factor of 2 halves the typed time before conversion: 9601 becomes
    // delayTimeValue(4800.5), and the top moves to 19200.
    expectEntries(std::begin(doubled), std::end(doubled), 2.0);
    const EntryCase slowVco[] = {
        {kDelayTextEditTag, "4800", true, kDelayTime, 1.0},
        {kDelayTextEditTag, "4801", false, 0, 0},
    };
    // A VCO factor of 0.5 brings the top down to 4800.
    expectEntries(std::begin(slowVco), std::end(slowVco), 1.0, 0.5);
}

// Before Delay X2 has been reported its factor was 0, and the entry divided by it.
TEST(ValueEntry, DelayFieldWithUnknownX2FactorCountsItAsOne)
{
    QelEnteredValue out{};
    // An X2 factor of 0 is read as 1: "500" gives the same value as in the plain table.
    ASSERT_TRUE(evaluateValueEntry(kDelayTextEditTag, "500", 0.0, 1.0, &out));
    EXPECT_EQ(out.id, kDelayTime);
    EXPECT_NEAR(out.value, curves::delayTimeValue(500.0), 1e-12);
}

} // namespace
