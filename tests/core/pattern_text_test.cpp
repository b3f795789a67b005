/*
 * Checks numbers written through a picture of # and 0 places against exact strings.
 */
#include "core/pattern_text.h"

#include <gtest/gtest.h>

namespace vexlor {
namespace {

TEST(PatternText, WorldLimitAndPointerReadOuts) {
    // A # place stays empty without a digit to show, so zero leaves only the point, while a 0
    // place forces its digit. The exact half 2.125 goes away from zero, and integer digits beyond
    // the picture are kept.
    const struct {
        double v;
        const char* pattern;
        const char* text;
    } cases[] = {
        {-1, "#####.##", "-1."},
        {1, "#####.##", "1."},
        {0.25, "#####.##", ".25"},
        {0, "#####.##", "."},
        {-0.5, "#####.##", "-.5"},
        {2.125, "#####.##", "2.13"},
        {-2.125, "#####.##", "-2.13"},
        {0.999, "#####.##", "1."},
        {1234567.5, "#####.##", "1234567.5"},
        {-0.001, "#####.##", "."},
        {0.1f, "#####.##", ".1"},
        {0, "#####0.0#", "0.0"},
        {2.345, "#####0.0#", "2.35"},
        {-0.5, "#####0.0#", "-0.5"},
        {12, "#####0.0#", "12.0"},
        {0.04, "#####0.0#", "0.04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PatternText(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
}

}  // namespace
}  // namespace vexlor
