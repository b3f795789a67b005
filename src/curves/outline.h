#pragma once
// Plane outlines: lists of points closed implicitly, the last point joined to the first. Only x
// and y take part in orientation, containment and intersection; z is carried along.

#include <optional>
#include <vector>

#include "core/vec3.h"

namespace vexlor {

// Rotates the list so that the lowest point comes first (within Eps; then the leftmost, and on
// equal x the later one).
void OrderOutline(std::vector<Vec3>& outline);

// The direction (dx, dy) as a pseudo-angle in [0, 4): a quarter turn per unit, monotonic in the
// polar angle, with tan(phi / 2) inside each quadrant.
double PseudoAngle(double dx, double dy);

// Seen from p0, the direction to p1 has a smaller polar angle than the direction to pLast: after
// OrderOutline this tells that the outline runs counter-clockwise.
bool IsCounterClockwise(const Vec3& p0, const Vec3& p1, const Vec3& pLast);
// IsCounterClockwise on the outline's first, second and last points (false below two points).
bool OutlineIsCounterClockwise(const std::vector<Vec3>& outline);

// Reverses an outline of at least three points; a shorter one is left as it is.
void ReverseOutline(std::vector<Vec3>& outline);

struct Point2 {
    double x = 0;
    double y = 0;
};

// Where segment a-b meets segment c-d in x and y; nothing when they are parallel (|det| <= Eps)
// or meet outside either segment. The ends belong to the segments.
std::optional<Point2> SegmentIntersection(const Vec3& a, const Vec3& b, const Vec3& c,
                                          const Vec3& d);

}  // namespace vexlor
