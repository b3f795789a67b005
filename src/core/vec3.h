#pragma once

namespace vexlor {

// The one point type of the program: a point or vector of three single-precision values.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// The one tolerance for values that count as practically zero or practically equal.
constexpr double Eps = 1e-05;
constexpr double Rad(double deg) { return deg * 3.14159265358979 / 180.0; }
constexpr double Deg(double rad) { return rad * 180.0 / 3.14159265358979; }
// 4 x arctan(1), used by the path generators.
constexpr double Pi = 3.14159265358979323846;

}  // namespace vexlor
