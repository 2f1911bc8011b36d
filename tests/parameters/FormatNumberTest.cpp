// Number formatting: rounding, digit layout, sign, decimals and values it refuses.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "parameters/FormatNumber.h"

namespace {

std::string format(float value, int32_t decimals)
{
    char out[kFormatNumberSize];
    std::fill(std::begin(out), std::end(out), 'x');
    formatNumber(value, decimals, out);
    return out;
}

struct Case {
    float value;
    int32_t decimals;
    const char* text;
};

TEST(FormatNumber, WritesFixedPointText)
{
    const Case cases[] = {
        {12.0f, 1, "12.0"},
        {0.75f, 1, "0.8"}, // reaches half a unit: rounded away from zero
        {0.74f, 1, "0.7"},
        {0.7f, 1, "0.7"},     // 0.69999999 in single precision still shows 0.7
        {9600.0f, 0, "9600"}, // decimals 0 drops the point
        {1.5f, 2, "1.50"},
        {1.0f, 2, "1.0"}, // a zero fraction keeps one digit
        {0.0f, 1, "0.0"},
        {0.05f, 2, "0.05"}, // leading zeros of the fraction stay
        {0.1f, 2, "0.10"},
        {2.345f, 2, "2.35"},
        {-0.04f, 1, "-0.0"},
        {-0.06f, 1, "-0.1"},
        {-12.0f, 1, "-12.0"},
        {-2.25f, 1, "-2.3"},
        {1234567.0f, 2, "1234567."}, // no room left for the fraction
        {12345678.0f, 0, "12345678"},
        {-1234567.0f, 0, "-1234567"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format(c.value, c.decimals), c.text) << c.value << " with " << c.decimals << " decimals";
}

TEST(FormatNumber, ValuesBeyondItsLimitsGiveEmptyText)
{
    const float refused[] = {1e9f,
                             1.0e8f,
                             -1.0e7f,
                             -5e7f,
                             std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    for (float value : refused)
        EXPECT_EQ(format(value, 1), "") << value;
    EXPECT_EQ(format(99999990.0f, 0), "99999992"); // nearest float below the limit still fits
    EXPECT_EQ(format(-9999999.0f, 0), "-9999999");
}

TEST(FormatNumber, OddDecimalCountsStayInsideTheBuffer)
{
    EXPECT_EQ(format(3.25f, -4), "3");
    EXPECT_EQ(format(3.25f, 1000), "3.250000");
}

} // namespace
