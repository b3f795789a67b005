#pragma once
// Whether POV-Ray can be run here: the tests that render skip without it.

namespace vexlor::testing {

// A program called povray in a folder of PATH.
bool HavePovRay();

}  // namespace vexlor::testing
