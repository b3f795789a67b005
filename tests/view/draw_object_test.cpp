/*
 * Checks what DrawObject puts on a surface for a record, in three ways: by counting lines and
 * circles, by turning surface positions back into world extents, and by comparing with
 * ProjectPoint. A shape record is a text with its kind, the kind's own values, and then rotation
 * in degrees, translation and scale. The tests without data files use the fixed views YX and ZX;
 * the DataFileDrawing tests mostly write a small file first and put its path into the record.
 */
#include "view/draw_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::RecordingSurface;

// A view of the window -5..5 in both directions: YX (right +x, up +y) or ZX (right +x, up +z).
ViewState ViewOf(float a, float b) {
    ViewState view;
    SetViewAngles(view, a, b, 0);
    SetWindow(view, -5, -5, 5, 5);
    return view;
}
const ViewState YX = ViewOf(0, 0);
const ViewState ZX = ViewOf(static_cast<float>(Rad(90)), 0);

// The world extent of everything drawn, read back from the surface positions.
struct Extent {
    // Starts inside out, so the first point replaces all four limits; with no lines drawn the
    // limits stay at 1e9 and ExpectExtent fails.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};
Extent ExtentOf(const RecordingSurface& s) {
    Extent e;
    auto add = [&](float sx, float sy) {
        // Undoes the mapping of a 10 unit window onto 10000 device units, with y downwards and
        // half a unit added: sx 6000.5 gives (6000.5 - 0.5) / 1000 - 5 = 1.
        const float x = (sx - 0.5f) / 1000 - 5, y = 5 - (sy - 0.5f) / 1000;
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.bottom = std::min(e.bottom, y);
        e.top = std::max(e.top, y);
    };
    for (const auto& l : s.lines) {
        add(l.x1, l.y1);
        add(l.x2, l.y2);
    }
    return e;
}
void ExpectExtent(const Extent& e, float left, float right, float bottom, float top,
                  const std::string& what) {
    EXPECT_NEAR(e.left, left, 2e-3) << what;
    EXPECT_NEAR(e.right, right, 2e-3) << what;
    EXPECT_NEAR(e.bottom, bottom, 2e-3) << what;
    EXPECT_NEAR(e.top, top, 2e-3) << what;
}

// The factors match AngleLoop: 0..360 by 30 has 13 values and 12 gaps, -90..90 by 30 has 7 values
// and 6 gaps, so a sphere takes 7 * 12 + 13 * 6 = 162 lines. A full circle holds both 0 and 360,
// hence 13 curves and not 12. Markers, an unknown code and an empty record count as Drawn with no
// lines.
TEST(DrawObject, SegmentCountsOfTheFixedKinds) {
    const struct {
        const char* record;
        size_t lines;
    } cases[] = {
        {"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", 12},
        {"CON 1 2 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", 24 + 24},
        {"CYL 1 2 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", 72},
        {"ELI 1 2 3 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", 7 * 12 + 13 * 6},
        {"SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", 7 * 12 + 13 * 6},
        {"TOR 2 .5 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", 13 * 12 + 13 * 12},
        {"PLN Z 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", 4},
        {"HFL image.tga 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", 8},
        {"LTS 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", 3},
        {"POL 0 0 1 0 0 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", 3},
        {"CSG 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", 0},
        {"UNION", 0},
        {"DIFFR", 0},
        {"INTRS", 0},
        {"COMPS", 0},
        {"END", 0},
        {"ENDF", 0},
        {"XYZ 1 2 3", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        RecordingSurface surface;
        EXPECT_EQ(DrawObject(c.record, YX, surface), DrawOutcome::Drawn) << c.record;
        EXPECT_EQ(surface.lines.size(), c.lines) << c.record;
        EXPECT_TRUE(surface.circles.empty()) << c.record;
    }
}

TEST(DrawObject, DrawsInTheCurrentColourAndMarkersLeaveItAlone) {
    for (const char* record : {"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "UNION", "ENDF"}) {
        RecordingSurface surface;
        surface.SetColor(White);
        DrawObject(record, YX, surface);
        EXPECT_EQ(surface.color, White) << record;
        EXPECT_EQ(surface.LineCount(White), surface.lines.size()) << record;
    }
}

// Each extent can be worked out from the record. The torus reaches 1 + .5 = 1.5 from its centre,
// times scale 2 is 3, and about x = .5 that gives -2.5..3.5. The polygon's corners (0, 0), (1, 0)
// and (0, 1) are doubled and moved by 1 to fill 1..3.
TEST(DrawObject, ShapesAndTransformOrders) {
    const struct {
        const char* record;
        const ViewState& view;
        float left, right, bottom, top;
    } cases[] = {
        // The default box is the cube -1..1.
        {"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", YX, -1, 1, -1, 1},
        // Scaled along x before the quarter turn about z: 2 units long along y.
        {"BOX 0.0 0.0 90 0.0 0.0 0.0 2 1 1", YX, -1, 1, -2, 2},
        {"CYL 1 2 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", YX, -1, 1, -1, 1},
        // Rotated before the scale: the y scale widens what the turn laid along y.
        {"CYL 1 2 0.0 0.0 90 0.0 0.0 0.0 1 3 1", YX, -1, 1, -3, 3},
        // Apex at the translation point, base 2 * 1.5 below it.
        {"CON 1 2 0.0 0.0 0.0 0.0 1 0.0 1 1.5 1", YX, -1, 1, -2, 1},
        // A sphere ignores its rotation and its y and z scales; the x scale doubles it.
        {"SPH 1 30 40 50 1 0.0 0.0 2 3 4", YX, -1, 3, -2, 2},
        {"TOR 1 .5 0.0 0.0 0.0 .5 .5 0.0 2 2 2", ZX, -2.5f, 3.5f, -3, 3},
        {"ELI 1 2 3 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", ZX, -1, 1, -3, 3},
        // An axis letter "y" lays the square into the x-z plane.
        {"PLN y 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", ZX, -1, 1, -1, 1},
        {"PLN y 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", YX, -1, 1, 0, 0},
        {"PLN X 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", YX, 0, 0, -1, 1},
        {"HFL a.tga 0.0 0.0 0.0 0.0 0.0 0.0 2 3 1", YX, 0, 2, 0, 3},
        // A light is a cross 2 s long that is never rotated.
        {"LTS 45 45 45 1 0.0 0.0 2 .5 1", YX, -1, 3, -0.5f, 0.5f},
        {"POL 0 0 1 0 0 1 0.0 0.0 0.0 1 1 0.0 2 2 2", YX, 1, 3, 1, 3},
    };
    for (const auto& c : cases) {
        RecordingSurface surface;
        DrawObject(c.record, c.view, surface);
        ExpectExtent(ExtentOf(surface), c.left, c.right, c.bottom, c.top, c.record);
    }
}

// Scale first: (1, 0, 0) becomes (2, 0, 0), turns to (0, 2, 0) and lands at y = 22. Rotation
// first: it turns to (0, 1, 0), where the x scale no longer reaches it, and lands at y = 21. With
// an equal scale on the axes both give 22.
TEST(ApplyTransform, SRTAndRSTDifferOnlyWithNonUniformScaleAndRotation) {
    Transform t;
    t.rotation = {0, 0, static_cast<float>(Rad(90))};
    t.translation = {10, 20, 30};
    t.scale = {2, 1, 1};
    const Vec3 srt = ApplySRT({1, 0, 0}, t), rst = ApplyRST({1, 0, 0}, t);
    EXPECT_NEAR(srt.x, 10, 1e-5);
    EXPECT_NEAR(srt.y, 22, 1e-5);
    EXPECT_NEAR(rst.x, 10, 1e-5);
    EXPECT_NEAR(rst.y, 21, 1e-5);
    t.scale = {2, 2, 2};
    EXPECT_NEAR(ApplySRT({1, 0, 0}, t).y, ApplyRST({1, 0, 0}, t).y, 1e-5);
}

// Both ends count, so the size is the number of steps plus one: 360 / 15 + 1 = 25. The last value
// must equal the end exactly, so rounding may not leave a curve short of closing; the second value
// is the single precision sum of start and step.
TEST(AngleLoop, ReachesItsEndValue) {
    const struct {
        float from, to, step;
        size_t count;
    } cases[] = {{0, 360, 15, 25}, {-90, 90, 30, 7}, {-180, 180, 30, 13}, {0, 360, 30, 13}};
    for (const auto& c : cases) {
        const auto values = AngleLoop(c.from, c.to, c.step);
        ASSERT_EQ(values.size(), c.count) << c.from << ".." << c.to;
        EXPECT_EQ(values.back(), static_cast<float>(Rad(c.to)));
        EXPECT_EQ(values[1], static_cast<float>(Rad(c.from)) + static_cast<float>(Rad(c.step)));
    }
}

// GoogleTest builds the fixture anew for each test, so files, drawn lines and beep counts do not
// carry over.
class DataFileDrawing : public ::testing::Test {
  protected:
    testing::TempDir dir;
    testing::TestApp t;
    std::string Write(const std::string& name, const std::string& content) {
        testing::WriteFile(dir.Path(name), content);
        return dir.Path(name);
    }
};

// Two triangles of three corners give 2 * 3 = 6 lines. The file mixes exponent and plain numbers,
// and both codes must read it alike.
TEST_F(DataFileDrawing, TriangleFilesDrawThreeSegmentsPerTriangle) {
    const std::string mesh =
        Write("mesh.tri",
              "0.000E00 0.000E00 0.000E00 1.000E00 0.000E00 0.000E00 0.000E00 1.000E00 0.000E00\r\n"
              " 1  1  0  2  1  0  1  2  0 \r\n");
    for (const char* code : {"SWP ", "RAW "}) {
        RecordingSurface surface;
        DrawObject(code + mesh + " 0.0 0.0 0.0 1 1 0.0 1 1 1", YX, surface);
        ASSERT_EQ(surface.lines.size(), 6u) << code;
        // Translated by (1, 1): the first corner sits at (1, 1).
        EXPECT_EQ(surface.lines[0].x1, ProjectPoint(YX, {1, 1, 0}).sx);
        EXPECT_EQ(surface.lines[0].y1, ProjectPoint(YX, {1, 1, 0}).sy);
    }
}

// Three points give two joining lines, so the path is not closed. The scale moves the last point
// from (1, 1) to (2, 2) but leaves the marker radius at 70 device units.
TEST_F(DataFileDrawing, PathFilesDrawAMarkerAtEveryPointAndJoinThem) {
    const std::string path = Write("curve.pth", " 0  0  0 \r\n 1  0  0 \r\n 1  1  0 \r\n");
    RecordingSurface surface;
    DrawObject("PTH " + path + " 0.0 0.0 0.0 0.0 0.0 0.0 2 2 2", YX, surface);
    EXPECT_EQ(surface.lines.size(), 2u);
    ASSERT_EQ(surface.circles.size(), 3u);
    EXPECT_EQ(surface.circles[2].x, ProjectPoint(YX, {2, 2, 0}).sx);
    EXPECT_EQ(surface.circles[2].radius, 70);
}

TEST_F(DataFileDrawing, AMissingDataFileBeepsSkipsTheObjectAndDrawingGoesOn) {
    for (const char* code : {"SWP", "RAW", "PTH", "BEZ"}) {
        const std::string record =
            std::string(code) + " " + dir.Path("missing") + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";
        RecordingSurface surface;
        EXPECT_EQ(DrawObject(record, YX, surface), DrawOutcome::MissingFile) << code;
        EXPECT_TRUE(surface.lines.empty()) << code;

        // The surface call reports the missing file by its result, the App call by a beep. A new
        // app for each code keeps the expected count at 1.
        testing::TestApp app;
        DrawObject(app.app, record);
        DrawObject(app.app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        EXPECT_EQ(app.platform.beeps, 1) << code;
        EXPECT_EQ(app.surface.lines.size(), 12u) << code;
    }
}

TEST_F(DataFileDrawing, AnEmptyFileNameDrawsNothingWithoutABeep) {
    for (const char* record : {"BEZ", "PTH", "SWP"}) {
        DrawObject(t.app, record);
        EXPECT_TRUE(t.surface.lines.empty());
    }
    EXPECT_EQ(t.platform.beeps, 0);
}

// A flat patch on the x-z plane whose control points are evenly spaced: P(i, j) = (j, 0, i).
std::string FlatPatchText(float dy = 0) {
    std::string text;
    // The outer loop steps z and the inner x, so P(i, j) has index 4 * i + j within its 16 lines;
    // joining two texts makes a file of two patches.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            text += BlankSeparated(Vec3{static_cast<float>(j), dy, static_cast<float>(i)}) + "\r\n";
    return text;
}

// A net of 4 by 4 points has 4 rows and 4 columns of 3 segments, 24 per patch. The second patch
// differs only in y, which ZX does not show, so both fill 0..3.
TEST_F(DataFileDrawing, BezierControlNetIsDrawnAtTheControlPointsThemselves) {
    const std::string bez = Write("two.bez", FlatPatchText() + FlatPatchText(1));
    RecordingSurface surface;
    DrawObject("BEZ " + bez + " 30 30 30 9 9 9 5 5 5", ZX, surface);
    EXPECT_EQ(surface.lines.size(), 2u * 24u);
    ExpectExtent(ExtentOf(surface), 0, 3, 0, 3, "the record's transform is not applied");
    EXPECT_EQ(surface.LineCount(Black), surface.lines.size());
}

// A mesh of n lines each way has 2 * n * (n - 1) segments: 13 gives 312 and 3 gives 12. The net
// stays at 24 whatever n is.
TEST_F(DataFileDrawing, BezierOptionsChooseMeshNetOrNothing) {
    const std::string bez = Write("flat.bez", FlatPatchText());
    const struct {
        bool mesh, grid;
        int meshLines;
        size_t blue, black;
    } cases[] = {
        {false, true, 4, 0, 24},           {true, true, 4, 2 * 4 * 3, 24},
        {true, false, 13, 2 * 13 * 12, 0}, {true, false, 3, 2 * 3 * 2, 0},
        {false, false, 4, 0, 0},
    };
    for (const auto& c : cases) {
        ViewState view = ZX;
        view.Bezier.MeshStatus = c.mesh;
        view.Bezier.ControlGridStatus = c.grid;
        view.Bezier.MeshLines = static_cast<int16_t>(c.meshLines);
        RecordingSurface surface;
        DrawObject("BEZ " + bez + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", view, surface);
        EXPECT_EQ(surface.LineCount(BrightBlue), c.blue) << c.meshLines;
        EXPECT_EQ(surface.LineCount(Black), c.black) << c.meshLines;
        // The blue of the mesh must not leak into what is drawn next.
        EXPECT_EQ(surface.color, Black);
    }
}

TEST_F(DataFileDrawing, TheMeshOfAnEvenNetRunsThroughItsControlPoints) {
    // Evenly spaced control points make the patch linear in u and v, so with four mesh lines
    // the evaluated points are the control points again.
    const std::string bez = Write("flat.bez", FlatPatchText());
    ViewState view = ZX;
    view.Bezier.MeshStatus = true;
    view.Bezier.MeshLines = 4;
    RecordingSurface surface;
    DrawObject("BEZ " + bez + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", view, surface);
    std::vector<testing::DrawnLine> mesh, net;
    for (const auto& l : surface.lines) (l.color == BrightBlue ? mesh : net).push_back(l);
    ASSERT_EQ(mesh.size(), net.size());
    // A segment may run either way, so both end orders match; the tolerance is a hundredth of a
    // device unit.
    for (const auto& m : mesh) {
        const bool found = std::any_of(net.begin(), net.end(), [&](const testing::DrawnLine& n) {
            auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
            return (near(m.x1, n.x1) && near(m.y1, n.y1) && near(m.x2, n.x2) && near(m.y2, n.y2)) ||
                   (near(m.x1, n.x2) && near(m.y1, n.y2) && near(m.x2, n.x1) && near(m.y2, n.y1));
        });
        EXPECT_TRUE(found) << m.x1 << "," << m.y1 << " - " << m.x2 << "," << m.y2;
    }
}

TEST_F(DataFileDrawing, SelectedControlPointsAreMarkedInRed) {
    const std::string bez = Write("two.bez", FlatPatchText() + FlatPatchText(1));
    ViewState view = ZX;
    // Point 5 of the first patch is P(1, 1); point 15 of the second is P(3, 3), index 31.
    const std::vector<int> selection = {5, 31};
    RecordingSurface surface;
    DrawObject("BEZ " + bez + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", view, surface, selection);
    // The markers are expected in the order of the selection, and the 48 net lines are drawn as
    // well.
    ASSERT_EQ(surface.circles.size(), 2u);
    EXPECT_EQ(surface.circles[0].color, Red);
    EXPECT_EQ(surface.circles[0].x, ProjectPoint(ZX, {1, 0, 1}).sx);
    EXPECT_EQ(surface.circles[0].y, ProjectPoint(ZX, {1, 0, 1}).sy);
    EXPECT_EQ(surface.circles[1].x, ProjectPoint(ZX, {3, 1, 3}).sx);
    EXPECT_EQ(surface.circles[1].y, ProjectPoint(ZX, {3, 1, 3}).sy);
    EXPECT_EQ(surface.LineCount(Black), 48u);
}

}  // namespace
}  // namespace vexlor
