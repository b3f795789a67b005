/*
 * Runs the view commands and compares the resulting view state, form texts and recorded drawing
 * with worked values. The tests of DrawGrid and CurrentPlane use a bare ViewState; the others
 * build a TestApp, whose surface, platform and form record what a command did. Commands share the
 * App, so a reply or form text must be in place before the command that reads it. Clearing the
 * surface also drops its recorded lines, so a line count covers what was drawn since the last
 * clear, and the clear counter tells a redraw from drawing over the picture.
 */
#include "view/view_window.h"

#include <gtest/gtest.h>

#include <cmath>

#include "commands/file_commands.h"
#include "files/geometry_files.h"
#include "state/app.h"
#include "support/test_app.h"
#include "view/projection.h"
#include "view/view_commands.h"

namespace vexlor {
namespace {

using testing::DrawnLine;
using testing::TestApp;

// The expected ends go through ProjectPoint with the view as it is at the time of the check, so
// call this before the angles or the window change again. Ends are compared in order: a line drawn
// from b to a fails even though it looks the same.
void ExpectLine(const ViewState& view, const DrawnLine& l, const Vec3& a, const Vec3& b,
                const std::string& what) {
    const ScreenPoint pa = ProjectPoint(view, a), pb = ProjectPoint(view, b);
    EXPECT_NEAR(l.x1, pa.sx, 0.01) << what;
    EXPECT_NEAR(l.y1, pa.sy, 0.01) << what;
    EXPECT_NEAR(l.x2, pb.sx, 0.01) << what;
    EXPECT_NEAR(l.y2, pb.sy, 0.01) << what;
}

TEST(ResetView, StartUpStateTextsAndPicture) {
    TestApp t;
    // These values differ from the start-up ones, so the checks below pass only if ResetView
    // really overwrites them.
    t.app.view.WXmax = 7;
    t.app.view.GridOn = 1;
    t.app.view.GridDivisions = 4;
    t.surface.autoRedraw = true;
    ResetView(t.app);
    const ViewState& v = t.app.view;
    EXPECT_EQ(v.WXmin, -1);
    EXPECT_EQ(v.WXmax, 1);
    EXPECT_EQ(v.PanStep, 0.25f);
    EXPECT_EQ(v.GridOn, 0);
    EXPECT_EQ(v.GridDivisions, 20);
    // The step is the window extent over the divisions: 2 / 20 = 0.1.
    EXPECT_EQ(v.CurrentGrid.UStep, 0.1f);
    EXPECT_EQ(v.ViewA, 0.4f);
    EXPECT_EQ(v.CurrentGrid.Plane, "z");
    EXPECT_FALSE(t.surface.autoRedraw);
    EXPECT_EQ(t.surface.scale, (std::vector<float>{0, 0, 10000, 10000}));
    const std::map<std::string, std::string> texts = {
        {"AutoRedrawIcon", "AutoRedraw OFF"},
        {"GridCMD", "GridOff"},
        {"PanValueText", " .25"},
        {"SnapCMD", "SnapOff"},
        {"XmaxText", "1."},
        {"XminText", "-1."},
        {"YmaxText", "1."},
        {"YminText", "-1."},
        {"ZoomFactor", "2.0"},
    };
    // The whole map is compared, so a text that ResetView leaves out fails the test, and so does
    // an extra one.
    EXPECT_EQ(t.app.form.Texts, texts);
    // The empty scene: the three axes only.
    EXPECT_EQ(t.surface.clears, 1);
    EXPECT_EQ(t.surface.lines.size(), 3u);
    // The axes are drawn in red, green and blue, so black here shows that the drawing colour is
    // put back afterwards.
    EXPECT_EQ(t.surface.color, Black);
}

TEST(DrawAxes, ThreeQuarterWXmaxLongInRedGreenBlue) {
    TestApp t;
    SetViewAngles(t.app.view, 0, 0, 0);
    // The limits go in as xmin, ymin, xmax, ymax. WXmax is 2, so each axis is 0.75 * 2 = 1.5 long;
    // the larger Y limits would show up if the length were taken from them.
    SetWindow(t.app.view, -1, -5, 2, 5);
    DrawAxes(t.app);
    ASSERT_EQ(t.surface.lines.size(), 3u);
    const int colors[3] = {Red, Green, Blue};
    const Vec3 ends[3] = {{1.5f, 0, 0}, {0, 1.5f, 0}, {0, 0, 1.5f}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t.surface.lines[i].color, colors[i]);
        ExpectLine(t.app.view, t.surface.lines[i], {0, 0, 0}, ends[i], "axis");
    }
    // In the YX view the z axis points at the viewer.
    EXPECT_EQ(t.surface.lines[2].x1, t.surface.lines[2].x2);
    EXPECT_EQ(t.surface.lines[2].y1, t.surface.lines[2].y2);
    EXPECT_EQ(t.surface.color, Black);
}

// The grid lines' positions along U (vertical lines) and V (horizontal lines), in world units.
struct GridPositions {
    std::vector<float> u, v;
};
// UCount and VCount count the gaps between lines, so the loops run to the count itself: 20 gaps
// give 21 positions. Each position is computed from the start, which keeps rounding errors from
// adding up along the grid.
GridPositions GridOf(const GridDef& g) {
    GridPositions p;
    for (int i = 0; i <= g.UCount; ++i) p.u.push_back(g.UStart + static_cast<float>(i) * g.UStep);
    for (int i = 0; i <= g.VCount; ++i) p.v.push_back(g.VStart + static_cast<float>(i) * g.VStep);
    return p;
}

TEST(DeriveGrid, StartUpZoomPanAndAWindowBesideTheOrigin) {
    TestApp t;
    ResetView(t.app);
    GridPositions p = GridOf(t.app.view.CurrentGrid);
    ASSERT_EQ(p.u.size(), 21u);
    ASSERT_EQ(p.v.size(), 21u);
    for (size_t i = 0; i <= 20; ++i) {
        EXPECT_NEAR(p.u[i], -1 + 0.1 * static_cast<double>(i), 1e-6);
        EXPECT_NEAR(p.v[i], -1 + 0.1 * static_cast<double>(i), 1e-6);
    }

    // ResetView left "2.0" in the ZoomFactor text, so the window halves to -0.5..0.5. Zooming
    // derives the grid again: 1 / 20 = 0.05.
    ZoomInCMD(t.app);
    EXPECT_EQ(t.app.view.WXmin, -0.5f);
    EXPECT_EQ(t.app.view.WYmax, 0.5f);
    EXPECT_EQ(t.app.view.CurrentGrid.UStep, 0.05f);
    EXPECT_EQ(t.app.view.CurrentGrid.UStart, -0.5f);

    // PanStep is 0.25 after the reset, so -0.5..0.5 becomes -0.25..0.75 while the grid still
    // starts at -0.5.
    RightIcon(t.app);
    EXPECT_EQ(t.app.view.WXmin, -0.25f);
    EXPECT_EQ(t.app.view.WXmax, 0.75f);
    EXPECT_EQ(t.app.view.CurrentGrid.UStart, -0.5f) << "a pan does not re-derive the grid";

    ViewState v;
    // With both limits on the same side of the origin the step is (1 + 3) / 20 = 0.2, from the sum
    // of the limits and not the width of 2. Twenty steps from 1 therefore end at 5, beyond the
    // window's edge at 3.
    SetWindow(v, 1, 1, 3, 3);
    DeriveGrid(v);
    EXPECT_EQ(v.CurrentGrid.UStep, 4.0f / 20);
    EXPECT_NEAR(GridOf(v.CurrentGrid).u.back(), 5, 1e-5);
}

TEST(DrawGrid, LiesInThePlaneOfTheView) {
    // Different steps for U and V make swapped directions visible. The U positions are -1, 0, 1
    // and the V positions -2, 0, 2, which gives 3 + 3 = 6 lines.
    GridDef g;
    g.UStart = -1;
    g.VStart = -2;
    g.UStep = 1;
    g.VStep = 2;
    g.UCount = 2;
    g.VCount = 2;
    // The first line recorded is the one at the lowest V and the last is the one at the highest U,
    // both drawn from their high end back to the start. U and V map to x and y in plane z, to z
    // and y in plane x, and to x and z in plane y. The letter may be in either case.
    const struct {
        const char* plane;
        Vec3 firstFrom, firstTo, lastFrom, lastTo;
    } cases[] = {
        {"z", {1, -2, 0}, {-1, -2, 0}, {1, 2, 0}, {1, -2, 0}},
        {"Z", {1, -2, 0}, {-1, -2, 0}, {1, 2, 0}, {1, -2, 0}},
        {"x", {0, -2, 1}, {0, -2, -1}, {0, 2, 1}, {0, -2, 1}},
        {"y", {1, 0, -2}, {-1, 0, -2}, {1, 0, 2}, {1, 0, -2}},
    };
    for (const auto& c : cases) {
        g.Plane = c.plane;
        ViewState view;
        testing::RecordingSurface surface;
        DrawGrid(view, surface, g);
        ASSERT_EQ(surface.lines.size(), 6u);
        ExpectLine(view, surface.lines.front(), c.firstFrom, c.firstTo, c.plane);
        ExpectLine(view, surface.lines.back(), c.lastFrom, c.lastTo, c.plane);
    }
}

TEST(CurrentPlane, FromTheViewAnglesInOrder) {
    const float right = static_cast<float>(Rad(90));
    const struct {
        float a, b;
        const char* before;
        const char* plane;
    } cases[] = {
        {0.4f, 0.4f, "x", "z"}, {0, 0, "x", "z"},       {0, right, "z", "x"},
        {right, 0, "z", "y"},   {0.3f, 0.4f, "x", "x"}, {right, right, "y", "y"},
    };
    for (const auto& c : cases) {
        ViewState view;
        view.CurrentGrid.Plane = c.before;
        SetViewAngles(view, c.a, c.b, 0);
        EXPECT_EQ(CurrentPlane(view), c.plane) << c.a << " " << c.b;
        EXPECT_EQ(view.CurrentGrid.Plane, c.plane);
    }
}

TEST(RedrawAll, GridThenAxesThenObjectsThenPointsWithoutClearing) {
    TestApp t;
    ResetView(t.app);
    // ResetView switched the grid off, so this call switches it on.
    GridCMD(t.app);
    AppendRecord(t.app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    // Three points are entries 0 to 2. They give three circles but only two joining lines, since
    // the first point has no predecessor.
    t.app.points.PointCount = 3;
    t.app.points.Points[1] = {1, 0, 0};
    t.app.points.Points[2] = {1, 1, 0};
    // The setup has already cleared the surface, so the check below is relative to this count.
    const int clears = t.surface.clears;
    t.surface.lines.clear();
    YZCMD(t.app);
    EXPECT_EQ(t.surface.clears, clears + 1);
    EXPECT_EQ(t.app.view.CurrentGrid.Plane, "x");
    const auto& lines = t.surface.lines;
    // In drawing order: 21 + 21 grid lines, 3 axes, 12 box edges and 2 lines between the points.
    // The index ranges below rely on this order.
    ASSERT_EQ(lines.size(), 42u + 3u + 12u + 2u);
    for (size_t i = 0; i < 42; ++i) EXPECT_EQ(lines[i].color, LightGrey);
    EXPECT_EQ(lines[42].color, Red);
    EXPECT_EQ(lines[44].color, Blue);
    for (size_t i = 45; i < lines.size(); ++i) EXPECT_EQ(lines[i].color, Black);
    ExpectLine(t.app.view, lines.back(), {1, 1, 0}, {1, 0, 0}, "point i to point i - 1");
    EXPECT_EQ(t.surface.circles.size(), 3u);

    const size_t before = t.surface.lines.size();
    Picture1Repaint(t.app);
    EXPECT_EQ(t.surface.lines.size(), 2 * before) << "a repaint draws again without clearing";
}

TEST(ViewCommands, EachViewSetsItsAnglesAndRedraws) {
    const float right = static_cast<float>(Rad(90));
    const struct {
        void (*command)(App&);
        float a, b;
    } cases[] = {{YXCMD, 0, 0}, {YZCMD, 0, right}, {ZXCMD, right, 0}, {IsoCMD, 0.4f, 0.4f}};
    for (const auto& c : cases) {
        TestApp t;
        // Starting from 1 for all three angles shows that each command also writes the angles that
        // have to be 0, ViewC included.
        SetViewAngles(t.app.view, 1, 1, 1);
        c.command(t.app);
        EXPECT_EQ(t.app.view.ViewA, c.a);
        EXPECT_EQ(t.app.view.ViewB, c.b);
        EXPECT_EQ(t.app.view.ViewC, 0);
        EXPECT_EQ(t.surface.clears, 1);
        EXPECT_EQ(t.surface.lines.size(), 3u);
    }
}

// Zooming in divides the limits by the factor and zooming out multiplies them, so " 4 " with its
// blanks gives -4..4. The factor 1E30 is a valid number and is not refused with a beep, but it
// would shrink the window to almost nothing: the limits stay at -1..1 and the picture is still
// redrawn once.
TEST(Zoom, FactorsFromTheZoomFactorText) {
    // A factor of 0 or below (or no number) would collapse or mirror the window: it is refused
    // with a beep and the window stays.
    const struct {
        const char* factor;
        bool in;
        float xmin, xmax;
        int clears, beeps;
    } cases[] = {
        {"2.0", true, -0.5f, 0.5f, 1, 0}, {" 4 ", false, -4, 4, 1, 0}, {"0", true, -1, 1, 0, 1},
        {"abc", false, -1, 1, 0, 1},      {"-1", true, -1, 1, 0, 1},   {"-2", false, -1, 1, 0, 1},
        {"1E30", true, -1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        TestApp t;
        t.app.form["ZoomFactor"] = c.factor;
        (c.in ? ZoomInCMD : ZoomOutCMD)(t.app);
        EXPECT_EQ(t.app.view.WXmin, c.xmin) << c.factor;
        EXPECT_EQ(t.app.view.WXmax, c.xmax) << c.factor;
        EXPECT_EQ(t.surface.clears, c.clears) << c.factor;
        EXPECT_EQ(t.platform.beeps, c.beeps) << c.factor;
    }
    TestApp t;
    t.app.form["ZoomFactor"] = "2.0";
    ZoomInCMD(t.app);
    EXPECT_EQ(t.app.form.Get("XminText"), "-.5");
    EXPECT_EQ(t.app.form.Get("YmaxText"), ".5");
}

TEST(Pan, MovesBothLimitsByThePanStep) {
    const struct {
        void (*command)(App&);
        float xmin, ymin, xmax, ymax;
    } cases[] = {{LeftIcon, -1.5f, -1, 0.5f, 1},
                 {RightIcon, -0.5f, -1, 1.5f, 1},
                 {UpIcon, -1, -0.5f, 1, 1.5f},
                 {DownIcon, -1, -1.5f, 1, 0.5f}};
    for (const auto& c : cases) {
        TestApp t;
        // The text alone changes nothing; the PanValueText handler has to run to turn it into the
        // step of 0.5.
        t.app.form["PanValueText"] = " .5";
        PanValueText(t.app);
        c.command(t.app);
        const ViewState& v = t.app.view;
        EXPECT_EQ(v.WXmin, c.xmin);
        EXPECT_EQ(v.WYmin, c.ymin);
        EXPECT_EQ(v.WXmax, c.xmax);
        EXPECT_EQ(v.WYmax, c.ymax);
        EXPECT_EQ(t.surface.clears, 1);
    }
    // So far out that both limits round onto one value: the window stays usable.
    TestApp t;
    // Single-precision values near 1e9 are 64 apart, so -1 + 1e9 and 1 + 1e9 become the same
    // number. Such a window would have no width, so the old limits are kept.
    t.app.view.PanStep = 1e9f;
    RightIcon(t.app);
    EXPECT_EQ(t.app.view.WXmin, -1);
    EXPECT_EQ(t.app.view.WXmax, 1);
}

TEST(WorldCMD, FourPromptsWithTheCurrentValues) {
    TestApp t;
    // The replies are used in the order Xmin, Ymin, Xmax, Ymax. The empty second one keeps the
    // current Ymin of -1.
    t.platform.AnswerPrompts({"-2", "", "3.5", "4"});
    WorldCMD(t.app);
    ASSERT_EQ(t.platform.shownPrompts.size(), 4u);
    const char* messages[] = {"World Xmin", "World Ymin", "World Xmax", "World Ymax"};
    const char* defaults[] = {"-1", "-1", "1", "1"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(t.platform.shownPrompts[i].message, messages[i]);
        EXPECT_EQ(t.platform.shownPrompts[i].title, "");
        EXPECT_EQ(t.platform.shownPrompts[i].defaultText, defaults[i]);
    }
    const ViewState& v = t.app.view;
    EXPECT_EQ(v.WXmin, -2);
    EXPECT_EQ(v.WYmin, -1);
    EXPECT_EQ(v.WXmax, 3.5f);
    EXPECT_EQ(v.WYmax, 4);
    // The new window also derives the grid again: from -2 to 3.5 is 5.5, split into 20 divisions.
    EXPECT_EQ(v.CurrentGrid.UStep, 5.5f / 20);
    EXPECT_EQ(t.app.form.Get("XmaxText"), "3.5");
    EXPECT_EQ(t.surface.clears, 1);
}

TEST(WorldCMD, AZeroExtentBeepsAndAsksAgainWithTheValuesJustEntered) {
    TestApp t;
    // The first four replies make X run from 2 to 2, which is refused. In the second round the
    // empty replies keep the values of the first, so Xmin stays 2 and only Xmax changes, to 5.
    t.platform.AnswerPrompts({"2", "", "2", "", "", "", "5", ""});
    WorldCMD(t.app);
    EXPECT_EQ(t.platform.beeps, 1);
    ASSERT_EQ(t.platform.shownPrompts.size(), 8u);
    EXPECT_EQ(t.platform.shownPrompts[4].defaultText, "2");
    EXPECT_EQ(t.platform.shownPrompts[6].defaultText, "2");
    EXPECT_EQ(t.app.view.WXmin, 2);
    EXPECT_EQ(t.app.view.WXmax, 5);
}

TEST(WorldCMD, CancellingEveryPromptAfterARefusalKeepsTheOldWindow) {
    TestApp t;
    // The zeros are refused and would be the defaults of the second round. Four empty replies
    // there end the command instead of accepting them again, and nothing is redrawn.
    t.platform.AnswerPrompts({"0", "0", "0", "0", "", "", "", ""});
    WorldCMD(t.app);
    EXPECT_EQ(t.platform.beeps, 1);
    EXPECT_EQ(t.app.view.WXmin, -1);
    EXPECT_EQ(t.app.view.WYmax, 1);
    EXPECT_EQ(t.surface.clears, 0);
}

TEST(GridSpaceCMD, AsksUntilTwoOrMoreAndAnEmptyReplyCancels) {
    TestApp t;
    // 1 is below the minimum and "abc" is no number, so both lead to another prompt. 4.5 is
    // rounded to 4, where rounding halves up would give 5.
    t.platform.AnswerPrompts({"1", "abc", "4.5"});
    GridSpaceCMD(t.app);
    ASSERT_EQ(t.platform.shownPrompts.size(), 3u);
    EXPECT_EQ(t.platform.shownPrompts[0].message, GridPrompt);
    EXPECT_EQ(t.platform.shownPrompts[0].title, "Grid Definition ");
    EXPECT_EQ(t.platform.shownPrompts[0].defaultText, " 20");
    EXPECT_EQ(t.app.view.GridDivisions, 4) << "halves go to the even neighbour";
    EXPECT_EQ(t.app.view.CurrentGrid.UCount, 4);
    EXPECT_EQ(t.surface.clears, 1);

    // An empty reply ends the command after one prompt, with the divisions kept and no redraw. The
    // default shown is the value set above.
    t.platform.AnswerPrompts({""});
    GridSpaceCMD(t.app);
    EXPECT_EQ(t.platform.shownPrompts.back().defaultText, " 4");
    EXPECT_EQ(t.app.view.GridDivisions, 4);
    EXPECT_EQ(t.surface.clears, 1);
}

TEST(GridCMD, DrawsAtOnceOverThePictureAndOffErasesNothing) {
    TestApp t;
    ResetView(t.app);
    YZCMD(t.app);
    // The plane is set wrong on purpose: GridCMD must work it out again from the angles of the YZ
    // view before it draws.
    t.app.view.CurrentGrid.Plane = "z";
    const size_t before = t.surface.lines.size();
    GridCMD(t.app);
    EXPECT_EQ(t.app.form.Get("GridCMD"), "GridOn");
    EXPECT_EQ(t.surface.clears, 2);
    // Both clears counted above come from ResetView and YZCMD. GridCMD adds 21 + 21 grid lines and
    // then the 3 axes on top of the existing lines.
    ASSERT_EQ(t.surface.lines.size(), before + 42 + 3);
    EXPECT_EQ(t.surface.lines[before].color, LightGrey);
    EXPECT_EQ(t.app.view.CurrentGrid.Plane, "x") << "the grid lies in the plane of the view shown";

    GridCMD(t.app);
    EXPECT_EQ(t.app.form.Get("GridCMD"), "GridOff");
    EXPECT_EQ(t.surface.lines.size(), before + 45);
    // Switching the grid off left its lines in the picture; they go only with the clear of the
    // next redraw.
    RedrawCMD(t.app);
    EXPECT_EQ(t.surface.LineCount(LightGrey), 0u);
}

TEST(Switches, SnapAndAutoRedrawCaptions) {
    TestApp t;
    SnapCMD(t.app);
    EXPECT_EQ(t.app.view.SnapOn, 1);
    EXPECT_EQ(t.app.form.Get("SnapCMD"), "SnapOn");
    SnapCMD(t.app);
    EXPECT_EQ(t.app.form.Get("SnapCMD"), "SnapOff");

    AutoRedrawIcon(t.app);
    EXPECT_EQ(t.app.view.AutoRedrawOn, 1);
    EXPECT_TRUE(t.surface.autoRedraw);
    EXPECT_EQ(t.app.form.Get("AutoRedrawIcon"), "AutoRedraw ON");
    // Switching AutoRedraw on redraws at once, with one clear and the three axes of an empty
    // scene.
    EXPECT_EQ(t.surface.clears, 1);
    EXPECT_EQ(t.surface.lines.size(), 3u);
    AutoRedrawIcon(t.app);
    EXPECT_FALSE(t.surface.autoRedraw);
    EXPECT_EQ(t.app.form.Get("AutoRedrawIcon"), "AutoRedraw OFF");
}

TEST(ClearAndRedraw, ClearOnlyClearsAndRedrawReappliesTheViewport) {
    TestApp t;
    AppendRecord(t.app, "LTS 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    ClearScreenCMD(t.app);
    EXPECT_EQ(t.surface.clears, 1);
    EXPECT_TRUE(t.surface.lines.empty());
    // A spoiled viewport limit shows that RedrawCMD sets the viewport again before it draws. The
    // scene is then the 3 axes plus 3 lines for the LTS record.
    t.app.view.VX2 = 5;
    RedrawCMD(t.app);
    EXPECT_EQ(t.app.view.VX2, 10000);
    EXPECT_EQ(t.surface.scale, (std::vector<float>{0, 0, 10000, 10000}));
    EXPECT_EQ(t.surface.clears, 2);
    EXPECT_EQ(t.surface.lines.size(), 3u + 3u);
}

TEST(OpenAndMerge, ShowTheWindowOfTheSetAndDrawTheScene) {
    testing::TempDir dir;
    // A set is three files with one base name. The .cad file holds the quoted records, and the
    // .wrl file holds the window, with the lower limits on its first line and the upper limits on
    // its second.
    testing::WriteFile(dir.Path("s.cad"), "\"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n");
    testing::WriteFile(dir.Path("s.tex"), "\"\"\r\n");
    testing::WriteFile(dir.Path("s.wrl"), " -2            -3 \r\n 2             3 \r\n");
    TestApp t;
    // This stray line reveals a clear: it must survive loading and be gone after OpenCMD.
    t.surface.lines.push_back({Black, 1, 1, 2, 2});
    // Loading alone draws nothing: the headless programs draw only when they make a picture.
    ASSERT_TRUE(LoadGeometrySet(t.app, dir.Path("s.cad")));
    EXPECT_EQ(t.surface.clears, 0);
    EXPECT_EQ(t.surface.lines.size(), 1u);
    t.ChooseFile(dir.Path("s.cad"));
    OpenCMD(t.app);
    EXPECT_EQ(t.app.form.Get("XminText"), "-2.");
    EXPECT_EQ(t.app.form.Get("YmaxText"), "3.");
    EXPECT_EQ(t.surface.clears, 1);
    // The box was already loaded above, yet only 12 edges are drawn, so opening replaces the list.
    // Merging the same file below adds to it and gives 24.
    EXPECT_EQ(t.surface.lines.size(), 3u + 12u);

    t.ChooseFile(dir.Path("s.cad"));
    MergeCMD(t.app);
    EXPECT_EQ(t.surface.clears, 2);
    EXPECT_EQ(t.surface.lines.size(), 3u + 24u);
}

}  // namespace
}  // namespace vexlor
