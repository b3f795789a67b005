/*
 * Checks the commands that make a mesh from a line of points: sweeping turns the line round an
 * axis in steps, extruding moves it along the viewing axis. RawCMD instead adds a triangle file
 * that already exists. The mesh commands take created points or a chosen data file, ask for an
 * output name and their numbers, write the triangles and add an SWP or RAW record. The view must
 * be set before the command runs, as it decides the axis or direction. Two parameterised suites
 * cover completed runs and early endings; the other tests deal with data files, dialogs and
 * failures.
 */
#include "curves/sweep_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "curves/curve_test_support.h"
#include "files/geometry_files.h"
#include "view/view_commands.h"

namespace vexlor {
namespace {

using testing::CrLfLines;
using testing::ReadFile;
using testing::WriteFile;

// (1, 0, 0) and (1, 1, 0) turned by 360 degrees in 4 steps about Y: every step turns the
// previous one by a single-precision quarter turn, whose cosine is -4.371E-08.
const std::string QuarterTurnsAboutY = CrLfLines({
    "1.000E00 1.000E00 0.000E00 1.000E00 0.000E00 0.000E00 -4.371E-08 0.000E00 -1.000E00",
    "-4.371E-08 1.000E00 -1.000E00 1.000E00 1.000E00 0.000E00 -4.371E-08 0.000E00 -1.000E00",
    "-4.371E-08 1.000E00 -1.000E00 -4.371E-08 0.000E00 -1.000E00 -1.000E00 0.000E00 8.742E-08",
    "-1.000E00 1.000E00 8.742E-08 -4.371E-08 1.000E00 -1.000E00 -1.000E00 0.000E00 8.742E-08",
    "-1.000E00 1.000E00 8.742E-08 -1.000E00 0.000E00 8.742E-08 1.311E-07 0.000E00 1.000E00",
    "1.311E-07 1.000E00 1.000E00 -1.000E00 1.000E00 8.742E-08 1.311E-07 0.000E00 1.000E00",
    "1.311E-07 1.000E00 1.000E00 1.311E-07 0.000E00 1.000E00 1.000E00 0.000E00 -1.748E-07",
    "1.000E00 1.000E00 -1.748E-07 1.311E-07 1.000E00 1.000E00 1.000E00 0.000E00 -1.748E-07",
});

// The same about Z, as the ZX view sweeps.
const std::string QuarterTurnsAboutZ = CrLfLines({
    "1.000E00 1.000E00 0.000E00 1.000E00 0.000E00 0.000E00 -4.371E-08 1.000E00 0.000E00",
    "-1.000E00 1.000E00 0.000E00 1.000E00 1.000E00 0.000E00 -4.371E-08 1.000E00 0.000E00",
    "-1.000E00 1.000E00 0.000E00 -4.371E-08 1.000E00 0.000E00 -1.000E00 -8.742E-08 0.000E00",
    "-1.000E00 -1.000E00 0.000E00 -1.000E00 1.000E00 0.000E00 -1.000E00 -8.742E-08 0.000E00",
    "-1.000E00 -1.000E00 0.000E00 -1.000E00 -8.742E-08 0.000E00 1.311E-07 -1.000E00 0.000E00",
    "1.000E00 -1.000E00 0.000E00 -1.000E00 -1.000E00 0.000E00 1.311E-07 -1.000E00 0.000E00",
    "1.000E00 -1.000E00 0.000E00 1.311E-07 -1.000E00 0.000E00 1.000E00 1.748E-07 0.000E00",
    "1.000E00 1.000E00 0.000E00 1.000E00 -1.000E00 0.000E00 1.000E00 1.748E-07 0.000E00",
});

// (0, 0, 0), (1, 0, 0), (1, 1, 0) moved by 2 along the viewing axis: +z in the YX view.
const std::string ExtrudedAlongZ = CrLfLines({
    "1.000E00 0.000E00 0.000E00 0.000E00 0.000E00 0.000E00 0.000E00 0.000E00 2.000E00",
    "1.000E00 0.000E00 2.000E00 1.000E00 0.000E00 0.000E00 0.000E00 0.000E00 2.000E00",
    "1.000E00 1.000E00 0.000E00 1.000E00 0.000E00 0.000E00 1.000E00 0.000E00 2.000E00",
    "1.000E00 1.000E00 2.000E00 1.000E00 1.000E00 0.000E00 1.000E00 0.000E00 2.000E00",
});

// The same in the YZ view: the offset is (-2, 0, 0).
const std::string ExtrudedAlongMinusX = CrLfLines({
    "1.000E00 0.000E00 0.000E00 0.000E00 0.000E00 0.000E00 -2.000E00 0.000E00 0.000E00",
    "-1.000E00 0.000E00 0.000E00 1.000E00 0.000E00 0.000E00 -2.000E00 0.000E00 0.000E00",
    "1.000E00 1.000E00 0.000E00 1.000E00 0.000E00 0.000E00 -1.000E00 0.000E00 0.000E00",
    "-1.000E00 1.000E00 0.000E00 1.000E00 1.000E00 0.000E00 -1.000E00 0.000E00 0.000E00",
});

// One completed run. The first answer must be the output name, because the test reads that file
// back to compare it with the expected text.
struct CreatedPointsCase {
    // Becomes part of the test's name, so it must be unique in its suite and hold only letters,
    // digits and underscores.
    const char* name;
    // The view command, run first because the sweep takes its axis and the extrusion its direction
    // from the view.
    void (*view)(App&);
    std::vector<Vec3> points;
    void (*command)(App&);
    std::vector<std::string> answers;
    std::string record;
    // The expected output, three corners to a line. When a step moves the segment P-Q to P'-Q', it
    // writes the two triangles Q, P, P' and Q', Q, P'. An empty text means no triangles.
    std::string file;
};

// Joins the command fixture to a parameter. TEST_P tests run once for each case below; TEST_F
// tests on the same class run once and must not call GetParam, as they have no parameter.
class MeshFromCreatedPoints : public testing::CurveCommandTest,
                              public ::testing::WithParamInterface<CreatedPointsCase> {};

TEST_P(MeshFromCreatedPoints, WritesTheFileAddsTheRecordAndUsesThePointsUp) {
    const CreatedPointsCase& c = GetParam();
    c.view(t.app);
    SetPoints(c.points);
    // Switched on beforehand, so that the PointOff checked below shows a change made by the
    // command.
    t.app.form["PointONOFF"] = "PointOn";
    for (const std::string& a : c.answers) t.platform.AnswerPrompt(a);
    c.command(t.app);
    t.platform.ExpectAllAnswersUsed();
    EXPECT_TRUE(testing::SameText(c.file, ReadFile(c.answers[0])));
    ASSERT_EQ(t.app.objects.ObjectCount, 1);
    EXPECT_EQ(t.app.objects.CurrentObject, 1);
    EXPECT_EQ(Record(1), c.record);
    EXPECT_EQ(t.app.form.Get("ObjectText"), c.record);
    // The created points are used up even in the cases whose mesh has no triangles.
    EXPECT_EQ(t.app.points.PointCount, 0);
    EXPECT_EQ(t.app.form.Get("PointONOFF"), "PointOff");
}

// A-B is parallel to the Y axis at distance 1, so four quarter turns about Y give four upright
// walls. One segment in four steps makes 4 * 2 = 8 triangles, the eight lines of each quarter-turn
// table.
const Vec3 A{1, 0, 0}, B{1, 1, 0};
// Two segments, each moved once, make 2 * 2 = 4 triangles.
const std::vector<Vec3> Corner = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};

// YX and Iso both sweep about Y, ZX about Z; an extrusion by 2 goes to +z in YX and to -x in YZ. A
// segment count of -4 is accepted, unlike the 0 in the next suite, but makes no steps, and a
// single point has no segment to sweep. Both of these still add their record.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, MeshFromCreatedPoints,
    ::testing::Values(CreatedPointsCase{"SweepYX",
                                        YXCMD,
                                        {A, B},
                                        SweepPointsCMD,
                                        {"v.swp", "360", "4"},
                                        "SWP v.swp 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
                                        QuarterTurnsAboutY},
                      CreatedPointsCase{"SweepZX",
                                        ZXCMD,
                                        {A, B},
                                        SweepPointsCMD,
                                        {"v.swp", "360", "4"},
                                        "SWP v.swp 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
                                        QuarterTurnsAboutZ},
                      CreatedPointsCase{"SweepIsoTurnsAboutY",
                                        IsoCMD,
                                        {A, B},
                                        SweepPointsCMD,
                                        {"v.swp", "360", "4"},
                                        "SWP v.swp 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
                                        QuarterTurnsAboutY},
                      CreatedPointsCase{"SweepNegativeSegmentsWritesNothing",
                                        YXCMD,
                                        {A, B},
                                        SweepPointsCMD,
                                        {"v.swp", "360", "-4"},
                                        "SWP v.swp 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
                                        ""},
                      CreatedPointsCase{"SweepOnePointWritesNothing",
                                        YXCMD,
                                        {A},
                                        SweepPointsCMD,
                                        {"v.swp", "90", "3"},
                                        "SWP v.swp 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
                                        ""},
                      CreatedPointsCase{"ExtrudeYX",
                                        YXCMD,
                                        Corner,
                                        ExtrudePointsCMD,
                                        {"e.raw", "2"},
                                        "RAW e.raw 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
                                        ExtrudedAlongZ},
                      CreatedPointsCase{"ExtrudeYZ",
                                        YZCMD,
                                        Corner,
                                        ExtrudePointsCMD,
                                        {"e.raw", "2"},
                                        "RAW e.raw 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
                                        ExtrudedAlongMinusX}),
    [](const auto& info) { return std::string(info.param.name); });

