/*
 * Tests the export that reads the point file of each PTH record, applies the record's rotation,
 * scale and translation, and writes the result beside the source under a .pth name. The name
 * mapping, the transform and the check for text made of numbers are tested alone. The SavePath
 * fixture runs SavePathCMD on real files in a temporary working directory, with records appended
 * through Add. Its tests also settle when an existing output stays untouched: when it is the
 * source itself, a symbolic link, a FIFO or a file holding something other than points.
 */
#include "curves/save_path.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/number_text.h"
#include "files/data_files.h"
#include "state/app.h"
#include "support/private_mount.h"
#include "support/test_app.h"
#include "support/working_directory.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::WriteFile;

TEST(PathOutputName, ThePartBeforeTheFirstPointAndPth) {
    struct Case {
        const char* source;
        const char* output;
    };
    // Only the part after the last forward slash is searched for a point, so A.B/C.DAT keeps its
    // folder. A backslash does not count as a separator, so C:\A.B\C.DAT is cut right after the A.
    // A name without a point gets the ending added, and curve.pth maps to itself, which the export
    // has to treat apart.
    const Case cases[] = {
        {"C:\\DATA\\CURVE.DAT", "C:\\DATA\\CURVE.pth"},
        {"curve", "curve.pth"},
        {"curve.pth", "curve.pth"},
        {"a.b.c", "a.pth"},
        {"C:\\A.B\\C.DAT", "C:\\A.pth"},
        {"dir/x.dat", "dir/x.pth"},
        {"A.B/C.DAT", "A.B/C.pth"},
        {"/home/j.doe/loop.v2.dat", "/home/j.doe/loop.pth"},
    };
    for (const Case& c : cases) EXPECT_EQ(PathOutputName(c.source), c.output) << c.source;
}

TEST(TransformPathPoint, RotationThenScaleThenTranslation) {
    Transform t;
    t.rotation = {0, 0, static_cast<float>(Rad(90))};
    t.translation = {1, 0, 0};
    t.scale = {2, 2, 2};
    // (1, 0, 0) turns to (0, 1, 0), scales to (0, 2, 0) and moves to (1, 2, 0). Moving before
    // scaling would give (2, 2, 0).
    const Vec3 p = TransformPathPoint({1, 0, 0}, t);
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.y, 2, 1e-6);
    EXPECT_NEAR(p.z, 0, 1e-6);

    // About X first, then about Y: (0, 1, 0) goes to (0, 0, 1), then to (1, 0, 0).
    t = Transform{};
    // With Y first the point would stay where it is, on the axis of that turn, and the turn about
    // X would then leave it at (0, 0, 1).
    t.rotation = {static_cast<float>(Rad(90)), static_cast<float>(Rad(90)), 0};
    t.scale = {1, 1, 1};
    const Vec3 q = TransformPathPoint({0, 1, 0}, t);
    EXPECT_NEAR(q.x, 1, 1e-6);
    EXPECT_NEAR(q.y, 0, 1e-6);
    EXPECT_NEAR(q.z, 0, 1e-6);
}

class SavePath : public ::testing::Test {
  protected:
    SavePath() : cwd(dir.Dir()) {}
    // A failed ASSERT_TRUE returns only from Add, so the test body still goes on, with the failure
    // recorded.
    void Add(const std::string& record) { ASSERT_TRUE(AppendRecord(t.app, record)); }

    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    testing::TestApp t;
};

