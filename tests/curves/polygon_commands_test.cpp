/*
 * Runs the commands that cut a flat outline into triangles, with the outline taken from the
 * created points, a point file, an outer file and a hole file, or a B-spline through the created
 * points. Each test queues answers and dialog choices, runs the command, then checks the triangle
 * file and the RAW record added for it. Small shapes are compared line by line, larger ones by
 * triangle count or covered area.
 */
#include "curves/polygon_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "curves/bspline.h"
#include "curves/curve_test_support.h"
#include "files/data_files.h"
#include "files/open_file_dialog.h"
#include "support/direct_ear_rule.h"

namespace vexlor {
namespace {

using testing::CrLfLines;
using testing::ReadFile;
using testing::WriteFile;

class PolygonCommands : public testing::CurveCommandTest {
  protected:
    // Both values are there to be checked after the command: ExpectRawObject wants the point
    // switch turned to PointOff, but the current file still scene.cad even when a file dialog was
    // used in between.
    PolygonCommands() {
        t.app.files.CurrentFile = "scene.cad";
        t.app.form["PointONOFF"] = "PointOn";
    }
    // A wrong object count ends only this helper, before Record(1) is read; the calling test
    // carries on.
    void ExpectRawObject(const std::string& file) {
        ASSERT_EQ(t.app.objects.ObjectCount, 1);
        EXPECT_EQ(Record(1), "RAW " + file + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        EXPECT_EQ(t.app.form.Get("ObjectText"), Record(1));
        EXPECT_EQ(t.app.form.Get("PointONOFF"), "PointOff");
        EXPECT_EQ(t.app.files.CurrentFile, "scene.cad");
    }
    // The areas of the file's triangles, each positive, and their sum.
    double CoveredArea(const std::string& file) {
        const auto triangles = ReadTriangleFile(file);
        EXPECT_TRUE(triangles);
        double sum = 0;
        // The area is signed, so a triangle wound clockwise fails here instead of cancelling
        // another's area in the sum. Corners (0, 0), (4, 0), (3, 1) have twice the area 4 and add
        // 2.
        for (const Triangle& tri : *triangles) {
            EXPECT_GT(testing::TwiceArea(tri), 0);
            sum += testing::TwiceArea(tri) / 2;
        }
        return sum;
    }
};

// Six corners give 6 - 2 = 4 triangles, all counter-clockwise. Their areas 0.5 + 1 + 1 + 0.5 make
// up the 3 units of the L, so none reaches over the notch.
TEST_F(PolygonCommands, FreehandCutsTheCreatedLAndKeepsThePoints) {
    SetPoints({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    t.platform.AnswerPrompt("ell.raw");
    PolyFreeHandCMD(t.app);
    t.platform.ExpectAllAnswersUsed();
    EXPECT_EQ(t.platform.shownPrompts.at(0).message, "Filename:");
    EXPECT_TRUE(testing::SameText(
        CrLfLines({" 2   0   0   2   1   0   1   1   0 ", " 0   0   0   2   0   0   1   1   0 ",
                   " 0   2   0   0   0   0   1   1   0 ", " 0   2   0   1   1   0   1   2   0 "}),
        ReadFile("ell.raw")));
    ExpectRawObject("ell.raw");
    EXPECT_EQ(t.app.points.PointCount, 6);
}

TEST_F(PolygonCommands, TwoPointsBeepAndChangeNothing) {
    SetPoints({{0, 0, 0}, {2, 0, 0}});
    t.platform.AnswerPrompt("line.raw");
    PolyFreeHandCMD(t.app);
    EXPECT_EQ(t.platform.beeps, 1);
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("line.raw")));
}

// With the repeated corner dropped, four corners give two triangles. The file lists the square
// clockwise, yet the expected triangles are counter-clockwise, so the direction of the outline has
// to be evened out as well.
TEST_F(PolygonCommands, PathDataDropsTheClosingDuplicateOfASquare) {
    WriteFile("square.dat", "0 0 0\r\n0 1 0\r\n1 1 0\r\n1 0 0\r\n0 0 0\r\n");
    t.platform.OnDialog("OpenDialog", [this] {
        EXPECT_EQ(t.app.files.Dialog.Caption, "Select Data File To Decompose");
        EXPECT_EQ(t.app.files.Dialog.Pattern, "*.*");
        t.app.files.Dialog.Directory = dir.Dir().string();
        t.app.files.Dialog.SelectedFile = "square.dat";
        OpenDialogOKCMD(t.app);
    });
    t.platform.AnswerPrompt("square.raw");
    PolyPathDataCMD(t.app);
    t.platform.ExpectAllAnswersUsed();
    EXPECT_EQ(t.platform.shownPrompts.at(0).message, "Save As:");
    EXPECT_TRUE(testing::SameText(
        CrLfLines({" 0   0   0   1   0   0   1   1   0 ", " 0   0   0   1   1   0   0   1   0 "}),
        ReadFile("square.raw")));
    ExpectRawObject("square.raw");
}

TEST_F(PolygonCommands, LongOutlinesAreReadToTheirEnd) {
    // Longer than any fixed list the commands might keep: 300 points, and 600 round a hole.
    WriteFile("star.dat", PointFileText(testing::RandomStar(3, 300), PointLayout::Zone));
    Choose("star.dat");
    t.platform.AnswerPrompt("star.raw");
    PolyPathDataCMD(t.app);
    EXPECT_EQ(ReadTriangleFile("star.raw")->size(), 298u);
    std::vector<Vec3> outer = testing::RandomStar(4, 600), hole;
    for (int k = 0; k < 12; ++k)
        hole.push_back(
            {0.2f * float(std::cos(Rad(30 * k))), 0.2f * float(std::sin(Rad(30 * k))), 0});
    WriteFile("outer.dat", PointFileText(outer, PointLayout::Zone));
    WriteFile("hole.dat", PointFileText(hole, PointLayout::Zone));
    Choose("outer.dat");
    Choose("hole.dat");
    t.platform.AnswerPrompt("ring.raw");
    PolyPerforatedCMD(t.app);
    // The hole is joined to the outer outline to make one polygon: 600 outer corners, the 12 of
    // the hole with its first one again, and the outer corner at the joint again. That is 614
    // corners, so 612 triangles.
    EXPECT_EQ(ReadTriangleFile("ring.raw")->size(), 600u + 13u + 1u - 2u);
}

// No prompt appears, so the points have to be read before an output name is asked for.
TEST_F(PolygonCommands, PathDataEndsSilentlyForAMissingFile) {
    Choose("none.dat");
    PolyPathDataCMD(t.app);
    EXPECT_TRUE(t.platform.shownPrompts.empty());
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.app.files.CurrentFile, "scene.cad");
}

// A ring of eight triangles round the hole, none over it: they cover 16 - 4.
TEST_F(PolygonCommands, PerforatedCutsASquareWithASquareHoleIntoARing) {
    WriteFile("outer.dat",
              PointFileText({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, PointLayout::Zone));
    WriteFile("inner.dat",
              PointFileText({{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}, PointLayout::Zone));
    Choose("outer.dat");
    Choose("inner.dat");
    t.platform.AnswerPrompt("ring.raw");
    PolyPerforatedCMD(t.app);
    t.platform.ExpectAllAnswersUsed();
    EXPECT_EQ(t.platform.shownPrompts.at(0).message, "Output Filename:");
    EXPECT_TRUE(testing::SameText(CrLfLines({
                                      " 4   4   0   0   4   0   1   3   0 ",
                                      " 4   4   0   1   3   0   3   3   0 ",
                                      " 4   0   0   4   4   0   3   3   0 ",
                                      " 4   0   0   3   3   0   3   1   0 ",
                                      " 0   0   0   4   0   0   3   1   0 ",
                                      " 0   0   0   3   1   0   1   1   0 ",
                                      " 0   4   0   0   0   0   1   1   0 ",
                                      " 0   4   0   1   1   0   1   3   0 ",
                                  }),
                                  ReadFile("ring.raw")));
    // Four triangles stand on an outer edge with area 2 and four on a hole edge with area 1: 8 + 4
    // = 12.
    EXPECT_DOUBLE_EQ(CoveredArea("ring.raw"), 12);
    ExpectRawObject("ring.raw");
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(PolygonCommands, PerforatedWithAnOffCentreRoundHoleCoversTheRingExactly) {
    std::vector<Vec3> outer, inner;
    for (int k = 0; k < 24; ++k) {
        // Steps of 15 degrees from 0 to 345 go round once without repeating the first point. Both
        // outlines run the same way, which lets the check below subtract one signed area from the
        // other.
        const double a = Rad(15 * k);
        outer.push_back({float(5 * std::cos(a)), float(4 * std::sin(a)), 0});
        inner.push_back({float(1.5 + std::cos(a)), float(0.5 + std::sin(a)), 0});
    }
    WriteFile("outer.dat", PointFileText(outer, PointLayout::Zone));
    WriteFile("inner.dat", PointFileText(inner, PointLayout::Zone));
    Choose("outer.dat");
    Choose("inner.dat");
    t.platform.AnswerPrompt("ring.raw");
    PolyPerforatedCMD(t.app);
    ASSERT_EQ(ReadTriangleFile("ring.raw")->size(), 24u + 25u + 1u - 2u);
    EXPECT_NEAR(CoveredArea("ring.raw"),
                (testing::TwiceArea(outer) - testing::TwiceArea(inner)) / 2, 1e-4);
}

TEST_F(PolygonCommands, BSplineCutsTheCurveThroughTheCreatedPoints) {
    SetPoints({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    t.platform.AnswerPrompts({"round.raw", "12"});
    PolyBSplineCMD(t.app);
    t.platform.ExpectAllAnswersUsed();
    ASSERT_EQ(t.platform.shownPrompts.size(), 2u);
    EXPECT_EQ(t.platform.shownPrompts[1].message, "Enter Number of Points To Create");
    EXPECT_EQ(t.platform.shownPrompts[1].title, "B-Spline Curve Fitter");
    EXPECT_EQ(t.platform.shownPrompts[1].defaultText, "12");
    // Four points: the request 12 stays (a multiple of 6), 12 / 5 gives 2 samples a segment,
    // so the curve has 11 points and the polygon 9 triangles over the curve's area.
    std::vector<Vec3> curve;
    // The same fit is run again for the expected outline, so the area check follows the curve
    // itself. Five segments of 2 samples and the end point make the 11.
    ASSERT_TRUE(FitBSpline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 12, curve));
    ASSERT_EQ(curve.size(), 11u);
    EXPECT_EQ(ReadTriangleFile("round.raw")->size(), 9u);
    EXPECT_NEAR(CoveredArea("round.raw"), std::fabs(testing::TwiceArea(curve)) / 2, 1e-5);
    ExpectRawObject("round.raw");
    EXPECT_EQ(t.app.points.PointCount, 4);
}

TEST_F(PolygonCommands, BSplineEndsOnAnEmptyOrNonPositiveCount) {
    SetPoints({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    // Both runs draw on one queue: the first takes round.raw and an empty count, the second
    // round.raw and 0. The name comes before the count, so the file must not be created until the
    // count is accepted.
    t.platform.AnswerPrompts({"round.raw", "", "round.raw", "0"});
    PolyBSplineCMD(t.app);
    PolyBSplineCMD(t.app);
    t.platform.ExpectAllAnswersUsed();
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("round.raw")));
}

}  // namespace
}  // namespace vexlor
