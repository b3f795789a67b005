#pragma once
// The first, string-by-string forms of the number texts, kept as the oracle the fast routines
// are compared with.

#include <string>

namespace vexlor::reference {

std::string NumberText(float v);
std::string NumberText(double v);
std::string PrintNumber(float v);
std::string PrintNumber(double v);
std::string ExpText(float v);
std::string CoordText(double v);
double NumberValue(const std::string& text);

}  // namespace vexlor::reference