// The offset is (0, -1.5, 0). The segment from (0, 0, 0) to (1, 0, 1) gives the triangle (1, 0,
// 1), (0, 0, 0), (0, -1.5, 0), then (1, -1.5, 1), (1, 0, 1), (0, -1.5, 0).
TEST_F(MeshFromCreatedPoints, ExtrudeInTheZXViewMovesAlongMinusY) {
    ZXCMD(t.app);
    SetPoints({{0, 0, 0}, {1, 0, 1}});
    t.platform.AnswerPrompts({"e.raw", "1.5"});
    ExtrudePointsCMD(t.app);
    EXPECT_TRUE(testing::SameText(
        CrLfLines({"1.000E00 0.000E00 1.000E00 0.000E00 0.000E00 0.000E00 0.000E00 "
                   "-1.500E00 0.000E00",
                   "1.000E00 -1.500E00 1.000E00 1.000E00 0.000E00 1.000E00 0.000E00 "
                   "-1.500E00 0.000E00"}),
        ReadFile("e.raw")));
}

// Each ending condition stops the command before anything is written or added.
struct EndingCase {
    const char* name;
    void (*command)(App&);
    // How many created points there are; they are all the same point, since only their number
    // counts here.
    int points;
    // The answers up to the one that ends the command. None may be left over, and an empty list
    // stands for a command that ends before it asks anything.
    std::vector<std::string> answers;
};

