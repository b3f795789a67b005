/*
 * Formats a number by rounding its decimal digits as text, not by binary arithmetic. ShapeOf
 * reduces the pattern to place counts; PatternText writes the value out in digits, cuts them to
 * the pattern's decimals and lets Increment carry a round-up through them. Zeros are trimmed or
 * padded only after that, and the sign comes last.
 */
#include "core/pattern_text.h"

#include <charconv>
#include <cmath>

namespace vexlor {

namespace {

struct PatternShape {
    size_t minInteger = 0;   // "0" places before the point
    size_t minDecimals = 0;  // "0" places after the point
    size_t maxDecimals = 0;  // all places after the point
    bool point = false;
};

PatternShape ShapeOf(const std::string& pattern) {
    PatternShape shape;
    for (char c : pattern) {
        if (c == '.') {
            shape.point = true;
        } else if (shape.point) {
            ++shape.maxDecimals;
            // The last "0" sets the minimum, and a "#" in front of it counts too: ".#0" always
            // shows two decimals.
            if (c == '0') shape.minDecimals = shape.maxDecimals;
        } else if (c == '0') {
            ++shape.minInteger;
        }
    }
    return shape;
}

// Adds one unit in the last place of a string of decimal digits.
void Increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    // Reached only when no digit below 9 was found: "99" has become "00" and now grows to "100".
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string PatternText(double v, const std::string& pattern) {
    const PatternShape shape = ShapeOf(pattern);
    if (!std::isfinite(v)) v = 0;
    const bool negative = v < 0;

    // The shortest text that reads back as v is exact enough to round from.
    char buffer[400];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    const size_t dot = text.find('.');
    std::string integer = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);

    const bool roundUp = fraction.size() > shape.maxDecimals && fraction[shape.maxDecimals] >= '5';
    fraction.resize(std::min(fraction.size(), shape.maxDecimals));
    fraction.append(shape.maxDecimals - fraction.size(), '0');
    if (roundUp) {
        // Joined so that a carry can cross the point: 9.99 at one decimal is cut to "9" and "9",
        // "99" becomes "100", and splitting one digit off the right gives "10" and "0".
        std::string all = integer + fraction;
        Increment(all);
        integer = all.substr(0, all.size() - fraction.size());
        fraction = all.substr(all.size() - fraction.size());
    }

    while (fraction.size() > shape.minDecimals && fraction.back() == '0') fraction.pop_back();
    while (!integer.empty() && integer.front() == '0') integer.erase(integer.begin());
    if (integer.size() < shape.minInteger)
        integer.insert(0, shape.minInteger - integer.size(), '0');

    // Tested on the rounded digits, so -0.001 at two decimals loses its sign.
    const bool zero = integer.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += integer;
    if (shape.point) out += "." + fraction;
    return out;
}

}  // namespace vexlor
