// vexlor-cli draw, run as a user runs it.

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "support/run_cli.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::RunCli;
using testing::TempDir;
using testing::WriteFile;

// Matches may overlap, since each search starts one character after the last hit. The markup
// pieces counted here cannot overlap themselves, so the result is the number of elements that hold
// them.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class DrawCommand : public ::testing::Test {
  protected:
    TempDir dir;
    // A geometry file set of these records, with a .wrl of the window -1..1.
    std::string Scene(const std::vector<std::string>& records) {
        // The two texts grow together, one quoted line in each per record, so that line n of the
        // .tex belongs to line n of the .cad. A record goes between the quotes as it stands and
        // must not hold a quote itself.
        std::string cad, tex;
        for (const auto& r : records) {
            cad += "\"" + r + "\"\r\n";
            tex += "\"\"\r\n";
        }
        WriteFile(dir.Path("scene.cad"), cad);
        WriteFile(dir.Path("scene.tex"), tex);
        // The window is two lines, the low corner and then the high one. With the surface 10000
        // units wide, one scene unit becomes 5000 surface units and the origin falls on 5000.
        WriteFile(dir.Path("scene.wrl"),
                  ZoneLayout({PrintNumber(-1.0f), PrintNumber(-1.0f)}) + "\r\n" +
                      ZoneLayout({PrintNumber(1.0f), PrintNumber(1.0f)}) + "\r\n");
        // Only the .cad path is handed back. The other two files share its directory and base
        // name, and the command line never names them.
        return dir.Path("scene.cad");
    }
};

TEST_F(DrawCommand, SvgHoldsEveryLineInDrawingOrderInSurfaceUnits) {
    // The scale of .5 makes the expected numbers easy to check: 0.5 * 5000 = 2500, so the black
    // lines run between 5000 - 2500 and 5000 + 2500.
    const std::string scene = Scene({"LTS 0.0 0.0 0.0 0.0 0.0 0.0 .5 .5 .5"});
    const testing::CliRun run = RunCli({"draw", "--view", "yx", scene, dir.Path("out.svg")});
    ASSERT_EQ(run.status, 0) << run.err;
    // The three coloured lines come before the object's black ones, and the comparison of the
    // whole text fixes that order. In each group the third line starts and ends at 5000.5, because
    // it is seen end on in this view, yet it is still written. Surface y grows downwards, so the
    // green line goes up from 5000.5 to 1250.5.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10000 10000\">\n"
        "<rect width=\"10000\" height=\"10000\" fill=\"#ffffff\"/>\n"
        "<g stroke-width=\"10\">\n"
        "<line x1=\"5000.5\" y1=\"5000.5\" x2=\"8750.5\" y2=\"5000.5\" stroke=\"#800000\"/>\n"
        "<line x1=\"5000.5\" y1=\"5000.5\" x2=\"5000.5\" y2=\"1250.5\" stroke=\"#008000\"/>\n"
        "<line x1=\"5000.5\" y1=\"5000.5\" x2=\"5000.5\" y2=\"5000.5\" stroke=\"#000080\"/>\n"
        "<line x1=\"7500.5\" y1=\"5000.5\" x2=\"2500.5\" y2=\"5000.5\" stroke=\"#000000\"/>\n"
        "<line x1=\"5000.5\" y1=\"2500.5\" x2=\"5000.5\" y2=\"7500.5\" stroke=\"#000000\"/>\n"
        "<line x1=\"5000.5\" y1=\"5000.5\" x2=\"5000.5\" y2=\"5000.5\" stroke=\"#000000\"/>\n"
        "</g>\n"
        "</svg>\n";
    EXPECT_TRUE(testing::SameText(expected, ReadFile(dir.Path("out.svg"))));
}