class MeshCommandEnds : public testing::CurveCommandTest,
                        public ::testing::WithParamInterface<EndingCase> {};

TEST_P(MeshCommandEnds, WithoutChange) {
    const EndingCase& c = GetParam();
    YXCMD(t.app);
    SetPoints(std::vector<Vec3>(static_cast<size_t>(c.points), Vec3{1, 0, 0}));
    for (const std::string& a : c.answers) t.platform.AnswerPrompt(a);
    c.command(t.app);
    t.platform.ExpectAllAnswersUsed();
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.app.points.PointCount, c.points);
    // Several cases have already given a file name by this time, and not even an empty file may be
    // left under it.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Dir()));
}

// A sweep ends at once without any point, an extrusion already with one; the suite above shows a
// one-point sweep running through. The values 0.000001 and -.000001 are too near zero to be taken
// as an angle or a length. An empty answer ends the sweep at the name and at the angle.
INSTANTIATE_TEST_SUITE_P(
    Prompts, MeshCommandEnds,
    ::testing::Values(EndingCase{"SweepWithoutPoints", SweepPointsCMD, 0, {}},
                      EndingCase{"SweepNoName", SweepPointsCMD, 2, {""}},
                      EndingCase{"SweepTinyAngle", SweepPointsCMD, 2, {"v.swp", "0.000001"}},
                      EndingCase{"SweepNoAngle", SweepPointsCMD, 2, {"v.swp", ""}},
                      EndingCase{"SweepZeroSegments", SweepPointsCMD, 2, {"v.swp", "90", "0"}},
                      EndingCase{"ExtrudeOnePoint", ExtrudePointsCMD, 1, {}},
                      EndingCase{"ExtrudeNoName", ExtrudePointsCMD, 2, {""}},
                      EndingCase{"ExtrudeTinyLength", ExtrudePointsCMD, 2, {"e.raw", "-.000001"}}),
    [](const auto& info) { return std::string(info.param.name); });

