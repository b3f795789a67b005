// Every object kind, every CSG kind, nested groups, each texture form and a missing height-field
// image, rendered by the real POV-Ray 3.7: each render exits 0 without a warning, and the
// picture is checked against the wireframe and at chosen spots.

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <filesystem>
#include <functional>

#include "core/vec3.h"
#include "files/data_files.h"
#include "render/render_support.h"

namespace vexlor {
namespace {

using namespace vexlor::testing;

// Renders a table of small scenes and judges each picture in two ways: against the wireframe drawn
// for the same view, and by the colour at chosen points. A case's Check value selects the
// wireframe comparisons, while its spots are tested whatever that value is. The table is built
// once and handed to GoogleTest, which runs the one test body for each case in its own temporary
// directory. The picture is a square of Side pixels, and the conversion from world coordinates to
// pixels relies on that.
constexpr int Side = 96;
// Tolerance in pixels for the wireframe comparisons. The picture spans two world units, so 2 of 96
// pixels are about .04 units.
constexpr int Slack = 2;

// Wireframe is the strictest and runs three comparisons, Inside runs one of them, Covered looks at
// each pixel instead, and Spots leaves the judgement to the spots alone.
enum class Check {
    Wireframe,  // the silhouette lies on the wireframe and covers it
    Inside,     // the picture stays inside the wireframe (cuts and missing parts show less)
    Covered,    // the picture is covered everywhere (an infinite plane)
    Spots,      // only the spots (a plane that must not hide what stands behind it)
};

// A spot in the view's world coordinates and what the picture holds there.
struct Spot {
    // Both run from -1 to 1 across the picture, wy upward. A wx of 1 or a wy of -1 already falls
    // on pixel 96, one past the last.
    float wx, wy;
    // A word that Holds does not know counts as a failed spot, so a misspelling cannot pass
    // unnoticed.
    const char* what;  // "object", "background", "red", "green", "blue", "grey", "brighter"
};

struct KindCase {
    const char* name;
    // Pairs of a record and its texture entry. A group is an opening record, its members and END
    // or ENDF; the group's own entry stands on that last record.
    std::vector<std::pair<std::string, std::string>> records;
    const char* view;
    Check check;
    std::vector<Spot> spots;
    // A piece of text the render's error output has to contain, for cases where a message is
    // expected, such as the name of a height-field image that is not there.
    const char* stderrHolds = "";
};

const std::vector<KindCase>& Cases() {
    static const std::vector<KindCase> cases = {
        {"Box",
         {{"BOX 20 30 40 .1 0 0 .5 .3 .2", ""}},
         "iso",
         Check::Wireframe,
         {{.1f, 0, "grey"}}},
        {"Sphere",
         {{"SPH .5 0 0 0 .1 -.1 0 1 1 1", "Red"}},
         "yz",
         Check::Wireframe,
         {{-.1f, .1f, "red"}, {.8f, .8f, "background"}}},
        {"Ellipsoid", {{"ELI .6 .3 .2 0 0 30 0 0 0 1 1 1.5", ""}}, "zx", Check::Wireframe, {}},
        {"Cylinder", {{"CYL .3 1.2 0 0 45 0 0 0 1 1 .5", ""}}, "iso", Check::Wireframe, {}},
        {"Cone", {{"CON .4 .8 90 0 0 0 0 .2 1 1 1", ""}}, "yx", Check::Wireframe, {}},
        {"Torus",
         {{"TOR .5 .15 70 0 0 0 0 0 1 1 1", ""}},
         "iso",
         Check::Wireframe,
         {{0, 0, "background"}}},
        {"Plane",
         {{"PLN Y 20 0 0 0 -.2 0 1 1 1", "Green"}},
         "iso",
         Check::Covered,
         {{0, 0, "green"}}},
        {"HeightField",
         {{"HFL pyramid.png 0 20 0 -.5 -.4 -.5 1 .8 1", ""}},
         "iso",
         Check::Wireframe,
         {}},
        {"SweptMesh", {{"SWP solid.tri 0 0 0 0 0 0 1 1 1", ""}}, "iso", Check::Wireframe, {}},
        {"RawMesh", {{"RAW solid.tri 30 0 60 0 .1 0 1 .8 1", ""}}, "zx", Check::Wireframe, {}},
        {"BigMesh",
         {{"RAW strip.tri 0 0 10 0 0 0 1 1 1", "Blue"}},
         "yx",
         Check::Wireframe,
         {{0, 0, "blue"}}},
        {"BezierPatch", {{"BEZ lifted.bez 0 0 0 0 0 0 1 1 1", ""}}, "yx", Check::Wireframe, {}},
        {"Polygon",
         {{"POL -.6 -.5 .7 -.4 0 .6 0 0 20 0 0 0 1 1 1", ""}},
         "yx",
         Check::Wireframe,
         {}},
        {"LightOnTheLeft",
         {{"LTS 0 0 0 -6 0 -3 .25 .25 .25", ""}, {"SPH .5 0 0 0 0 0 0 1 1 1", ""}},
         "yx",
         Check::Inside,
         {{-.3f, 0, "brighter"}}},
        {"Union",
         {{"UNION", ""},
          {"BOX 0 0 0 -.3 0 0 .3 .3 .3", ""},
          {"SPH .35 0 0 0 .35 0 0 1 1 1", ""},
          {"ENDF", "Red"}},
         "iso",
         Check::Wireframe,
         {{-.3f, 0, "red"}}},
        {"Difference",
         {{"DIFFR", ""},
          {"BOX 0 0 0 0 0 0 .6 .6 .3", ""},
          {"SPH .35 0 0 0 0 0 0 1 1 1", ""},
          {"ENDF", "Blue"}},
         "yx",
         Check::Inside,
         {{0, 0, "background"}, {.5f, .5f, "blue"}}},
        {"Intersection",
         {{"INTRS", ""},
          {"BOX 0 0 0 0 0 0 .6 .6 .6", ""},
          {"SPH .7 0 0 0 0 0 0 1 1 1", ""},
          {"ENDF", ""}},
         "yx",
         Check::Inside,
         {{0, 0, "grey"}, {.58f, .58f, "background"}}},
        {"Composite",
         {{"COMPS", ""},
          {"SPH .3 0 0 0 -.5 0 0 1 1 1", "Red"},
          {"SPH .3 0 0 0 .5 0 0 1 1 1", "Blue"},
          {"ENDF", ""}},
         "yx",
         Check::Wireframe,
         {{-.5f, 0, "red"}, {.5f, 0, "blue"}}},
        {"NestedGroups",
         {{"DIFFR", ""},
          {"BOX 0 0 0 0 0 0 .8 .5 .2", ""},
          {"UNION", ""},
          {"SPH .3 0 0 0 -.4 0 0 1 1 1", ""},
          {"SPH .3 0 0 0 .4 0 0 1 1 1", ""},
          {"END", ""},
          {"ENDF", "Red"}},
         "yx",
         Check::Inside,
         {{-.4f, 0, "background"}, {.4f, 0, "background"}, {0, 0, "red"}}},
        {"TextureForms",
         {{"SPH .35 0 0 0 -.5 .5 0 1 1 1", "Red"},
          {"SPH .35 0 0 0 .5 .5 0 1 1 1", "Blue"},
          {"SPH .35 0 0 0 -.5 -.5 0 1 1 1", "Jade"},
          {"SPH .35 0 0 0 .5 -.5 0 1 1 1", ""}},
         "yx",
         Check::Wireframe,
         {{-.5f, .5f, "red"}, {.5f, .5f, "blue"}, {-.5f, -.5f, "green"}, {.5f, -.5f, "grey"}}},
        {"LightWithATextureEntry",
         {{"LTS 0.0 0.0 0.0 10 20 -15 .25 .25 .25", "Jade"}, {"SPH .5 0 0 0 0 0 0 1 1 1", "Red"}},
         "yx",
         Check::Wireframe,
         {{0, 0, "red"}},
         "Object 1 (LTS): the texture Jade is not a colour; the light shines White."},
        {"ClearLight",
         {{"LTS 0.0 0.0 0.0 10 20 -15 .25 .25 .25", "Clear"}, {"SPH .5 0 0 0 0 0 0 1 1 1", ""}},
         "yx",
         Check::Wireframe,
         {{0, 0, "grey"}}},
        {"UnknownEntriesRenderGrey",
         {{"SPH .35 0 0 0 -.5 .5 0 1 1 1", "Gold_metal"},
          {"SPH .35 0 0 0 .5 .5 0 1 1 1", "rgb<1,0,0>"},
          {"SPH .35 0 0 0 -.5 -.5 0 1 1 1", "1.5"},
          {"SPH .35 0 0 0 .5 -.5 0 1 1 1", "rgb <0, 0, 1>"}},
         "yx",
         Check::Wireframe,
         {{-.5f, .5f, "grey"}, {.5f, .5f, "grey"}, {-.5f, -.5f, "grey"}, {.5f, -.5f, "blue"}},
         "Object 1 (SPH): the texture Gold_metal is not one POV-Ray knows; it was rendered grey."},
        {"MemberTexturesInAGroup",
         {{"DIFFR", ""},
          {"BOX 0 0 0 0 0 0 .7 .7 .3", "Jade"},
          {"SPH .35 0 0 0 0 0 0 1 1 1", ""},
          {"ENDF", "Red"}},
         "yx",
         Check::Inside,
         {{.5f, .5f, "green"}, {0, 0, "background"}}},
        {"PatchOneGroupDeeperInAnIntersection",
         {{"INTRS", ""},
          {"SPH .9 0 0 0 0 0 0 1 1 1", ""},
          {"UNION", ""},
          {"BEZ lifted.bez 0 0 0 0 0 0 1 1 1", ""},
          {"BOX 0 0 0 0 0 0 .5 .5 .5", ""},
          {"END", ""},
          {"ENDF", ""}},
         "yx",
         Check::Inside,
         {{0, 0, "grey"}, {.7f, 0, "background"}}},
        {"DifferenceOfAPatchShowsThePatch",
         {{"DIFFR", ""},
          {"BEZ lifted.bez 0 0 0 0 0 0 1 1 1", ""},
          {"SPH .5 0 0 0 0 0 0 1 1 1", ""},
          {"ENDF", "Red"}},
         "yx",
         Check::Wireframe,
         {{0, 0, "red"}, {.6f, .6f, "red"}}},
        {"NegativeTorusRadius",
         {{"TOR -.5 .15 70 0 0 0 0 0 1 1 1", ""}},
         "iso",
         Check::Wireframe,
         {{0, 0, "background"}}},
        {"FlatCylinder", {{"CYL .6 0 30 0 0 0 0 0 1 1 1", ""}}, "iso", Check::Wireframe, {}},
        {"FlatEllipsoid", {{"ELI .6 0 .4 0 0 0 0 0 0 1 1 1", ""}}, "iso", Check::Wireframe, {}},
        {"TorusScaledFlat", {{"TOR .5 .15 0 0 0 0 0 0 1 0 1", ""}}, "iso", Check::Wireframe, {}},
        {"PlaneBeforeTheObjectsSideView",
         {{"PLN X 0 0 0 .8 0 0 1 1 1", "Green"}, {"SPH .4 0 0 0 0 0 0 1 1 1", "Red"}},
         "yz",
         Check::Spots,
         {{0, 0, "red"}}},
        {"PlaneBeforeTheObjectsIso",
         {{"PLN X 0 0 0 .8 0 0 1 1 1", "Green"}, {"SPH .4 0 0 0 0 0 0 1 1 1", "Red"}},
         "iso",
         Check::Spots,
         {{0, 0, "red"}}},
        {"BmpHeightField",
         {{"HFL pyramid.bmp 0 20 0 -.5 -.4 -.5 1 .8 1", ""}},
         "iso",
         Check::Wireframe,
         {}},
        {"HeightFieldNamedWithoutAnExtension",
         {{"HFL pyramid 0 20 0 -.5 -.4 -.5 1 .8 1", ""}},
         "iso",
         Check::Wireframe,
         {}},
        {"MissingHeightField",
         {{"HFL gone.png 0 0 0 .2 0 0 .6 .6 .6", ""}, {"SPH .3 0 0 0 -.5 0 0 1 1 1", ""}},
         "yx",
         Check::Inside,
         {{-.5f, 0, "object"}, {.5f, .3f, "background"}},
         "gone.png"},
    };
    return cases;
}

bool Holds(const QImage& picture, const Spot& s) {
    // Rows count downward, so wy is turned round: the spot -.5, .5 lands on x = 24, y = 24, in the
    // upper left quarter.
    const int x = static_cast<int>((s.wx + 1) / 2 * Side),
              y = static_cast<int>((1 - s.wy) / 2 * Side);
    const QColor c = picture.pixelColor(x, y);
    const int r = c.red(), g = c.green(), b = c.blue();
    const std::string what = s.what;
    if (what == "object") return IsObject(c.rgb());
    if (what == "background") return !IsObject(c.rgb());
    // The channels are compared with each other and not with fixed values, so that light and shade
    // on the object do not matter.
    if (what == "red") return r > g + 40 && r > b + 40;
    // The margins are smaller than for red and blue; this word is expected of the texture Jade as
    // well as of plain Green.
    if (what == "green") return g > r + 20 && g > b + 10;
    if (what == "blue") return b > r + 40 && b > g + 40;
    // The background could have equal channels too, so the pixel must also belong to the object.
    if (what == "grey") return IsObject(c.rgb()) && std::abs(r - g) < 8 && std::abs(g - b) < 8;
    // Compares the spot with its mirror image across the middle column: for wx = -.3 these are
    // columns 33 and 62. The object has to be centred on x = 0 and the spot well away from it.
    if (what == "brighter") {
        // Lit from the left: the left of the sphere is brighter than its right.
        const QColor right = picture.pixelColor(Side - 1 - x, y);
        return c.lightness() > right.lightness() + 30;
    }
    return false;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class KindRender : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindRender, RendersWithoutWarningWhereTheWireframeIs) {
    if (!HavePovRay()) GTEST_SKIP() << "povray is not installed";
    const KindCase& c = GetParam();
    TempDir dir;
    // The catalogue lists only Red, yet cases also use Blue, Green and Jade and expect their
    // colours.
    WriteFile(dir.Path("colors.pv"), "Red\r\n");
    WriteShapeFiles(dir);
    const Rendered r = RenderAndDraw(dir, WriteScene(dir, c.records), c.view, Side);
    // Stops here on a failed render, as the checks below need a picture.
    ASSERT_EQ(r.run.status, 0) << r.run.err;
    EXPECT_TRUE(NoWarning(r.run));
    // This applies together with NoWarning, so an expected message, such as the one about a light
    // with the texture Jade, must be one that NoWarning lets pass.
    EXPECT_NE(r.run.err.find(c.stderrHolds), std::string::npos) << r.run.err;
    // The loops below and Holds compute pixels from Side, so a picture of another size would be
    // read at the wrong places.
    ASSERT_EQ(r.picture.size(), QSize(Side, Side));
    if (c.check == Check::Covered) {
        // ASSERT ends the test at the first bare pixel; otherwise an empty picture would print
        // 9216 failures.
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                ASSERT_TRUE(IsObject(r.picture.pixel(x, y))) << x << "," << y;
    } else if (c.check != Check::Spots) {
        // Looks in one direction only: nothing may show outside, but parts that are missing go
        // unnoticed. That suits cuts, where the wireframe shows more than the picture.
        EXPECT_EQ(ObjectInsideWire(r, Slack), "") << "object pixels away from the wireframe";
    }
    // The opposite direction: the wireframe must have object near it, and the silhouette must
    // follow it. Without this a picture with nothing in it could pass for the right shape.
    if (c.check == Check::Wireframe) {
        EXPECT_EQ(WireCovered(r, Slack), "") << "wireframe pixels with no object near";
        EXPECT_EQ(OutlineOnWire(r, Slack), "") << "silhouette pixels away from the wireframe";
    }
    for (const Spot& s : c.spots)
        EXPECT_TRUE(Holds(r.picture, s)) << s.what << " at " << s.wx << ", " << s.wy;
}

// The case name is used unchanged as the test's name, so it may hold only letters, digits and
// underscores and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(EachKind, KindRender, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexlor
