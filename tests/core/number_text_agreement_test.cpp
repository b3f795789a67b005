// The buffer-appending number texts and the in-place number reader against their first,
// string-by-string forms, over edge cases and over many values of every magnitude.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/reference_number_text.h"

namespace vexlor {
namespace {

std::vector<float> EdgeSingles() {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> v = {
        0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 0.001f, 0.00099999f, 9.999999e-4f, 1e-3f, 999999.9f,
        9999999.0f, 9999999.5f, 1e7f, 1.0000001e7f, 123456.75f, 0.1f, 0.3f, 1.0f / 3, 2.0f / 3,
        -2.0f / 3, 1e-5f, 1e-38f, 1e-45f, 3.4028235e38f, -3.4028235e38f, inf, -inf,
        std::numeric_limits<float>::quiet_NaN(), 0.0000005f, 0.00000049f, 0.9999995f, 0.99999949f,
        9.9999995f, -0.0000005f, 1.5e-7f, 5e-7f, 4.9999997e-7f,
        // Exact halves in the last kept digit go to the even neighbour.
        1048576.5f, 1048577.5f, 2097152.5f, 8388607.5f, -8388606.5f, 1.0625f, 1.1875f, -1.0625f,
        1234.5f, 1235.5f, 9999.5f, 0.15625f,
        // At the ends of the range the fast forms cover.
        1e-31f, 1.2e-32f, 7e-30f, 1.1754944e-38f, 1.5e-39f, 16777215.0f, 16777216.0f, 1e9f,
        4.2949673e9f, 1e30f, 1e37f};
    // Powers of ten and the singles just beside them, where the form and the rounding change.
    for (int e = -40; e <= 38; ++e) {
        const float p = static_cast<float>(std::pow(10.0, e));
        for (float x : {p, std::nextafter(p, 0.0f), std::nextafter(p, inf)}) {
            v.push_back(x);
            v.push_back(-x);
            v.push_back(x * 5);  // a half in the last kept digit
        }
    }
    return v;
}

// Singles spread over every exponent, by their bit patterns.
std::vector<float> RandomSingles(size_t count) {
    std::mt19937 random(2026);
    std::vector<float> v;
    while (v.size() < count) {
        const float f = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (!std::isnan(f)) v.push_back(f);
    }
    // And many of the everyday size, with few digits, as records and meshes hold them.
    std::uniform_real_distribution<float> everyday(-100, 100);
    for (size_t i = 0; i < count; ++i) v.push_back(everyday(random));
    for (size_t i = 0; i < count / 4; ++i) v.push_back(std::round(everyday(random) * 1000) / 1000);
    return v;
}

TEST(NumberTextAgreement, SingleTextsMatchTheirFirstForms) {
    std::vector<float> values = EdgeSingles();
    const std::vector<float> more = RandomSingles(60000);
    values.insert(values.end(), more.begin(), more.end());
    std::string appended;
    for (float v : values) {
        const std::string expected = reference::PrintNumber(v);
        ASSERT_EQ(NumberText(v), reference::NumberText(v)) << "value " << v;
        ASSERT_EQ(PrintNumber(v), expected) << "value " << v;
        ASSERT_EQ(ExpText(v), reference::ExpText(v)) << "value " << v;
        ASSERT_EQ(CoordText(double{v}), reference::CoordText(double{v})) << "value " << v;
        // Appending keeps what is in the buffer already.
        appended = "x";
        AppendPrintNumber(appended, v);
        ASSERT_EQ(appended, "x" + expected);
    }
}

// The coordinate texts of everyday values take a shorter way; it must give the general
// routine's text for every decade it covers, at the decades' ends and at rounding halves.
TEST(NumberTextAgreement, CoordTextsOfEverydayValuesMatchTheGeneralRoutine) {
    std::mt19937 random(25);
    std::vector<float> values;
    for (int decade = -9; decade <= 8; ++decade) {
        const double low = std::pow(10.0, decade);
        std::uniform_real_distribution<double> in(low, 10 * low);
        for (int i = 0; i < 4000; ++i) {
            const auto v = static_cast<float>(in(random));
            values.insert(values.end(), {v, -v, std::nextafter(v, 0.0f)});
        }
        for (int k = 1; k < 10; ++k) values.push_back(static_cast<float>((k + 0.5) * low));
        values.push_back(static_cast<float>(low));
        values.push_back(std::nextafter(static_cast<float>(low), 0.0f));
    }
    for (int i = -20000; i <= 20000; ++i) values.push_back(static_cast<float>(i) / 1000);
    for (float v : values) {
        std::string general;
        number_text_testing::AppendCoordTextByDigits(general, v);
        ASSERT_EQ(CoordText(double{v}), general) << "value " << v;
    }
}

TEST(NumberTextAgreement, DoubleTextsMatchTheirFirstForms) {
    std::mt19937_64 random(16);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.1,
                                  1.0 / 3,
                                  1e15,
                                  999999999999999.5,
                                  1e-300,
                                  5e-324,
                                  -1.7976931348623157e308,
                                  std::numeric_limits<double>::infinity()};
    for (float f : EdgeSingles()) values.push_back(double{f});
    for (int i = 0; i < 40000; ++i) {
        const double d = std::bit_cast<double>(random());
        if (!std::isnan(d)) values.push_back(d);
    }
    std::uniform_real_distribution<double> everyday(-1000, 1000);
    for (int i = 0; i < 20000; ++i) values.push_back(everyday(random));
    for (double v : values) {
        ASSERT_EQ(NumberText(v), reference::NumberText(v)) << "value " << v;
        ASSERT_EQ(PrintNumber(v), reference::PrintNumber(v)) << "value " << v;
        // The scene writers' coordinates come from doubles that are not always singles.
        ASSERT_EQ(CoordText(v), reference::CoordText(v)) << "value " << v;
    }
}

// Texts that look like numbers, half-numbers and non-numbers, from the characters that
// matter to the reader.
std::vector<std::string> RandomTexts(size_t count) {
    static const char alphabet[] = "0123456789.+-eEdD x,9";
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> length(0, 14), pick(0, sizeof alphabet - 2);
    std::vector<std::string> texts;
    for (size_t i = 0; i < count; ++i) {
        std::string t(length(random), ' ');
        for (char& c : t) c = alphabet[pick(random)];
        texts.push_back(t);
    }
    return texts;
}

bool SameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

TEST(NumberTextAgreement, NumberValueMatchesItsFirstForm) {
    std::vector<std::string> texts = {"",       "-0",     "-0.0",    "+0",     "1D3",   "1d-3",
                                      "-2D+2",  "1E",     "1E+",     "1e-",    "D5",    ".e5",
                                      "1.e5",   "5.",     ".5",      "-.5E-1", "00012", "1E999",
                                      "-1E999", "1E-999", "-1E-999", "1e308",  "2e308", "4e-324",
                                      "2e-324", "  7",    " - 7",    "1.2.3",  "12,5",  "1e5x"};
    for (float f : RandomSingles(20000)) {
        texts.push_back(NumberText(f));
        texts.push_back(ExpText(f));
        texts.push_back(CoordText(double{f}));
    }
    const std::vector<std::string> random = RandomTexts(60000);
    texts.insert(texts.end(), random.begin(), random.end());
    for (const std::string& t : texts)
        ASSERT_TRUE(SameBits(NumberValue(t), reference::NumberValue(t)))
            << "text \"" << t << "\": " << NumberValue(t) << " against "
            << reference::NumberValue(t);
}

TEST(NumberTextAgreement, NumberValueReadsOnlyTheViewItIsGiven) {
    const std::string line = "12.5E3 -4";
    EXPECT_EQ(NumberValue(std::string_view(line).substr(0, 4)), 12.5);
    EXPECT_EQ(NumberValue(std::string_view(line).substr(0, 5)), 12.5);
    EXPECT_EQ(NumberValue(std::string_view(line).substr(0, 6)), 12500);
    EXPECT_EQ(NumberValue(std::string_view(line).substr(7)), -4);
}

TEST(NumberValue, AValueBelowTheSmallestDoubleIsZeroWhateverItsForm) {
    // Digits after many zeros, with or without an exponent, are far below the smallest double;
    // many digits before the point, or a large exponent, are beyond the largest.
    const std::string zeros(400, '0');
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"." + zeros + "1", 0.0},
        {"-." + zeros + "1", -0.0},
        {"." + zeros + "1E+20", 0.0},
        {"1" + zeros, std::numeric_limits<double>::infinity()},
        {"1" + zeros + "E-800", 0.0},
        {"1" + zeros + "E-390", 1e10},
        {"." + zeros + "1E+410", 1e9},
        {"1E99999999999999999999", std::numeric_limits<double>::infinity()},
        {"1E-99999999999999999999", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SameBits(NumberValue(c.text), c.value))
            << c.text.substr(0, 8) << "... gives " << NumberValue(c.text);
}

}  // namespace
}  // namespace vexlor