using SweepDataFile = testing::CurveCommandTest;

TEST_F(SweepDataFile, SweepsSegmentBySegmentAndKeepsTheGeometryFile) {
    // Three points: two segments, each with all its steps before the next segment.
    WriteFile("profile.dat", " 1  0  0\r\n 1  1  0\r\n 2  2  0\r\n");
    YXCMD(t.app);
    t.app.files.CurrentFile = "scene.cad";
    Choose("profile.dat");
    // Two quarter turns of two segments make 2 * 2 * 2 = 8 triangles. The first four belong to the
    // lower segment; the fifth starts again from the unturned profile with (2, 2, 0) and (1, 1,
    // 0).
    t.platform.AnswerPrompts({"vase.swp", "180", "2"});
    SweepDataFileCMD(t.app);
    t.platform.ExpectAllAnswersUsed();
    EXPECT_TRUE(testing::SameText(
        CrLfLines({
            "1.000E00 1.000E00 0.000E00 1.000E00 0.000E00 0.000E00 -4.371E-08 0.000E00 -1.000E00",
            "-4.371E-08 1.000E00 -1.000E00 1.000E00 1.000E00 0.000E00 -4.371E-08 0.000E00 "
            "-1.000E00",
            "-4.371E-08 1.000E00 -1.000E00 -4.371E-08 0.000E00 -1.000E00 -1.000E00 0.000E00 "
            "8.742E-08",
            "-1.000E00 1.000E00 8.742E-08 -4.371E-08 1.000E00 -1.000E00 -1.000E00 0.000E00 "
            "8.742E-08",
            "2.000E00 2.000E00 0.000E00 1.000E00 1.000E00 0.000E00 -4.371E-08 1.000E00 -1.000E00",
            "-8.742E-08 2.000E00 -2.000E00 2.000E00 2.000E00 0.000E00 -4.371E-08 1.000E00 "
            "-1.000E00",
            "-8.742E-08 2.000E00 -2.000E00 -4.371E-08 1.000E00 -1.000E00 -1.000E00 1.000E00 "
            "8.742E-08",
            "-2.000E00 2.000E00 1.748E-07 -8.742E-08 2.000E00 -2.000E00 -1.000E00 1.000E00 "
            "8.742E-08",
        }),
        ReadFile("vase.swp")));
    EXPECT_EQ(Record(1), "SWP vase.swp 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(t.app.files.CurrentFile, "scene.cad");
    // The sweep leaves its own caption in the dialog, whereas ExtrudeDataFileCMD below puts the
    // earlier one back.
    EXPECT_EQ(t.app.files.Dialog.Caption, "Load Data File To Sweep");
    EXPECT_EQ(t.app.files.Dialog.Pattern, "*.*");
}

// The sweep tells the user that the file is missing; the extrusion further down ends without a
// message in the same situation.
TEST_F(SweepDataFile, AMissingFileIsReportedAndTheGeometryFileKept) {
    t.app.files.CurrentFile = "scene.cad";
    Choose("missing.dat");
    SweepDataFileCMD(t.app);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, OpenErrorMessage);
    EXPECT_EQ(t.platform.messages[0].title, "Open File");
    EXPECT_EQ(t.platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.app.files.CurrentFile, "scene.cad");
}

