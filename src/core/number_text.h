#pragma once
// Every number text the program reads or writes. Single and double precision give
// different texts (7 and 15 significant digits), so each overload keeps its own width.
// Nothing here depends on the user's locale: a point is always the decimal separator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vec3.h"

namespace vexlor {

// Shortest general form: ".5", "-.25", "30", "1E-05", "1.234568E+07", "0".
std::string NumberText(float v);
std::string NumberText(double v);
std::string NumberText(int v);

// An item of a text line: a blank in front of a non-negative value, then NumberText, then a blank.
std::string PrintNumber(float v);
std::string PrintNumber(double v);

// The same texts appended to a buffer, for the writers of large files.
void AppendNumberText(std::string& out, float v);
void AppendNumberText(std::string& out, double v);
void AppendPrintNumber(std::string& out, float v);
void AppendPrintNumber(std::string& out, double v);

// Items starting at successive 14-column zones; the line ends right after the last item.
constexpr int ZoneColumns = 14;
std::string ZoneLayout(const std::vector<std::string>& items);
std::string ZoneLayout(const Vec3& p);

// PrintNumber(x) + " " + PrintNumber(y) + " " + PrintNumber(z).
std::string BlankSeparated(const Vec3& p);

// The fixed pattern "0.000E-00" of the sweep and extrude files: "1.500E00", "-2.500E-01".
std::string ExpText(float v);
void AppendExpText(std::string& out, float v);

// The fixed pattern "#####0.0#####" of the scene writers, from the value in single precision:
// all integer digits, a point, up to six decimals with trailing zeros dropped but one kept
// ("1.0", "-2.25", "0.333333"). The decimals come from the value's seven-digit text, so a large
// single shows what NumberText shows ("1234567.0"); a value that rounds to zero has no sign.
std::string CoordText(double v);
void AppendCoordText(std::string& out, double v);

// The pattern "0.000E-##" of the torus coefficients: "-1.000E1", "2.500E-1", "1.000E0".
std::string TorusCoeff(double v);

// The value of the longest leading decimal number of the text (blanks skipped first), else 0.
// Accepts a sign, digits, a point and digits, and an exponent letter E or D. A value beyond the
// range of a double is infinite, one below it 0.
double NumberValue(std::string_view text);
// NumberValue of the text from p on, with no blanks skipped; returns where the number's text
// ends (p itself when there is none). For readers that parse a file's text where it lies.
const char* ParseNumber(const char* p, const char* end, double& value);

// True when the value is a finite number that stays finite as a single.
bool FitsSingle(double v);
// The answer to a prompt as a single: nothing when the value does not fit one (1e39, 1e400).
// Text that is no number is 0, as NumberValue has it.
std::optional<float> SingleValue(std::string_view text);

// Nearest 16-bit integer, halves to the even neighbour; out-of-range values are clamped.
int16_t RoundToInt16(double v);

}  // namespace vexlor

namespace vexlor::number_text_testing {

// AppendCoordText by the general routine alone, without the fast path for everyday values.
void AppendCoordTextByDigits(std::string& out, float single);

}  // namespace vexlor::number_text_testing
