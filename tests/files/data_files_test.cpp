/*
 * Checks the text of point, triangle and patch files in both directions: the writers' exact bytes
 * for each layout, and the readers that turn such text back into numbers. The readers see a file
 * as one run of numbers cut into groups of 3, 9 or 48, whatever the line breaks. Most reader tests
 * therefore write a file with the matching writer and expect the very same values back.
 */
#include "files/data_files.h"

#include <gtest/gtest.h>

#include "core/text_file.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::SameText;
using testing::TempDir;
using testing::WriteFile;

// In the Zone layout each number but the last fills 14 columns, with its sign place counted: " 1"
// takes 2 and needs 12 blanks, " 2.5" takes 4 and needs 10, "-.5" takes 3 and needs 11.
const std::string Blanks12(12, ' ');

TEST(PointFileText, LayoutsAsEachWriterUsesThem) {
    const std::vector<Vec3> points = {{1, 2.5f, -3}, {0, -.5f, 100}};
    EXPECT_TRUE(SameText(" 1" + Blanks12 + " 2.5" + std::string(10, ' ') + "-3 \r\n" + " 0" +
                             Blanks12 + "-.5" + std::string(11, ' ') + " 100 \r\n",
                         PointFileText(points, PointLayout::Zone)));
    EXPECT_TRUE(SameText(" 1   2.5  -3 \r\n 0  -.5   100 \r\n",
                         PointFileText(points, PointLayout::BlankSeparated)));
    EXPECT_TRUE(SameText(" 1   2.5  -3  \r\n 0  -.5   100  \r\n",
                         PointFileText(points, PointLayout::BlankSeparatedTrailingBlank)));
}

TEST(TriangleFileText, SweepTrianglesUseTheExponentPattern) {
    const std::vector<Triangle> triangles = {{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}}};
    EXPECT_TRUE(SameText(
        "0.000E00 0.000E00 0.000E00 1.000E00 0.000E00 0.000E00 0.000E00 1.000E00 0.000E00\r\n",
        TriangleFileText(triangles, TriangleNumbers::Exp)));
    EXPECT_TRUE(SameText(" 0   0   0   1   0   0   0   1   0 \r\n",
                         TriangleFileText(triangles, TriangleNumbers::Print)));
}

TEST(ReadPointFile, SpacingCommasAndLineBreaksPlayNoPart) {
    TempDir dir;
    const std::vector<Vec3> points = {{1, 2.5f, -3}, {4, 5, 6}, {-.25f, 0, 1e-05f}};
    WriteFile(dir.Path("zone.pth"), PointFileText(points, PointLayout::Zone));
    WriteFile(dir.Path("commas.pth"), "1,2.5,-3\r\n4,5,6\r\n-.25,0,1E-05\r\n");
    // Here the second point, 4 5 6, is spread over three lines, and the last number ends the file
    // without a line break.
    WriteFile(dir.Path("wrapped.pth"), "1 2.5\r\n-3 4\r\n5\r\n6 -.25 0\r\n1E-05");
    for (const char* name : {"zone.pth", "commas.pth", "wrapped.pth"}) {
        auto read = ReadPointFile(dir.Path(name));
        ASSERT_TRUE(read.has_value()) << name;
        EXPECT_EQ(*read, points) << name;
    }
}

TEST(ReadPointFile, RoundTripsEveryLayout) {
    TempDir dir;
    const std::vector<Vec3> points = {{1.5f, -2.25f, 1234567}, {1e-06f, -1e10f, .3f}};
    for (PointLayout layout : {PointLayout::Zone, PointLayout::BlankSeparated,
                               PointLayout::BlankSeparatedTrailingBlank}) {
        WriteFile(dir.Path("p.pth"), PointFileText(points, layout));
        // An optional without a value never equals a vector, so a failed read shows up here as a
        // mismatch too.
        EXPECT_EQ(ReadPointFile(dir.Path("p.pth")), points);
    }
}

TEST(ReadGroups, AnIncompleteLastGroupIsDropped) {
    // Five numbers make one group of three, and the 4 and 5 are left out. Eight numbers make no
    // group of nine, so the result is empty.
    EXPECT_EQ(ReadGroups("1 2 3 4 5", 3), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(ReadGroups("1 2 3 \r\n\r\n", 3), (std::vector<float>{1, 2, 3}));
    EXPECT_TRUE(ReadGroups("", 3).empty());
    EXPECT_TRUE(ReadGroups("1 2 3 4 5 6 7 8", 9).empty());
}

TEST(ReadTriangleFile, ReadsNineNumbersPerTriangle) {
    TempDir dir;
    const std::vector<Triangle> triangles = {
        {Vec3{0, 0, 0}, Vec3{1.5f, 0, 0}, Vec3{0, -2.5f, 0}},
        {Vec3{1, 2, 3}, Vec3{4, 5, 6}, Vec3{7, 8, 9}},
    };
    // The four extra numbers begin a third triangle that is never completed, so just the two whole
    // ones come back. The coordinates fit the three decimals of the exponent pattern, which lets
    // them compare exactly.
    WriteFile(dir.Path("t.swp"), TriangleFileText(triangles, TriangleNumbers::Exp) + "1 2 3 4");
    auto read = ReadTriangleFile(dir.Path("t.swp"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, triangles);
    EXPECT_FALSE(ReadTriangleFile(dir.Path("missing.swp")).has_value());
}

TEST(ReadPatchFile, SixteenPointsMakeAPatch) {
    TempDir dir;
    std::vector<Vec3> points;
    // 37 points give two patches of 16 and a rest of 5 that is dropped. Each x is the point's
    // index, so the second patch must run from 16 to 31.
    for (int k = 0; k < 32 + 5; ++k) points.push_back({static_cast<float>(k), 0, 0});
    WriteFile(dir.Path("two.bez"), PointFileText(points, PointLayout::BlankSeparated));
    auto patches = ReadPatchFile(dir.Path("two.bez"));
    ASSERT_TRUE(patches.has_value());
    ASSERT_EQ(patches->size(), 2u);
    EXPECT_EQ((*patches)[1][0], (Vec3{16, 0, 0}));  // the 17th point is P(0, 0) of the second
    EXPECT_EQ((*patches)[1][15], (Vec3{31, 0, 0}));
}

}  // namespace
}  // namespace vexlor
