// The number texts as they were first written, string by string: slow and plain. The fast
// routines of core/number_text must give the same bytes and the same values.

#include "core/reference_number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace vexlor::reference {
namespace {

// Decimal digits (no trailing zeros) and exponent of v rounded to `digits` significant digits:
// v = 0.d1d2d3... x 10^(exponent + 1).
struct Decimal {
    bool negative = false;
    std::string digits;
    // Power of ten of the first digit: 123.456 has digits 123456 and exponent 2, and 0.05 has
    // digit 5 and exponent -2.
    int exponent = 0;
};

// Lets to_chars do the rounding in scientific form and then takes its text apart. v must be
// finite, since the text of an infinity has no e to split at.
Decimal Decompose(double v, int digits) {
    char buf[64];
    // The precision counts digits after the point, hence one less than the significant digits. The
    // sign is left out here and kept in its own field.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                             digits - 1);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    Decimal d;
    d.negative = v < 0;
    size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    // from_chars accepts a minus but no leading plus, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string GeneralText(double v, int significant) {
    // Catching zero first also keeps a sign off negative zero.
    if (v == 0 || std::isnan(v)) return "0";
    if (std::isinf(v)) return v < 0 ? "-1.#INF" : "1.#INF";
    // The form is chosen from the exponent after rounding: at 15 digits 999999999999999.5 rounds
    // up to exponent 15 and so prints as 1E+15.
    Decimal d = Decompose(v, significant);
    std::string out = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    // Exponent form below 0.001 and where the integer part needs more digits than are kept.
    if (d.exponent < -3 || d.exponent >= significant) {
        out += d.digits[0];
        if (count > 1) out += "." + d.digits.substr(1);
        out += d.exponent < 0 ? "E-" : "E+";
        std::string exp = std::to_string(std::abs(d.exponent));
        if (exp.size() < 2) exp.insert(0, "0");
        return out + exp;
    }
    // No zero stands before the point: 0.001 has exponent -3, so two zeros and the digit give
    // .001.
    if (d.exponent < 0)
        return out + "." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    // Trailing zeros were stripped, so 30 arrives as the digit 3 with two integer digits and gets
    // one zero back.
    const int integerDigits = d.exponent + 1;
    if (count <= integerDigits)
        return out + d.digits + std::string(static_cast<size_t>(integerDigits - count), '0');
    return out + d.digits.substr(0, static_cast<size_t>(integerDigits)) + "." +
           d.digits.substr(static_cast<size_t>(integerDigits));
}

// Negative zero and NaN do not compare below zero, so they get the leading blank, which suits
// their text "0".
std::string AsItem(double v, const std::string& text) { return (v < 0 ? "" : " ") + text + " "; }

}  // namespace

std::string NumberText(float v) { return GeneralText(static_cast<double>(v), 7); }
std::string NumberText(double v) { return GeneralText(v, 15); }
std::string PrintNumber(float v) { return AsItem(v, NumberText(v)); }
std::string PrintNumber(double v) { return AsItem(v, NumberText(v)); }

namespace {

// v as one digit, a point and three rounded decimals ("1.235"), and its decimal exponent.
std::pair<std::string, int> ThreeDecimalScientific(double v) {
    char buf[64];
    // The signed value goes in, so the returned mantissa carries any minus itself.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 3);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    return {std::string(text.substr(0, e)), exponent};
}

}  // namespace

std::string ExpText(float value) {
    const double v = static_cast<double>(value);
    if (v == 0 || !std::isfinite(v)) return "0.000E00";
    const auto [mantissa, exponent] = ThreeDecimalScientific(v);
    std::string exp = std::to_string(std::abs(exponent));
    if (exp.size() < 2) exp.insert(0, "0");
    return mantissa + "E" + (exponent < 0 ? "-" : "") + exp;
}

std::string CoordText(double value) {
    // Narrowing can turn a tiny double into zero, so the tests below look at the single.
    const float single = static_cast<float>(value);
    if (single == 0 || !std::isfinite(single)) return "0.0";
    Decimal d = Decompose(static_cast<double>(single), 7);
    // The seven-digit decimal as integer digits and fraction digits, then rounded half up to six
    // decimals on the text itself, so no binary value is rounded twice.
    std::string integer = "0";
    std::string fraction;
    if (d.exponent >= 0) {
        const size_t integerDigits = static_cast<size_t>(d.exponent) + 1;
        std::string digits = d.digits;
        // Puts back stripped zeros so the cut at the point stays inside the text: 1e7 has one
        // digit but needs eight.
        if (digits.size() < integerDigits) digits.append(integerDigits - digits.size(), '0');
        integer = digits.substr(0, integerDigits);
        fraction = digits.substr(integerDigits);
    } else {
        fraction = std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    }
    constexpr size_t Decimals = 6;
    // With seven digits in all, a value of one or more has at most six behind the point, so only
    // smaller values are cut here.
    if (fraction.size() > Decimals) {
        const bool up = fraction[Decimals] >= '5';
        fraction.resize(Decimals);
        if (up) {
            // Joining both parts lets a carry cross the point: 0.9999996 gives 0999999, which
            // becomes 1000000 and ends as 1.0.
            std::string all = integer + fraction;
            size_t i = all.size();
            while (i > 0 && all[i - 1] == '9') all[--i] = '0';
            if (i == 0)
                all.insert(0, "1");
            else
                ++all[i - 1];
            // Exactly six decimals were kept, so counting from the right finds the point again.
            integer = all.substr(0, all.size() - Decimals);
            fraction = all.substr(all.size() - Decimals);
        }
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // A small negative such as -0.0000004 loses all its digits and must not print as -0.0.
    const bool zero = integer == "0" && fraction.empty();
    if (fraction.empty()) fraction = "0";
    return (d.negative && !zero ? "-" : "") + integer + "." + fraction;
}

// Copies the longest leading number into a clean string that from_chars can read, with no plus in
// front and a lower-case e for any exponent letter.
double NumberValue(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    std::string number;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') number.push_back('-');
        ++i;
    }
    // Counts digits on both sides of the point, so "5." and ".5" are numbers but "." and "-" give
    // zero.
    size_t mantissaDigits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
        number.push_back(text[i++]);
        ++mantissaDigits;
    }
    if (i < n && text[i] == '.') {
        number.push_back(text[i++]);
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
            number.push_back(text[i++]);
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        // The exponent is gathered apart and joined only if it has digits, so "1E+" still reads as
        // 1.
        size_t j = i + 1;
        std::string exp = "e";
        if (j < n && (text[j] == '+' || text[j] == '-')) exp.push_back(text[j++]);
        size_t expDigits = 0;
        while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) {
            exp.push_back(text[j++]);
            ++expDigits;
        }
        if (expDigits > 0) number += exp;
    }
    // The number is read without its sign, which is applied at the end, so "-0" gives negative
    // zero and a saturated value keeps its sign too.
    const char* first = number.data();
    if (*first == '-') ++first;
    double value = 0;
    auto res = std::from_chars(first, number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched: tell an overflow from an underflow by the
        // exponent.
        size_t e = number.find('e');
        bool tiny = e != std::string::npos && number.find('-', e) != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return number[0] == '-' ? -value : value;
}

}  // namespace vexlor::reference
