/*
 * Holds number writing and number reading to literal expectations, so a changed digit, blank or
 * exponent form shows up as a failed row. Table tests use EXPECT in a loop, so one wrong row does
 * not hide the rows after it, and the message names the input. The locale test alone changes
 * process-wide state, and it puts that state back at its end.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

#include "core/platform.h"
#include "support/fake_platform.h"

namespace vexlor {
namespace {

// Shared by the plain and the exponent text tables; `value` is a float, so the single-precision
// overload is the one called.
struct SingleCase {
    float value;
    const char* text;
};

TEST(NumberText, SinglePrecisionTexts) {
    // Seven significant digits are kept: 12345678 becomes 1.234568E+07, while 1234567 still fits
    // without an exponent. On the small side .001 stays plain and 0.0009999 changes form. The
    // literal 9999999.6f is already 10000000 as a float, since singles of that size are 1 apart.
    const SingleCase cases[] = {
        {0.5f, ".5"},
        {-0.25f, "-.25"},
        {30.0f, "30"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1e-05f, "1E-05"},
        {12345678.0f, "1.234568E+07"},
        {1234567.0f, "1234567"},
        {10000000.0f, "1E+07"},
        {0.001f, ".001"},
        {0.0009999f, "9.999E-04"},
        {0.3f, ".3"},
        {1.0f / 3.0f, ".3333333"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {123.456f, "123.456"},
        {-1e-10f, "-1E-10"},
        {9999999.6f, "1E+07"},
        {1.5e20f, "1.5E+20"},
        {0.1f, ".1"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << "value " << c.value;
}

TEST(NumberText, DoublePrecisionKeepsFifteenDigits) {
    // The cast picks the double overload, whose fifteen digits show the error of the single
    // nearest 0.3; the float overload prints the same value as .3.
    EXPECT_EQ(NumberText(static_cast<double>(0.3f)), ".300000011920929");
    EXPECT_EQ(PrintNumber(static_cast<double>(0.3f)), " .300000011920929 ");
    EXPECT_EQ(NumberText(0.5), ".5");
    EXPECT_EQ(NumberText(1.0 / 3.0), ".333333333333333");
    EXPECT_EQ(NumberText(123456789012345.0), "123456789012345");
    EXPECT_EQ(NumberText(1234567890123456.0), "1.23456789012346E+15");
    EXPECT_EQ(NumberText(-1e-300), "-1E-300");
}

TEST(NumberText, PrintNumberPutsABlankInFrontOfNonNegativeValues) {
    EXPECT_EQ(PrintNumber(1.0f), " 1 ");
    EXPECT_EQ(PrintNumber(-0.5f), "-.5 ");
    EXPECT_EQ(PrintNumber(0.25f), " .25 ");
    EXPECT_EQ(PrintNumber(0.0f), " 0 ");
}

TEST(NumberText, ZoneLayoutStartsItemsEveryFourteenColumns) {
    // Each item's own trailing blank counts towards its zone: " 1 " is three characters and eleven
    // more fill the fourteen. Only the last item is left unpadded.
    EXPECT_EQ(ZoneLayout(Vec3{1, 2.5f, -3}),
              " 1" + std::string(12, ' ') + " 2.5" + std::string(10, ' ') + "-3 ");
    EXPECT_EQ(ZoneLayout({PrintNumber(-1.0f), PrintNumber(-1.0f)}),
              "-1" + std::string(12, ' ') + "-1 ");
    // A text that fills its zone is followed directly by the next; a longer one pushes it on.
    EXPECT_EQ(ZoneLayout({std::string(14, 'a'), "b"}), std::string(14, 'a') + "b");
    EXPECT_EQ(ZoneLayout({std::string(15, 'a'), "b"}),
              std::string(15, 'a') + std::string(13, ' ') + "b");
}

TEST(NumberText, BlankSeparatedLayout) {
    // The separator comes on top of the blanks each number brings, so three blanks stand between 1
    // and 2.5.
    EXPECT_EQ(BlankSeparated(Vec3{1, 2.5f, -3}),
              " 1 "
              " "
              " 2.5 "
              " "
              "-3 ");
}

TEST(NumberText, ExpTextPattern) {
    // Rounding to three decimals can carry into the exponent: 9.9996 becomes 1.000E01, not
    // 10.000E00. -1234.5 is an exact half in the last kept digit and goes to the even -1.234.
    const SingleCase cases[] = {
        {1.5f, "1.500E00"},      {-0.25f, "-2.500E-01"}, {0.0f, "0.000E00"},
        {123.456f, "1.235E02"},  {9.9996f, "1.000E01"},  {1e-12f, "1.000E-12"},
        {-1234.5f, "-1.234E03"}, {1.0f, "1.000E00"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpText(c.value), c.text) << "value " << c.value;
}

TEST(NumberValue, TakesTheLongestLeadingNumber) {
    // An exponent letter without digits after it is not part of the number, so "1E+" gives 1. Text
    // with no leading number gives 0.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"1.5E2", 150}, {"-.25x", -0.25}, {"x12", 0},     {"", 0},   {"UNION", 0},
        {"  42", 42},   {"3.", 3},        {".5", 0.5},    {"+7", 7}, {"1D3", 1000},
        {"2e-1", 0.2},  {"1E", 1},        {"1E+", 1},     {"-", 0},  {".", 0},
        {"12abc", 12},  {"scene.swp", 0}, {"1.5.5", 1.5}, {"-0", 0}, {"&H10", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NumberValue(c.text), c.value) << "text \"" << c.text << "\"";
}

TEST(NumberValue, HugeExponentsSaturate) {
    EXPECT_TRUE(std::isinf(NumberValue("1E999")));
    EXPECT_EQ(NumberValue("1E-999"), 0);
}

TEST(NumberText, IndependentOfTheUserLocale) {
    // A locale with a decimal comma must not leak into any text.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string that `previous` points to.
    std::string saved = previous ? previous : "C";
    // setlocale returns null and changes nothing where the German locale is not installed; the
    // checks then run with the C decimal point.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(NumberText(2.5f), "2.5");
    EXPECT_EQ(ExpText(2.5f), "2.500E00");
    EXPECT_DOUBLE_EQ(NumberValue("2.5"), 2.5);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(RoundToInt16, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundToInt16(2.5), 2);
    EXPECT_EQ(RoundToInt16(3.5), 4);
    EXPECT_EQ(RoundToInt16(-2.5), -2);
    EXPECT_EQ(RoundToInt16(2.4), 2);
    EXPECT_EQ(RoundToInt16(2.6), 3);
    // Values outside the 16-bit range stop at its nearest end instead of wrapping round.
    EXPECT_EQ(RoundToInt16(1e9), 32767);
    EXPECT_EQ(RoundToInt16(-1e9), -32768);
}

TEST(SingleValue, AValueBeyondASinglesRangeHasNone) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Only overflow gives nullopt: 1e39 is a finite double but lies above the largest single,
    // about 3.4e38. Underflow and unreadable text both give 0.
    const Case cases[] = {
        {"2.5", 2.5f},          {"abc", 0.0f},           {"3.4E38", 3.4e38f},
        {"1e39", std::nullopt}, {"-1e39", std::nullopt}, {"1e400", std::nullopt},
        {"1e-50", 0.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(SingleValue(c.text), c.value) << c.text;
}

TEST(PromptNumber, AsksAgainForAValueBeyondASingleAndGivesZeroOnCancel) {
    testing::FakePlatform platform;
    // Both calls draw on this one queue: the first uses three answers up to 7.5, the second the
    // remaining two. The prompt count runs on, hence 3 and then 5.
    platform.AnswerPrompts({"1e39", "1e400", "7.5", "1e39", ""});
    EXPECT_EQ(PromptNumber(platform, "Radius"), 7.5);
    EXPECT_EQ(platform.shownPrompts.size(), 3u);
    EXPECT_EQ(PromptNumber(platform, "Radius"), 0.0);
    EXPECT_EQ(platform.shownPrompts.size(), 5u);
}

}  // namespace
}  // namespace vexlor
