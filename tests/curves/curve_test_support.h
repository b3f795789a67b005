#pragma once
// Shared by the curve tests: a program state in a temporary working directory, the created
// points, and expected file texts written as lines.

#include <initializer_list>
#include <string>
#include <vector>

#include "state/app.h"
#include "support/test_app.h"
#include "support/working_directory.h"

namespace vexlor::testing {

// The lines, each ended by CR LF.
inline std::string CrLfLines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

class CurveCommandTest : public ::testing::Test {
  protected:
    CurveCommandTest() : cwd(dir.Dir()) {}

    void SetPoints(const std::vector<Vec3>& points) {
        t.app.points.PointCount = static_cast<int16_t>(points.size());
        for (size_t k = 0; k < points.size(); ++k) t.app.points.Points[k] = points[k];
    }
    // Chooses a file of the working directory in the next open-file dialog.
    void Choose(const std::string& name) { t.ChooseFile(dir.Path(name)); }
    const std::string& Record(int i) const { return t.app.objects.Record(i); }

    TempDir dir;
    ScopedWorkingDirectory cwd;
    TestApp t;
};

}  // namespace vexlor::testing
