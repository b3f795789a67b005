#pragma once
// The record grammar: blank-separated fields, field 1 the type code, the last nine fields of an
// object record rotation x y z (degrees), translation x y z, scale x y z.

#include <array>
#include <string>
#include <vector>

#include "core/vec3.h"

namespace vexlor {

// 1-based fields; element 0 holds the field count as text ("11").
using Fields = std::vector<std::string>;

Fields SplitRecord(const std::string& text);
std::string JoinFields(const Fields& fields);
// The number of fields a split holds, read back from element 0.
int FieldCount(const Fields& fields);
// Field i, or the empty text past the end.
const std::string& Field(const Fields& fields, int i);

// Index of the first transform field of an object kind; 0 for anything else.
int FirstTransformField(const std::string& typeCode);

struct Transform {
    std::array<float, 3> rotation{};  // about X, Y, Z
    Vec3 translation;
    Vec3 scale;
};

// Rotation in degrees, as written.
Transform ReadTransform(const Fields& fields);
// Rotation converted to radians.
Transform ReadTransformRad(const Fields& fields);

// The transform every new object carries.
inline constexpr const char* IdentityTransformText = "0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";

bool IsGroupMarker(const std::string& typeCode);
// "UNION", "DIFFR", "INTRS" or "COMPS": a marker that opens a group.
bool IsGroupOpener(const std::string& typeCode);

// The geometry and texture files quote every record and entry and have no escape for a quote,
// so a text that goes into either is refused when it holds one.
inline bool HasDoubleQuote(const std::string& text) { return text.find('"') != std::string::npos; }
inline constexpr const char* DoubleQuoteMessage = "A name must not contain a double quote";

}  // namespace vexlor
