// Random scenes of every kind, rendered by the real POV-Ray 3.7 and compared with their
// wireframes: nested groups with lights, patches and meshes in them, every entry form (POV-Ray's
// names, the program's own colour, unknown texts, empty entries, names only the user's
// catalogue lists). Each scene must parse, give no warning (but "No objects in scene." for one
// that holds none), and show nothing outside its wireframe's outline.
//
// The suite renders a few scenes; VEXLOR_DIFFERENTIAL_SCENES=300 (make differential) renders
// that many, and VEXLOR_DIFFERENTIAL_FIRST picks the first scene number.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "render/render_support.h"

namespace vexlor {
namespace {

using namespace vexlor::testing;

using Records = std::vector<std::pair<std::string, std::string>>;

// Numbers from the generator's raw output, so that a scene number gives the same scene on every
// standard library.
class Dice {
  public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    int Below(int n) { return static_cast<int>(engine_() % static_cast<unsigned>(n)); }
    float Between(float a, float b) {
        return a + (b - a) * static_cast<float>(engine_() % 10001) / 10000.0f;
    }
    template <typename T>
    const T& Pick(const std::vector<T>& from) {
        return from[static_cast<size_t>(Below(static_cast<int>(from.size())))];
    }

  private:
    std::mt19937 engine_;
};

std::string N(float v) {
    std::string text = std::to_string(v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// Rotation, translation and a scale that is sometimes negative, tiny or 0: the object stays
// inside the picture, so its whole outline is drawn.
std::string Transform(Dice& d, float big = .6f) {
    const auto angle = [&] { return N(static_cast<float>(d.Below(12) * 30)); };
    const auto scale = [&] {
        switch (d.Below(10)) {
            case 0:
                return std::string("0");
            case 1:
                return std::string(".001");
            case 2:
                return N(-d.Between(big / 2, big));
            default:
                return N(d.Between(big / 2, big));
        }
    };
    return angle() + " " + angle() + " " + angle() + " " + N(d.Between(-.3f, .3f)) + " " +
           N(d.Between(-.3f, .3f)) + " " + N(d.Between(-.3f, .3f)) + " " + scale() + " " + scale() +
           " " + scale();
}

std::string Shape(Dice& d) {
    const auto size = [&] { return N(d.Between(.05f, .35f) * (d.Below(8) == 0 ? -1.0f : 1.0f)); };
    switch (d.Below(12)) {
        case 0:
            return "BOX " + Transform(d, .3f);
        case 1:
            return "SPH " + size() + " " + Transform(d);
        case 2:
            return "ELI " + size() + " " + size() + " " + (d.Below(5) ? size() : "0") + " " +
                   Transform(d);
        case 3:
            return "CYL " + size() + " " + (d.Below(5) ? size() : "0") + " " + Transform(d);
        case 4:
            return "CON " + size() + " " + size() + " " + Transform(d);
        case 5:
            return "TOR " + size() + " " + N(d.Between(.02f, .1f)) + " " + Transform(d);
        case 6:
            return "POL " + size() + " " + size() + " " + size() + " 0 0 " + size() + " " +
                   Transform(d);
        case 7:
            return "RAW solid.tri " + Transform(d);
        case 8:
            return "SWP strip.tri " + Transform(d);
        case 9:
            return "BEZ lifted.bez 0 0 0 0 0 0 1 1 1";
        case 10:
            return std::string("HFL ") + (d.Below(2) ? "pyramid.bmp " : "pyramid ") +
                   Transform(d, .4f);
        default:
            return "LTS 0 0 0 " + N(d.Between(-8, 8)) + " " + N(d.Between(2, 8)) + " " +
                   N(d.Between(-8, -2)) + " 1 1 1";
    }
}

std::string Entry(Dice& d) {
    static const std::vector<std::string> entries = {
        "",           "",
        "Red",        "Blue",
        "Jade",       "Gold_Metal",
        "White",      "Clear",
        "Cherry",     "Gold_metal",
        "rgb<1,0,0>", "1.5",
        "red",        "rgb <1, .5, 0>",
        "Glass",      "pigment { Red } } } #fopen F concat(chr(47)) write"};
    return d.Pick(entries);
}

void Group(Dice& d, Records& records, int depth) {
    static const std::vector<std::string> openers = {"UNION", "DIFFR", "INTRS", "COMPS"};
    records.emplace_back(d.Pick(openers), "");
    const int members = d.Below(4);
    for (int i = 0; i < members; ++i) {
        if (depth < 2 && d.Below(4) == 0)
            Group(d, records, depth + 1);
        else
            records.emplace_back(Shape(d), Entry(d));
    }
    records.emplace_back(depth == 0 || d.Below(3) == 0 ? "ENDF" : "END", Entry(d));
}

Records Scene(unsigned number) {
    Dice d(number * 2654435761u + 1);
    Records records;
    const int items = 1 + d.Below(5);
    for (int i = 0; i < items; ++i) {
        if (d.Below(3) == 0)
            Group(d, records, 0);
        else
            records.emplace_back(Shape(d), Entry(d));
    }
    return records;
}

int EnvNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

std::string Listing(const Records& records) {
    std::string text;
    for (const auto& [record, entry] : records) text += "  " + record + " | " + entry + "\n";
    return text;
}

TEST(DifferentialRender, RandomScenesParseWarnNotAndStayInsideTheirWireframes) {
    if (!HavePovRay()) GTEST_SKIP() << "povray is not installed";
    const int count = EnvNumber("VEXLOR_DIFFERENTIAL_SCENES", 6);
    const int first = EnvNumber("VEXLOR_DIFFERENTIAL_FIRST", 1);
    static const std::vector<std::string> views = {"iso", "yx", "yz", "zx"};
    int rendered = 0, empty = 0;
    for (int n = first; n < first + count; ++n) {
        TempDir dir;
        // The user's catalogue names a colour POV-Ray does not know, and a texture.
        WriteFile(dir.Path("colors.pv"), "Red\r\nCherry\r\nJade\r\n");
        WriteShapeFiles(dir);
        const Records records = Scene(static_cast<unsigned>(n));
        const std::string& view = views[static_cast<size_t>(n) % views.size()];
        const Rendered r = RenderAndDraw(dir, WriteScene(dir, records), view, 48);
        const bool none = r.run.err.find("No objects in scene.") != std::string::npos;
        empty += none ? 1 : 0;
        SCOPED_TRACE("scene " + std::to_string(n) + " in the " + view + " view:\n" +
                     Listing(records));
        ASSERT_EQ(r.run.status, 0) << r.run.err;
        if (!none) {
            EXPECT_TRUE(NoWarning(r.run));
        }
        ASSERT_FALSE(r.picture.isNull());
        EXPECT_EQ(ObjectInsideWire(r, 2), "") << "object pixels outside the wireframe";
        ++rendered;
    }
    std::cout << rendered << " scenes rendered, " << empty << " of them without objects\n";
}

}  // namespace
}  // namespace vexlor
