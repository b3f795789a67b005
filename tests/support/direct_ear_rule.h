#pragma once
// The ear rule written directly, as the rule reads: every round tests every vertex against every
// other one. Cubic, so only for tests: the triangulator must write exactly its triangles.

#include <vector>

#include "core/vec3.h"
#include "files/data_files.h"

namespace vexlor::testing {

std::vector<Triangle> ClipEarsDirectly(std::vector<Vec3> prepared);

// The same rounds with the ray count deciding every test, and the fast test looking only
// strictly inside the box. `degenerate` counts the tests in which the two forms may differ (a
// vertex on an edge, a ray through a corner); where it stays 0 they cut alike.
std::vector<Triangle> ClipEarsByRayCountAlone(std::vector<Vec3> prepared, int& degenerate);

// Outlines for the comparisons and the benchmark.
// A star around the origin: n random angles, sorted, each with a random radius in [0.3, 1].
std::vector<Vec3> RandomStar(unsigned seed, int n);
// A comb of `teeth` teeth one unit wide and `depth` units deep, 4 teeth vertices each, on whole
// numbers, counter-clockwise from its lower left corner.
std::vector<Vec3> Comb(int teeth, float depth);

// Twice the signed area of an outline, and of a triangle.
double TwiceArea(const std::vector<Vec3>& outline);
double TwiceArea(const Triangle& t);

}  // namespace vexlor::testing
