#include "core/number_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace vexlor {
namespace {

// Every text is built in a small buffer on the stack and appended once: a writer of a million
// numbers must not make a million strings.
constexpr size_t TextRoom = 64;

char* Copy(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

// The decimal digits of |v| rounded to `significant` digits, trailing zeros dropped, and the
// exponent: |v| = d1.d2d3... x 10^exponent.
struct Decimal {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// The exponent after the "e" of a scientific text: a sign and two or three digits.
int ReadExponent(const char* p, const char* end) {
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int e = 0;
    for (; p < end; ++p) e = e * 10 + (*p - '0');
    return negative ? -e : e;
}

// Where the "e" of a scientific text with `decimals` digits after the point lies: one digit,
// then the point and the decimals when there are any.
const char* ExponentLetter(const char* text, int decimals) {
    return text + (*text == '-' ? 1 : 0) + (decimals > 0 ? decimals + 2 : 1);
}

constexpr uint64_t PowersOfTen[] = {1,           10,           100,          1000,      10000,
                                    100000,      1000000,      10000000,     100000000, 1000000000,
                                    10000000000, 100000000000, 1000000000000};

// The decimal of a single exactly, without a text between: |f| = m 2^e with a 24-bit m, times
// the power of ten that gives it `significant` integer digits, is a 64-bit integer shifted
// right; the bits shifted out round it half to even, as to_chars rounds. False for the values
// this does not cover (below 1e-5 or from 10^significant on, and subnormals): they go through
// to_chars.
// |f| as an integer q of exactly `significant` digits and the exponent n of its first digit:
// |f| is about q x 10^(n - significant + 1).
bool SingleDigits(float f, int significant, uint64_t& digits, int& exponent) {
    const auto bits = std::bit_cast<uint32_t>(f);
    const int biased = static_cast<int>((bits >> 23) & 0xff);
    if (biased == 0 || biased == 0xff) return false;
    const uint64_t m = (bits & 0x7fffff) | 0x800000;
    const int e = biased - 150;
    const uint64_t low = PowersOfTen[significant - 1], high = low * 10;
    // floor(log10 |f|) is this or one more: 78913 / 2^18 is log10(2) from below.
    int n = ((biased - 127) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int p = significant - 1 - n;
        if (p < 0 || p > 12) return false;
        uint64_t scaled = 0;
        if (__builtin_mul_overflow(m, PowersOfTen[p], &scaled)) return false;
        uint64_t q = scaled, rest = 0, half = 0;
        if (e > 0) {
            if (e >= 40 || __builtin_mul_overflow(scaled, uint64_t{1} << e, &q)) return false;
        } else if (e < 0) {
            if (-e >= 64) return false;
            q = scaled >> -e;
            rest = scaled & ((uint64_t{1} << -e) - 1);
            half = uint64_t{1} << (-e - 1);
        }
        if (q >= high) {
            ++n;
            continue;
        }
        if (q < low) {
            --n;
            continue;
        }
        if (half != 0 && (rest > half || (rest == half && (q & 1) != 0))) ++q;
        if (q == high) {
            q = low;
            ++n;
        }
        digits = q;
        exponent = n;
        return true;
    }
    return false;
}

bool DecomposeSingle(float f, int significant, Decimal& d) {
    uint64_t q = 0;
    if (!SingleDigits(f, significant, q, d.exponent)) return false;
    d.count = significant;
    for (int i = significant - 1; i >= 0; --i) {
        d.digits[i] = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return true;
}

// v finite and non-zero; significant from 1 to 17.
Decimal Decompose(double v, int significant) {
    Decimal d;
    const auto single = static_cast<float>(v);
    if (significant <= 9 && double{single} == v && DecomposeSingle(single, significant, d))
        return d;
    char text[TextRoom];
    const auto res = std::to_chars(text, text + sizeof text, std::fabs(v),
                                   std::chars_format::scientific, significant - 1);
    const char* e = ExponentLetter(text, significant - 1);
    for (const char* p = text; p < e; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    d.exponent = ReadExponent(e + 1, res.ptr);
    return d;
}

char* ExponentDigits(char* p, int exponent) {
    const int a = std::abs(exponent);
    if (a < 10) *p++ = '0';
    return std::to_chars(p, p + 8, a).ptr;
}

char* GeneralText(char* p, double v, int significant) {
    if (v == 0 || std::isnan(v)) return Copy(p, "0");
    if (std::isinf(v)) return Copy(p, v < 0 ? "-1.#INF" : "1.#INF");
    const Decimal d = Decompose(v, significant);
    const std::string_view digits(d.digits, static_cast<size_t>(d.count));
    if (v < 0) *p++ = '-';
    // Exponent form below 0.001 and where the integer part needs more digits than are kept.
    if (d.exponent < -3 || d.exponent >= significant) {
        *p++ = digits[0];
        if (d.count > 1) {
            *p++ = '.';
            p = Copy(p, digits.substr(1));
        }
        *p++ = 'E';
        *p++ = d.exponent < 0 ? '-' : '+';
        return ExponentDigits(p, d.exponent);
    }
    if (d.exponent < 0) {
        *p++ = '.';
        for (int i = 0; i < -d.exponent - 1; ++i) *p++ = '0';
        return Copy(p, digits);
    }
    const int integerDigits = d.exponent + 1;
    if (d.count <= integerDigits) {
        p = Copy(p, digits);
        for (int i = d.count; i < integerDigits; ++i) *p++ = '0';
        return p;
    }
    p = Copy(p, digits.substr(0, static_cast<size_t>(integerDigits)));
    *p++ = '.';
    return Copy(p, digits.substr(static_cast<size_t>(integerDigits)));
}

void AppendGeneral(std::string& out, double v, int significant) {
    char text[TextRoom];
    out.append(text, GeneralText(text, v, significant));
}

void AppendItem(std::string& out, double v, int significant) {
    char text[TextRoom];
    char* p = text;
    if (!(v < 0)) *p++ = ' ';
    p = GeneralText(p, v, significant);
    *p++ = ' ';
    out.append(text, p);
}

template <typename Append>
std::string Text(Append append) {
    std::string s;
    append(s);
    return s;
}

}  // namespace

void AppendNumberText(std::string& out, float v) { AppendGeneral(out, double{v}, 7); }
void AppendNumberText(std::string& out, double v) { AppendGeneral(out, v, 15); }
void AppendPrintNumber(std::string& out, float v) { AppendItem(out, double{v}, 7); }
void AppendPrintNumber(std::string& out, double v) { AppendItem(out, v, 15); }

std::string NumberText(float v) {
    return Text([v](std::string& s) { AppendNumberText(s, v); });
}
std::string NumberText(double v) {
    return Text([v](std::string& s) { AppendNumberText(s, v); });
}
std::string NumberText(int v) { return std::to_string(v); }

std::string PrintNumber(float v) {
    return Text([v](std::string& s) { AppendPrintNumber(s, v); });
}
std::string PrintNumber(double v) {
    return Text([v](std::string& s) { AppendPrintNumber(s, v); });
}

std::string ZoneLayout(const std::vector<std::string>& items) {
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            size_t next = (line.size() + ZoneColumns - 1) / ZoneColumns * ZoneColumns;
            line.append(next - line.size(), ' ');
        }
        line += items[i];
    }
    return line;
}

std::string ZoneLayout(const Vec3& p) {
    return ZoneLayout({PrintNumber(p.x), PrintNumber(p.y), PrintNumber(p.z)});
}

std::string BlankSeparated(const Vec3& p) {
    std::string line;
    AppendPrintNumber(line, p.x);
    line += ' ';
    AppendPrintNumber(line, p.y);
    line += ' ';
    AppendPrintNumber(line, p.z);
    return line;
}

void AppendExpText(std::string& out, float value) {
    const double v = double{value};
    if (v == 0 || !std::isfinite(v)) {
        out += "0.000E00";
        return;
    }
    // One digit, a point and three decimals, rounded as to_chars rounds.
    const Decimal d = Decompose(v, 4);
    char text[TextRoom];
    char* p = text;
    if (v < 0) *p++ = '-';
    *p++ = d.digits[0];
    *p++ = '.';
    for (int i = 1; i < 4; ++i) *p++ = i < d.count ? d.digits[i] : '0';
    *p++ = 'E';
    if (d.exponent < 0) *p++ = '-';
    out.append(text, ExponentDigits(p, d.exponent));
}

std::string ExpText(float v) {
    return Text([v](std::string& s) { AppendExpText(s, v); });
}

namespace {

// CoordText of the singles whose seven-digit decimal has its first digit between the millions
// and the ten-millionths (every coordinate of a typical scene), straight from the digits as an
// integer. False for the rest.
bool AppendCoordTextFast(std::string& out, float single) {
    uint64_t q = 0;
    int n = 0;
    if (!SingleDigits(single, 7, q, n) || n < -7 || n > 6) return false;
    // |single| is q x 10^(n - 6): 6 - n decimals, of which those past the sixth are dropped
    // rounding half up, as the text is rounded.
    // Constant divisors, so each is a multiplication.
    const auto rounded = [q]<uint64_t D>(std::integral_constant<uint64_t, D>) {
        return q / D + (q % D >= D / 2 ? 1 : 0);
    };
    uint64_t micro = 0;  // |single| in millionths
    switch (n) {
        case -7:
            micro = rounded(std::integral_constant<uint64_t, 10000000>{});
            break;
        case -6:
            micro = rounded(std::integral_constant<uint64_t, 1000000>{});
            break;
        case -5:
            micro = rounded(std::integral_constant<uint64_t, 100000>{});
            break;
        case -4:
            micro = rounded(std::integral_constant<uint64_t, 10000>{});
            break;
        case -3:
            micro = rounded(std::integral_constant<uint64_t, 1000>{});
            break;
        case -2:
            micro = rounded(std::integral_constant<uint64_t, 100>{});
            break;
        case -1:
            micro = rounded(std::integral_constant<uint64_t, 10>{});
            break;
        default:
            micro = q * PowersOfTen[n];
            break;
    }
    const uint64_t integer = micro / 1000000;
    uint64_t fraction = micro % 1000000;
    char text[TextRoom];
    char* p = text;
    if (single < 0 && micro != 0) *p++ = '-';
    p = std::to_chars(p, p + 24, integer).ptr;
    *p++ = '.';
    if (fraction == 0) {
        *p++ = '0';
    } else {
        int decimals = 6;
        while (fraction % 10 == 0) fraction /= 10, --decimals;
        for (int i = decimals - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        p += decimals;
    }
    out.append(text, p);
    return true;
}

}  // namespace

void AppendCoordText(std::string& out, double value) {
    const float single = static_cast<float>(value);
    if (single == 0 || !std::isfinite(single)) {
        out += "0.0";
        return;
    }
    if (AppendCoordTextFast(out, single)) return;
    number_text_testing::AppendCoordTextByDigits(out, single);
}

void number_text_testing::AppendCoordTextByDigits(std::string& out, float single) {
    if (single == 0 || !std::isfinite(single)) {
        out += "0.0";
        return;
    }
    const Decimal d = Decompose(double{single}, 7);
    // The seven-digit decimal laid out as integer digits and six decimals, then rounded half up
    // on the text itself, so no binary value is rounded twice. A single has at most 39 integer
    // digits and 45 leading zeros after the point.
    constexpr int Decimals = 6;
    const int integerDigits = d.exponent >= 0 ? d.exponent + 1 : 1;
    const int length = integerDigits + Decimals;
    // all[0] takes a carry out of the integer digits.
    char all[TextRoom + 8];
    all[0] = '0';
    char* digits = all + 1;
    std::memset(digits, '0', static_cast<size_t>(length));
    // Digit i of the decimal lands at position first + i.
    const int first = integerDigits - 1 - d.exponent;
    bool up = false;
    for (int i = 0; i < d.count; ++i) {
        const int at = first + i;
        if (at < length)
            digits[at] = d.digits[i];
        else if (at == length)
            up = d.digits[i] >= '5';
    }
    if (up) {
        int i = length;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            all[0] = '1';
        else
            ++digits[i - 1];
    }
    const bool carried = all[0] == '1';
    const char* integer = carried ? all : digits;
    const int integerLength = integerDigits + (carried ? 1 : 0);
    int fractionLength = Decimals;
    const char* fraction = digits + integerDigits;
    while (fractionLength > 0 && fraction[fractionLength - 1] == '0') --fractionLength;
    const bool zero = integerLength == 1 && integer[0] == '0' && fractionLength == 0;
    char text[TextRoom + 16];
    char* p = text;
    if (single < 0 && !zero) *p++ = '-';
    p = Copy(p, std::string_view(integer, static_cast<size_t>(integerLength)));
    *p++ = '.';
    p = fractionLength > 0
            ? Copy(p, std::string_view(fraction, static_cast<size_t>(fractionLength)))
            : Copy(p, "0");
    out.append(text, p);
}

std::string CoordText(double v) {
    return Text([v](std::string& s) { AppendCoordText(s, v); });
}

namespace {

// v as one digit, a point and three rounded decimals ("1.235"), and its decimal exponent.
std::pair<std::string, int> ThreeDecimalScientific(double v) {
    char buf[TextRoom];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 3);
    const char* e = ExponentLetter(buf, 3);
    return {std::string(static_cast<const char*>(buf), e), ReadExponent(e + 1, res.ptr)};
}

}  // namespace

std::string TorusCoeff(double v) {
    if (v == 0 || !std::isfinite(v)) return "0.000E0";
    const auto [mantissa, exponent] = ThreeDecimalScientific(v);
    return mantissa + "E" + std::to_string(exponent);
}

bool FitsSingle(double v) { return std::isfinite(static_cast<float>(v)); }

std::optional<float> SingleValue(std::string_view text) {
    const double v = NumberValue(text);
    if (!FitsSingle(v)) return std::nullopt;
    return static_cast<float>(v);
}

int16_t RoundToInt16(double v) {
    if (std::isnan(v)) return 0;
    double r = std::nearbyint(v);  // the default rounding mode sends halves to the even neighbour
    if (r > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (r < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(r);
}

}  // namespace vexlor
