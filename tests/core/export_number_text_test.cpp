#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"

namespace vexlor {
namespace {

struct Case {
    double value;
    const char* text;
};

TEST(CoordText, FixedPatternWithUpToSixDecimals) {
    const Case cases[] = {
        {1, "1.0"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {1.0 / 3.0, "0.333333"},
        {2.0 / 3.0, "0.666667"},
        {1234567, "1234567.0"},
        {0.0000004, "0.0"},
        {0.0000005, "0.000001"},
        {-0.0000004, "0.0"},  // a value that rounds to zero shows no sign
        {-0.0, "0.0"},
        {0, "0.0"},
        {45, "45.0"},
        {-30, "-30.0"},
        {0.9999996, "1.0"},  // rounding carries into the integer digits
        {-9.9999999, "-10.0"},
        {100, "100.0"},
        {0.1, "0.1"},  // the single's seven-digit text, not its binary expansion
        {0.3, "0.3"},
        {1234567.125, "1234567.0"},
        {12345678, "12345680.0"},
        {1.5e10, "15000000000.0"},
        {0.000123456789, "0.000123"},
    };
    for (const Case& c : cases) EXPECT_EQ(CoordText(c.value), c.text) << "value " << c.value;
}

TEST(CoordText, ConvertsToSinglePrecisionFirst) {
    // 0.1 + 1e-9 is a different double but the same single as 0.1.
    EXPECT_EQ(CoordText(0.1 + 1e-9), CoordText(0.1f));
    // A large single keeps the seven digits NumberText shows of it.
    EXPECT_EQ(CoordText(16777217.0), "16777220.0");
}

TEST(TorusCoeff, OneDigitThreeDecimalsAndAPlainExponent) {
    const Case cases[] = {
        {-10, "-1.000E1"},        {0.25, "2.500E-1"},  {-20, "-2.000E1"}, {16, "1.600E1"},
        {64, "6.400E1"},          {1, "1.000E0"},      {0, "0.000E0"},    {9.9996, "1.000E1"},
        {-0.001234, "-1.234E-3"}, {123456, "1.235E5"},
    };
    for (const Case& c : cases) EXPECT_EQ(TorusCoeff(c.value), c.text) << "value " << c.value;
}

}  // namespace
}  // namespace vexlor