TEST_F(SweepDataFile, AnEmptyFileOrACancelEndsWithoutAQuestion) {
    // A lone line end holds no numbers and therefore no points.
    WriteFile("empty.dat", "\r\n");
    t.app.files.CurrentFile = "scene.cad";
    Choose("empty.dat");
    SweepDataFileCMD(t.app);
    t.CancelFileDialog();
    SweepDataFileCMD(t.app);
    EXPECT_TRUE(t.platform.shownPrompts.empty());
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.app.files.CurrentFile, "scene.cad");
}

using ExtrudeDataFile = testing::CurveCommandTest;

TEST_F(ExtrudeDataFile, ExtrudesThePointsAndPutsTheCaptionBack) {
    // Commas and blanks both separate numbers, and two points share the first line: every three
    // numbers make a point, wherever the lines end. They are the three points of Corner, so the
    // expected text is the same as for the created ones.
    WriteFile("corner.dat", "0,0,0 1,0,0\r\n1,1,0\r\n");
    YXCMD(t.app);
    t.app.files.Dialog.Caption = "Load Geometry File";
    Choose("corner.dat");
    t.platform.AnswerPrompts({"slab.raw", "2"});
    ExtrudeDataFileCMD(t.app);
    t.platform.ExpectAllAnswersUsed();
    EXPECT_EQ(t.platform.shownPrompts[0].message, "Save As");
    EXPECT_TRUE(testing::SameText(ExtrudedAlongZ, ReadFile("slab.raw")));
    EXPECT_EQ(Record(1), "RAW slab.raw 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(t.app.files.Dialog.Caption, "Load Geometry File");
    // Not set in this test; the chosen data file must not end up in it.
    EXPECT_EQ(t.app.files.CurrentFile, "");
}

// With no points to extrude, neither run gets as far as asking for an output name.
TEST_F(ExtrudeDataFile, AMissingOrEmptyFileEndsSilently) {
    WriteFile("empty.dat", "");
    Choose("missing.dat");
    ExtrudeDataFileCMD(t.app);
    Choose("empty.dat");
    ExtrudeDataFileCMD(t.app);
    EXPECT_TRUE(t.platform.shownPrompts.empty());
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
}

using Raw = testing::CurveCommandTest;

TEST_F(Raw, AddsTheChosenTriangleFileAndKeepsTheGeometryFile) {
    WriteFile("mesh.tri", "0 0 0 1 0 0 0 1 0\r\n");
    t.app.files.CurrentFile = "scene.cad";
    t.app.files.Dialog.Caption = "Select Outer Curve";
    Choose("mesh.tri");
    RawCMD(t.app);
    // The record holds the full path of the chosen file, while the meshes above are recorded under
    // the name exactly as it was typed.
    EXPECT_EQ(Record(1), "RAW " + dir.Path("mesh.tri") + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(t.app.files.CurrentFile, "scene.cad");
    // The pattern is *.cad once the command is done, here as after the cancel below, and the
    // earlier caption is still in place.
    EXPECT_EQ(t.app.files.Dialog.Pattern, "*.cad");
    EXPECT_EQ(t.app.files.Dialog.Caption, "Select Outer Curve");
    // The mesh is drawn: three edges of one triangle, besides the axes.
    EXPECT_GE(t.surface.lines.size(), 6u);
}

TEST_F(Raw, ACancelAddsNothing) {
    t.CancelFileDialog();
    RawCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.app.files.Dialog.Pattern, "*.cad");
}

TEST_F(MeshFromCreatedPoints, AFileThatCannotBeWrittenIsReportedAndNothingChanges) {
    YXCMD(t.app);
    SetPoints({A, B});
    // The answers are good but the folder is missing, so the write fails. The record may be added
    // and the points used up only once the file is written: the point count stays 2 here, where a
    // completed run leaves 0.
    t.platform.AnswerPrompts({"no-such-folder/v.swp", "360", "4"});
    SweepPointsCMD(t.app);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text,
              "Could not write the file no-such-folder/v.swp: The directory does not exist. "
              "Nothing was changed.");
    EXPECT_EQ(t.platform.messages[0].title, "Sweep");
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.app.points.PointCount, 2);
}

}  // namespace
}  // namespace vexlor