TEST_F(SavePath, EveryPathIsWrittenTransformedInZoneLayout) {
    WriteFile("one.dat", " 1 0 0\r\n 0 1 0\r\n");
    WriteFile("two.dat", "1,2,3\r\n");
    // The nine numbers are the rotation in degrees, the translation and the scale. (1, 0, 0) goes
    // to (0, 1, 0), (0, 2, 0) and then (1, 2, 0); (0, 1, 0) goes to (-1, 0, 0), (-2, 0, 0) and
    // then (-1, 0, 0).
    Add("PTH one.dat 0.0 0.0 90 1 0 0 2 2 2");
    Add("SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    Add("PTH two.dat 0.0 0.0 0.0 .5 0 -1 1 1 1");
    const auto before = t.app.objects;
    SavePathCMD(t.app);
    const auto one = ReadPointFile("one.pth");
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 2u);
    EXPECT_NEAR((*one)[0].x, 1, 1e-6);
    EXPECT_NEAR((*one)[0].y, 2, 1e-6);
    EXPECT_NEAR((*one)[1].x, -1, 1e-6);
    EXPECT_NEAR((*one)[1].y, 0, 1e-6);
    // (1, 2, 3) moved by (.5, 0, -1) is exact in binary, so the text itself can be compared. The
    // rotated points need a tolerance, as the cosine of 90 degrees does not come out as exactly 0.
    EXPECT_EQ(ReadFile("two.pth"), ZoneLayout(Vec3{1.5f, 2, 2}) + "\r\n");
    // The sources and the list stay as they were.
    EXPECT_EQ(ReadFile("two.dat"), "1,2,3\r\n");
    EXPECT_EQ(t.app.objects.Records, before.Records);
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(SavePath, AFileThatIsItsOwnOutputIsLeftAsItIsAndNamedOncePerRun) {
    // Writing over the source would move the points again at every export: x 11, 21, 31...
    const std::string points = " 1 2 3\r\n 4 5 6\r\n";
    WriteFile("loop.pth", points);
    WriteFile("other.dat", " 0 0 0\r\n");
    Add("PTH loop.pth 0.0 0.0 0.0 10 0 0 1 1 1");
    // The same file under another spelling, which gets a message of its own. The third record
    // repeats the first spelling and gets none, although its translation differs.
    Add("PTH ./loop.pth 0.0 0.0 0.0 10 0 0 1 1 1");
    Add("PTH loop.pth 0.0 0.0 0.0 5 0 0 1 1 1");
    Add("PTH other.dat 0.0 0.0 0.0 1 0 0 1 1 1");
    const std::string message = "The path file loop.pth is its own output; it was left unchanged.";
    for (int run = 1; run <= 3; ++run) {
        t.platform.messages.clear();
        SavePathCMD(t.app);
        EXPECT_EQ(ReadFile("loop.pth"), points) << "run " << run;
        ASSERT_EQ(t.platform.MessageTexts(),
                  (std::vector<std::string>{message,
                                            "The path file ./loop.pth is its own "
                                            "output; it was left unchanged."}))
            << "run " << run;
        EXPECT_EQ(t.platform.messages[0].title, "Save (curves as *.PTH)");
    }
    // Three runs give the same as one, because each starts again from other.dat: x is 0 + 1 = 1,
    // not 3.
    EXPECT_EQ(ReadFile("other.pth"), ZoneLayout(Vec3{1, 0, 0}) + "\r\n");
}

TEST_F(SavePath, AnOwnOutputWithTheIdentityTransformHasNothingToChangeAndNothingToSay) {
    const std::string points = " 1 2 3\r\n 4 5 6\r\n";
    WriteFile("helix.pth", points);
    WriteFile("moved.pth", points);
    Add("PTH helix.pth 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    Add("PTH moved.pth 0.0 0.0 0.0 0.0 0.0 0.0 2 1 1");
    SavePathCMD(t.app);
    EXPECT_EQ(ReadFile("helix.pth"), points);
    EXPECT_EQ(ReadFile("moved.pth"), points);
    EXPECT_EQ(t.platform.MessageTexts(),
              (std::vector<std::string>{
                  "The path file moved.pth is its own output; it was left unchanged."}));
}

TEST_F(SavePath, AMissingPointFileIsSkippedAndAFailedWriteReportedBeforeTheNextPath) {
    std::filesystem::create_directory("A.B");
    WriteFile("A.B/C.DAT", " 1 1 1\r\n");
    WriteFile("next.dat", " 0 0 0\r\n");
    // "A.B/C.DAT" maps to "A.B/C.pth"; make that name a directory so it cannot be written.
    std::filesystem::create_directory("A.B/C.pth");
    Add("PTH missing.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    Add("PTH A.B/C.DAT 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    Add("PTH next.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    SavePathCMD(t.app);
    EXPECT_FALSE(std::filesystem::exists("missing.pth"));
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text,
              "Could not write A.B/C.pth, the transformed points of the path A.B/C.DAT: It is a "
              "directory. The other paths are saved.");
    EXPECT_EQ(t.platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(std::filesystem::is_directory("A.B/C.pth"));
    // This is the name that a cut at the first point of the whole path would have given.
    EXPECT_FALSE(std::filesystem::exists("A.pth"));
    EXPECT_EQ(ReadFile("next.pth"), ZoneLayout(Vec3{0, 0, 0}) + "\r\n");
}

TEST(ReadsAsPointFile, OnlyNumbersBetweenBlanksCommasAndLineEnds) {
    struct Case {
        const char* text;
        bool points;
    };
    // The whole text has to qualify: 3x fails on one trailing letter, and the last case fails only
    // after a good first line. Tabs and an exponent written with D are accepted. The last literal
    // is split because E is a hex digit and would be read as part of the \x7f escape.
    const Case cases[] = {
        {"", true},
        {" 1.000000E+00 -2.5 3\r\n 4 5 6\r\n", true},
        {"1,2,3\n", true},
        {"\t1e3\t.5D-2 -0\r\n", true},
        {"1 2 three\r\n", false},
        {"my notes\n", false},
        {"1 2 3x\r\n", false},
        {"#!/bin/sh\n", false},
        {"1 2 3\r\n\x7f"
         "ELF",
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadsAsPointFile(c.text), c.points) << c.text;
}

// A scene folder from someone else: its side-file names point at the user's own files. The
// export writes nothing outside, leaves every such file byte for byte as it was, names each one
// and still saves the paths whose side files are its own.
TEST_F(SavePath, AHostileFolderTouchesNothingButItsOwnSideFiles) {
    namespace fs = std::filesystem;
    fs::create_directories("scene");
    fs::create_directories("victim");
    const std::string important = "the user's own text\n";
    const std::string numbers = " 1 2 3\r\n";
    WriteFile("victim/important.txt", important);
    WriteFile("victim/numbers.txt", numbers);
    WriteFile("victim/notes.dat", " 0 0 0\r\n");
    WriteFile("victim/notes.pth", important);
    WriteFile("victim/linked.txt", important);
    const std::string absolute = fs::absolute("victim").string();
    for (const char* name : {"link", "numlink", "fifo", "hard", "mine", "fresh"})
        WriteFile(std::string("scene/") + name + ".dat", " 1 0 0\r\n");
    ASSERT_EQ(::symlink("../victim/important.txt", "scene/link.pth"), 0);
    // The target of this link would pass as a point file, so the refusal has to come from the link
    // and not from the contents.
    ASSERT_EQ(::symlink("../victim/numbers.txt", "scene/numlink.pth"), 0);
    ASSERT_EQ(::mkfifo("scene/fifo.pth", 0600), 0);
    // A hard link looks like any other regular file, so here only the contents, which are not
    // numbers, can prevent the overwrite.
    ASSERT_EQ(::link("victim/linked.txt", "scene/hard.pth"), 0);
    WriteFile("scene/mine.pth", " 7 7 7\r\n");
    // Held open for reading and writing, so that a write into the FIFO would not block the
    // test but stay there to be seen.
    const int fifo = ::open("scene/fifo.pth", O_RDWR | O_NONBLOCK);
    ASSERT_GE(fifo, 0);
    // The messages are expected in the order of these records. Two of them lead to
    // victim/notes.pth, one through .. and one by an absolute path, and each is reported in its
    // own spelling.
    for (const std::string& source :
         {std::string("scene/link.dat"), std::string("scene/numlink.dat"),
          std::string("scene/fifo.dat"), std::string("scene/hard.dat"),
          std::string("scene/../victim/notes.dat"), absolute + "/notes.dat",
          std::string("scene/mine.dat"), std::string("scene/fresh.dat")})
        Add("PTH " + source + " 0.0 0.0 0.0 1 0 0 1 1 1");
    SavePathCMD(t.app);

    char left[16];
    // The test's own descriptor also counts as a writer, so a non-blocking read of the empty FIFO
    // gives -1; with no writer it would give 0.
    EXPECT_EQ(::read(fifo, left, sizeof left), -1) << "nothing went into the FIFO";
    ::close(fifo);
    EXPECT_EQ(ReadFile("victim/important.txt"), important);
    EXPECT_EQ(ReadFile("victim/numbers.txt"), numbers);
    EXPECT_EQ(ReadFile("victim/notes.pth"), important);
    EXPECT_EQ(ReadFile("victim/linked.txt"), important);
    EXPECT_TRUE(fs::is_symlink("scene/link.pth"));
    EXPECT_TRUE(fs::is_fifo("scene/fifo.pth"));
    // The listing would also show a new file left in the folder, which the comparisons of contents
    // above cannot.
    EXPECT_EQ(testing::Listing("victim"),
              "important.txt linked.txt notes.dat notes.pth numbers.txt");
    const std::string moved = ZoneLayout(Vec3{2, 0, 0}) + "\r\n";
    EXPECT_EQ(ReadFile("scene/mine.pth"), moved) << "an earlier point file is replaced";
    EXPECT_EQ(ReadFile("scene/fresh.pth"), moved);
    const std::string title = "Save (curves as *.PTH)";
    EXPECT_EQ(t.platform.MessageTexts(),
              (std::vector<std::string>{
                  "The path file scene/link.pth was not written: it is a symbolic link.",
                  "The path file scene/numlink.pth was not written: it is a symbolic link.",
                  "The path file scene/fifo.pth was not written: it is not a regular file.",
                  "The path file scene/hard.pth was not written: it is not a point file.",
                  "The path file scene/../victim/notes.pth was not written: it is not a point "
                  "file.",
                  "The path file " + absolute +
                      "/notes.pth was not written: it is not a point "
                      "file."}));
    for (const auto& m : t.platform.messages) EXPECT_EQ(m.title, title);
}

TEST_F(SavePath, RelativeAndAbsoluteRecordPathsStillRefreshTheirPointFiles) {
    namespace fs = std::filesystem;
    fs::create_directories("work/sub");
    WriteFile("work/up.dat", " 0 1 0\r\n");
    WriteFile("work/up.pth", " 5 5 5\r\n");
    WriteFile("work/sub/abs.dat", " 0 0 1\r\n");
    const std::string absolute = fs::absolute("work/sub/abs.dat").string();
    // Neither .. nor an absolute path is a reason to refuse. The identity transform does not stop
    // the write either; it matters only where the output is the source itself.
    Add("PTH work/sub/../up.dat 0.0 0.0 0.0 0 0 0 1 1 1");
    Add("PTH " + absolute + " 0.0 0.0 0.0 0 0 0 1 1 1");
    SavePathCMD(t.app);
    EXPECT_EQ(ReadFile("work/up.pth"), ZoneLayout(Vec3{0, 1, 0}) + "\r\n");
    EXPECT_EQ(ReadFile("work/sub/abs.pth"), ZoneLayout(Vec3{0, 0, 1}) + "\r\n");
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(SavePath, AnEmptyListDoesNothing) {
    SavePathCMD(t.app);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Dir()));
}

}  // namespace
}  // namespace vexlor
