// The value of a number text, read where it lies: NumberValue and ParseNumber.

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "core/number_text.h"

namespace vexlor {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number that from_chars finds out of range is below the smallest double: its decimal
// magnitude, the position of the first non-zero digit plus the exponent, is negative.
bool Underflows(std::string_view mantissa, bool negativeExponent, std::string_view exponent) {
    int magnitude = 0;
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t firstNonZero = mantissa.find_first_not_of("0.");
    if (firstNonZero == std::string_view::npos) return true;
    if (firstNonZero < point)
        magnitude = static_cast<int>(point - firstNonZero) - 1;
    else
        magnitude = -static_cast<int>(firstNonZero - point);
    // Exponents beyond a million are all the same here.
    long long e = 0;
    for (char c : exponent) e = std::min(e * 10 + (c - '0'), 1000000LL);
    return magnitude + (negativeExponent ? -e : e) < 0;
}

// The rare forms: a D exponent, and values beyond the range of a double. Parses the number at
// the start of text (its sign already taken) by the full rule; length is what it took.
double SlowNumberValue(std::string_view text, bool negative, size_t& length) {
    size_t i = 0;
    const size_t n = text.size();
    size_t mantissaDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i) ++mantissaDigits;
    if (i < n && text[i] == '.')
        for (++i; i < n && IsDigit(text[i]); ++i) ++mantissaDigits;
    if (mantissaDigits == 0) return 0;
    const std::string_view mantissa = text.substr(0, i);
    std::string_view exponent;
    bool negativeExponent = false;
    bool letterD = false;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
        const size_t digits = j;
        while (j < n && IsDigit(text[j])) ++j;
        if (j > digits) {
            exponent = text.substr(digits, j - digits);
            letterD = text[i] == 'D' || text[i] == 'd';
            i = j;
        } else {
            negativeExponent = false;
        }
    }
    length = i;
    std::string_view number = text.substr(0, i);
    std::string withE;
    if (letterD) {
        withE.assign(number);
        withE[mantissa.size()] = 'e';
        number = withE;
    }
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range)
        value = Underflows(mantissa, negativeExponent, exponent)
                    ? 0.0
                    : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

}  // namespace

const char* ParseNumber(const char* p, const char* end, double& value) {
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    value = 0;
    // A number starts with a digit or a point: from_chars would also take "inf" and "nan".
    if (p == end || !(IsDigit(*p) || *p == '.')) return p;
    // from_chars reads the same digits, point and E exponent as the rule, where they lie.
    const auto res = std::from_chars(p, end, value);
    if (res.ec == std::errc::invalid_argument) {
        value = 0;
        return p;
    }
    const bool letterD = res.ptr < end && (*res.ptr == 'D' || *res.ptr == 'd');
    if (res.ec == std::errc::result_out_of_range || letterD) {
        size_t length = 0;
        value =
            SlowNumberValue(std::string_view(p, static_cast<size_t>(end - p)), negative, length);
        return p + length;
    }
    if (negative) value = -value;
    return res.ptr;
}

double NumberValue(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && *p == ' ') ++p;
    double value = 0;
    ParseNumber(p, end, value);
    return value;
}

}  // namespace vexlor
