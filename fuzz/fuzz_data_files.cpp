// The point, triangle and patch readers over any content, and the point file writers: a file
// always holds whole groups, and a written point file reads back with as many points.

#include "files/data_files.h"
#include "fuzz_support.h"

using namespace vexlor;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterSandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // One byte makes three choices: its remainder by 3 the group size and file reader, its
    // quotient by 3 the point layout, its top bit the number format. For 0x85 (133), 133 % 3 = 1
    // gives triangles of 9 values, 44 % 3 = 2 the layout with a trailing blank, and the set bit
    // Exp.
    const uint8_t choice = data[0];
    const std::string content = fuzz::Text(data + 1, size - 1);
    const size_t groupSizes[] = {3, 9, 48};
    const size_t groupSize = groupSizes[choice % 3];
    const std::vector<float> values = ReadGroups(content, groupSize);
    fuzz::Require(values.size() % groupSize == 0, "a group was cut short");

    fuzz::WriteSandboxFile("d", content);
    switch (choice % 3) {
        case 0:
            fuzz::Require(ReadPointFile("d")->size() * 3 == values.size(), "points miscounted");
            break;
        case 1:
            fuzz::Require(ReadTriangleFile("d")->size() * 9 == values.size(),
                          "triangles miscounted");
            break;
        default:
            fuzz::Require(ReadPatchFile("d")->size() * 48 == values.size(), "patches miscounted");
            break;
    }

    std::vector<Vec3> points;
    // All three group sizes are multiples of 3, so no value is left over here. The bound is
    // written as i + 2 < size because size - 2 would wrap around for an empty list.
    for (size_t i = 0; i + 2 < values.size(); i += 3)
        points.push_back({values[i], values[i + 1], values[i + 2]});
    const PointLayout layouts[] = {PointLayout::Zone, PointLayout::BlankSeparated,
                                   PointLayout::BlankSeparatedTrailingBlank};
    const std::string written = PointFileText(points, layouts[(choice / 3) % 3]);
    // Counts are compared, not values, so rounding in the written text passes.
    fuzz::Require(ReadGroups(written, 3).size() == points.size() * 3,
                  "a written point file reads back with other points");
    std::vector<Triangle> triangles;
    // Here values can be left over: one patch of 48 makes 5 triangles, and its last 3 values are
    // dropped.
    for (size_t i = 0; i + 8 < values.size(); i += 9)
        triangles.push_back({Vec3{values[i], values[i + 1], values[i + 2]},
                             Vec3{values[i + 3], values[i + 4], values[i + 5]},
                             Vec3{values[i + 6], values[i + 7], values[i + 8]}});
    const TriangleNumbers numbers = choice & 0x80 ? TriangleNumbers::Exp : TriangleNumbers::Print;
    fuzz::Require(
        ReadGroups(TriangleFileText(triangles, numbers), 9).size() == triangles.size() * 9,
        "a written triangle file reads back with other triangles");
    return 0;
}