TEST_F(DrawCommand, GridMeshAndControlGridOptions) {
    std::string patch;
    // Sixteen points form a flat 4 by 4 net: x runs 0 to 3 within a row, z steps by one after
    // every fourth point, and y stays 0.
    for (int i = 0; i < 16; ++i)
        patch +=
            BlankSeparated(Vec3{static_cast<float>(i % 4), 0, static_cast<float>(i / 4)}) + "\r\n";
    WriteFile(dir.Path("flat.bez"), patch);
    const std::string scene =
        Scene({"BEZ " + dir.Path("flat.bez") + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
               "PTH " + dir.Path("path.pth") + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"});
    // The scene only names path.pth, so the file may be written after Scene() as long as it exists
    // before the program runs. Its two points give one black line and two circles.
    WriteFile(dir.Path("path.pth"), " 0  0  0 \r\n 1  1  1 \r\n");
    // Expected counts per set of options. A 4 by 4 control net has 4 * 3 + 3 * 4 = 24 edges, and
    // the path adds 1. Grid 4 gives 2 * 5 = 10 grey lines. Mesh n gives n curves each way with n -
    // 1 pieces each, so mesh 5 makes 2 * 5 * 4 = 40 blue lines.
    const struct {
        std::vector<std::string> options;
        size_t grey, blue, black, circles;
    } cases[] = {
        {{}, 0, 0, 24 + 1, 2},
        {{"--grid", "4"}, 10, 0, 24 + 1, 2},
        {{"--mesh", "5", "--no-control-grid"}, 0, 2 * 5 * 4, 1, 2},
        {{"--view", "zx", "--mesh", "3"}, 0, 2 * 3 * 2, 24 + 1, 2},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"draw"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(scene);
        args.push_back(dir.Path("out.svg"));
        const testing::CliRun run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string svg = ReadFile(dir.Path("out.svg"));
        // The added 3 are the coloured lines drawn in every picture, which none of the three
        // colour counts below includes.
        EXPECT_EQ(Count(svg, "<line"), c.grey + c.blue + c.black + 3) << c.options.size();
        EXPECT_EQ(Count(svg, "stroke=\"#c0c0c0\""), c.grey);
        EXPECT_EQ(Count(svg, "stroke=\"#0000ff\""), c.blue);
        // The closing "/>" limits the match to elements whose last attribute is the stroke.
        // Circles end in fill="none" and are counted apart.
        EXPECT_EQ(Count(svg, "stroke=\"#000000\"/>"), c.black);
        EXPECT_EQ(Count(svg, "fill=\"none\"/>"), c.circles);
    }
}

TEST_F(DrawCommand, PngIsASquarePictureOfTheGivenSize) {
    const std::string scene = Scene({"BOX 0.0 0.0 0.0 0.0 0.0 0.0 .5 .5 .5"});
    for (int size : {64, 800}) {
        std::vector<std::string> args = {"draw"};
        // The pass for 800 leaves the option out, so it checks the default size, while 64 checks
        // that the option is obeyed.
        if (size != 800) args.insert(args.end(), {"--size", std::to_string(size)});
        args.insert(args.end(), {scene, dir.Path("out.png")});
        const testing::CliRun run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string png = ReadFile(dir.Path("out.png"));
        // The height field ends at byte 23, so more than 24 bytes keeps every read below inside
        // the string. A shorter file stops the test here.
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(png.substr(1, 3), "PNG");
        // PNG stores its numbers with the high byte first, the width at offset 16 and the height
        // at 20. The bytes 0, 0, 3, 32 give 3 * 256 + 32 = 800. The cast to unsigned char keeps a
        // byte above 127 from being sign-extended and spoiling the higher bits.
        auto be32 = [&](size_t at) {
            uint32_t v = 0;
            for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[at + i]);
            return v;
        };
        EXPECT_EQ(be32(16), static_cast<uint32_t>(size));
        EXPECT_EQ(be32(20), static_cast<uint32_t>(size));
    }
}

TEST_F(DrawCommand, BadArgumentsAndUnreadableScenes) {
    const std::string scene = Scene({"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"});
    const std::string out = dir.Path("out.svg");
    // Status 2 stands for a command line that is refused, and status 1 for a good command line
    // whose scene cannot be read or whose output cannot be written.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"draw", "--view", "xy", scene, out}, 2, "unknown view \"xy\""},
        {{"draw", "--grid", "1", scene, out}, 2, "--grid takes"},
        {{"draw", "--mesh", "14", scene, out}, 2, "--mesh takes"},
        {{"draw", "--size", "ten", scene, out}, 2, "--size takes"},
        {{"draw", "--size"}, 2, "--size needs a value"},
        {{"draw", "--colour", scene, out}, 2, "unknown option"},
        {{"draw", scene}, 2, "one geometry file and one output file"},
        {{"draw", scene, dir.Path("out.jpg")}, 2, "must end in .svg or .png"},
        {{"draw", dir.Path("none.cad"), out}, 1, "Error opening file...please check and retry"},
        {{"draw", scene, dir.Path("no/such/dir/out.svg")},
         1,
         "vexlor-cli draw: Could not write " + dir.Path("no/such/dir/out.svg") +
             ": The directory does not exist.\n"},
    };
    for (const auto& c : cases) {
        const testing::CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // Checked once after the loop, since no case may leave a picture at this path, whichever step
    // it failed at.
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace vexlor
