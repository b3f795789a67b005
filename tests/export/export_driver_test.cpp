/*
 * Checks scene export on two levels: the text built for the POV and Polyray formats, and the
 * export commands that ask for a name, write the file and report problems. The text tests turn
 * short lists of records into an ObjectList with Scene, run SceneText or WriteScene on it, and
 * mostly compare what is left after Body has cut off the fixed header. Polyray grouping is also
 * checked through PolyrayOperators, which reduces a scene to its operator lines. The command tests
 * share a fixture whose fake platform supplies queued prompt answers and records messages, prompts
 * and beeps. A prompt answer therefore has to be queued before the command that consumes it runs.
 */
#include "export/export_driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/number_text.h"
#include "state/app.h"
#include "support/working_directory.h"
#include "writer_test_support.h"

namespace vexlor {
namespace {

using testing::Lines;
using testing::ReadFile;
using testing::SameText;

// One object as the tests write it: the record line and its texture, which ObjectList stores in
// two separate arrays under the same index.
struct Entry {
    std::string record;
    std::string texture;
};

ObjectList Scene(const std::vector<Entry>& entries) {
    ObjectList list;
    for (const Entry& e : entries) {
        // The count is raised before it is used as the index, so objects sit in slots 1 to
        // ObjectCount and slot 0 stays unused. Two entries fill slots 1 and 2 and leave
        // ObjectCount at 2.
        ++list.ObjectCount;
        list.Records[static_cast<size_t>(list.ObjectCount)] = e.record;
        list.TextureEntries[static_cast<size_t>(list.ObjectCount)] = e.texture;
    }
    return list;
}

// The lines after the header and the include lines.
std::string Body(SceneFormat format, const ObjectList& objects,
                 const ExportSettings& settings = {}) {
    // Name, date and time are fixed dummies because the lines that carry them are cut off below.
    std::string text = SceneText(format, objects, "x", "d", "t", settings);
    // POV has two comment lines, a blank, three includes and a blank, which makes 7. Polyray has
    // one include fewer, which makes 6. A change to either header has to be matched here, or the
    // Body comparisons shift by a line.
    const size_t headerLines = format == SceneFormat::Pov ? 7 : 6;
    size_t pos = 0;
    // Each pass moves pos just behind the next line end, and the 2 is the length of CRLF. After
    // the last pass pos is the first byte of the scene block or of the first object.
    for (size_t i = 0; i < headerLines; ++i) pos = text.find("\r\n", pos) + 2;
    return text.substr(pos);
}

// These records are kept plain on purpose of the comparison: with zero triples and a closing 1 1
// 1, the expected texts below hold just the shape and its texture, without transform lines.
const std::string Sphere = "SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";
const std::string Box = "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";
const std::string Cylinder = "CYL 1 2 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";
const std::string Cone = "CON 1 2 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";

TEST(SceneText, PovHeaderIncludesAndTheFirstObjectOnLineEight) {
    // The name is given in mixed case and with a folder, so the expected first line shows that the
    // whole path is put in capitals, not just the file name.
    const std::string text = SceneText(SceneFormat::Pov, Scene({{Box, "Jade"}}), "out/scene.pov",
                                       "20/12/2026", "10:30:15", ExportSettings{});
    EXPECT_TRUE(
        SameText(Lines({"//PROGRAM:   OUT/SCENE.POV GENERATED WITH VEXLOR 2.0b",
                        "//Created on 20/12/2026 10:30:15", "", "#include \"colors.inc\"",
                        "#include \"textures.inc\"", "#include \"shapes.inc\"", "", "// BOX",
                        "object {", " intersection{Cube", " }", " texture {Jade}", "}"}),
                 text));
}

TEST(SceneText, PolyrayHeaderIncludesAndTheFirstObjectOnLineSeven) {
    // Polyray writes its includes without the # and has no shapes.inc line, so the first object
    // starts one line earlier than in POV. The texture also stands bare, as Jade rather than
    // texture {Jade}.
    const std::string text = SceneText(SceneFormat::Polyray, Scene({{Box, "Jade"}}), "Scene.pi",
                                       "20/12/2026", "10:30:15", ExportSettings{});
    EXPECT_TRUE(SameText(Lines({"//PROGRAM:   SCENE.PI GENERATED WITH VEXLOR 2.0b",
                                "//Created on 20/12/2026 10:30:15", "", "include \"colors.inc\"",
                                "include \"texture.inc\"", "", "// BOX", "object {",
                                "    box <-1, -1, -1>, <1, 1, 1>", "   Jade", "}", ""}),
                         text));
}

TEST(SceneText, TheSceneBlockOfEachFormatFollowsTheIncludes) {
    ExportSettings settings;
    // Both blocks are switched on together, so the output shows that the format picks between
    // them: POV writes the camera and leaves the viewpoint out, and Polyray does the reverse.
    settings.Camera.CameraStatus = true;
    settings.Viewpoint.ViewpointStatus = true;
    const std::string pov = Body(SceneFormat::Pov, Scene({{Box, ""}}), settings);
    // Taking the text up to the first CRLF pins the block's place as well as its presence, since
    // it must be the very first line after the includes.
    EXPECT_EQ(pov.substr(0, pov.find("\r\n")), "camera {");
    EXPECT_EQ(pov.find("viewpoint"), std::string::npos);
    const std::string polyray = Body(SceneFormat::Polyray, Scene({{Box, ""}}), settings);
    EXPECT_EQ(polyray.substr(0, polyray.find("\r\n")), "viewpoint {");
    EXPECT_EQ(polyray.find("camera"), std::string::npos);
}

// Inside a union the members lose their own wrapper, comment line and texture, so "Ignored" must
// not appear anywhere. The texture stored with the ENDF record is written once, after the union's
// brace and before the object's.
TEST(PovGroups, AUnionOfTwoSpheresTakesItsTextureFromTheEnd) {
    EXPECT_TRUE(SameText(
        Lines({" object {", "  union {", " sphere {<  0   0   0 > 1 }",
               " sphere {<  0   0   0 > 1 }", " }", " texture {Jade}", "}"}),
        Body(SceneFormat::Pov,
             Scene({{"UNION", ""}, {Sphere, "Ignored"}, {Sphere, ""}, {"ENDF", "Jade"}}))));
}

// Members of a composite are written as full objects, each with its own comment, wrapper and
// texture, while the transform lines at its end are commented out. The union and the last sphere
// then check that the composite's state ends with its ENDF: the union gets its object wrapper
// again, and the sphere is once more a standalone object.
TEST(PovGroups, ACompositeKeepsItsMembersTexturesAndAUnionAfterItGetsItsWrapper) {
    EXPECT_TRUE(SameText(Lines({"composite{",
                                "// SPHERE",
                                "object {",
                                " sphere {<  0   0   0 > 1 }",
                                " texture {A}",
                                "}",
                                "// SPHERE",
                                "object {",
                                " sphere {<  0   0   0 > 1 }",
                                " texture {B}",
                                "}",
                                " //scale < 1 1 1 >",
                                " //rotate < 0 0 0 >",
                                " //translate < 0 0 0 >",
                                "}",
                                " object {",
                                "  union {",
                                " sphere {<  0   0   0 > 1 }",
                                " }",
                                " texture {C}",
                                "}",
                                "// SPHERE",
                                "object {",
                                " sphere {<  0   0   0 > 1 }",
                                " texture {D}",
                                "}"}),
                         Body(SceneFormat::Pov, Scene({{"COMPS", ""},
                                                       {Sphere, "A"},
                                                       {Sphere, "B"},
                                                       {"ENDF", ""},
                                                       {"UNION", ""},
                                                       {Sphere, ""},
                                                       {"ENDF", "C"},
                                                       {Sphere, "D"}}))));
}

// Only the outermost group has an object wrapper. Reading the closing lines in order, the first
// brace ends the Cube, the second the inner intersection (END), the third the difference (ENDF),
// and the last one, after the texture, ends the wrapper.
TEST(PovGroups, NestedGroupsOpenWithoutWrappersAndCloseWithABrace) {
    EXPECT_TRUE(SameText(
        Lines({" object {", "  difference {", " sphere {<  0   0   0 > 1 }", "  intersection {",
               " intersection{Cube", " }", " }", " }", " texture {Jade}", "}"}),
        Body(SceneFormat::Pov, Scene({{"DIFFR", ""},
                                      {Sphere, ""},
                                      {"INTRS", ""},
                                      {Box, ""},
                                      {"END", ""},
                                      {"ENDF", "Jade"}}))));
}

// Reduces a Polyray scene to a string of its operators, so that a case can state "*+" instead of a
// full listing. Textures are left empty because they have no part in the order of operators.
std::string PolyrayOperators(const std::vector<std::string>& records) {
    std::vector<Entry> entries;
    for (const auto& r : records) entries.push_back({r, ""});
    // Only the operator lines, in order, with the record each precedes.
    const std::string body = Body(SceneFormat::Polyray, Scene(entries));
    std::string ops;
    size_t pos = 0;
    while (pos < body.size()) {
        // The loop relies on the body ending in CRLF, as each step takes one line and then skips
        // its two-byte line end.
        size_t end = body.find("\r\n", pos);
        const std::string line = body.substr(pos, end - pos);
        // The whole line has to match, so the minus signs inside coordinates such as <-1, -1, -1>
        // are not counted.
        if (line == "+" || line == "-" || line == "*") ops += line;
        pos = end + 2;
    }
    return ops;
}

TEST(PolyrayGroups, OperatorLinesBetweenMembers) {
    struct Case {
        std::vector<std::string> records;
        const char* operators;
    };
    // An operator stands between two members that follow each other in a group, so three members
    // of a COMPS give "++". In the nested case Box and Cylinder give "*", and Cone, which follows
    // the closed group, gives "+". Nothing is written between Sphere and the group that opens
    // after it, so the result has two characters and not three.
    const Case cases[] = {
        {{"UNION", Sphere, Box, "ENDF"}, "+"},
        {{"DIFFR", Sphere, Box, "ENDF"}, "-"},
        {{"INTRS", Sphere, Box, "ENDF"}, "*"},
        {{"COMPS", Sphere, Box, Cone, "ENDF"}, "++"},
        {{"UNION", Sphere, "INTRS", Box, Cylinder, "END", Cone, "ENDF"}, "*+"},
        {{Sphere, Box, "UNION", Sphere, "ENDF", Box}, ""},
        // An unmatched closer leaves the depth negative for the rest of the run.
        {{"END", "END", "UNION", Sphere, Box, "ENDF"}, ""},
        // A path writes nothing, so it neither gets an operator nor separates two members.
        {{"UNION", Sphere, "PTH p.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", Box, "ENDF"}, "+"},
        {{"UNION", "PTH p.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", Sphere, Box, "ENDF"}, "+"},
    };
    for (const Case& c : cases) {
        std::string names;
        // Builds a label for a failing case from the first word of each record, for example "UNION
        // SPH BOX ENDF ". A record without a space is taken whole, because find then returns npos.
        for (const auto& r : c.records) names += r.substr(0, r.find(' ')) + " ";
        EXPECT_EQ(PolyrayOperators(c.records), c.operators) << names;
    }
}

// Shows the operators in their surroundings: each one comes after the blank line that ends the
// previous member. The inner INTRS and END write no lines of their own, and the group's texture
// comes just before its closing brace.
TEST(PolyrayGroups, TheNestedExampleInFull) {
    EXPECT_TRUE(SameText(Lines({"// CSG START",
                                "object {",
                                "// SPHERE",
                                "object {",
                                " sphere < 0.0,0.0,0.0>, 1.0",
                                "   ",
                                "}",
                                "// BOX",
                                "object {",
                                "    box <-1, -1, -1>, <1, 1, 1>",
                                "   ",
                                "}",
                                "",
                                "*",
                                "// CYLINDER",
                                "object {",
                                "    cylinder <0.0, -1.0,0.0>, <0.0, 1.0, 0.0>, 1.0",
                                "   ",
                                "}",
                                "",
                                "+",
                                "// CONE",
                                "object {",
                                "    cone <0.0, -2.0,0.0>, 1.0, <0.0, 0.0, 0.0>, 0.0",
                                "   ",
                                "}",
                                "",
                                " texture { surface {color Red}}",
                                "}",
                                "// CSG END",
                                ""}),
                         [] {
                             // The ENDF texture Red is expected as a colour, so a catalogue
                             // listing it must be in the working directory while Body runs. The
                             // lambda keeps the directory alive exactly that long: the result is
                             // computed before the locals are destroyed, and cwd, declared after
                             // dir, is destroyed before it.
                             testing::TempDir dir;
                             testing::WriteFile(dir.Path("colors.pv"), "Red\r\n");
                             testing::ScopedWorkingDirectory cwd(dir.Dir());
                             return Body(SceneFormat::Polyray, Scene({{"UNION", ""},
                                                                      {Sphere, ""},
                                                                      {"INTRS", ""},
                                                                      {Box, ""},
                                                                      {Cylinder, ""},
                                                                      {"END", ""},
                                                                      {Cone, ""},
                                                                      {"ENDF", "Red"}}));
                         }()));
}

TEST(PolyrayGroups, NestingDeeperThanFiftyGrowsTheOperatorTable) {
    std::vector<std::string> records;
    // With 59 unions and one difference, the members start at depth 60. Box and Cone each give "-"
    // there, END returns to depth 59, and the last Sphere gives "+" from that union. The 59 unions
    // are never closed by a record, and closing them at the end of the scene adds no operator.
    for (int i = 0; i < 59; ++i) records.push_back("UNION");
    records.push_back("DIFFR");
    records.insert(records.end(), {Sphere, Box, Cone, "END", Sphere});
    // Depth 60 is the difference; after its END, depth 59 is a union.
    EXPECT_EQ(PolyrayOperators(records), "--+");
}

// A file that ends inside a group does not parse: the open groups are closed as Close would.
TEST(SceneText, GroupsLeftOpenAreClosedAtTheEndOfTheFile) {
    // Two groups are open at the end, the outer union and the inner difference. The counterpart
    // closes them with records, END for the inner and ENDF for the outer, and both texts must
    // match in full.
    const ObjectList open = Scene({{"UNION", ""}, {Sphere, ""}, {"DIFFR", ""}, {Box, ""}});
    const ObjectList closed =
        Scene({{"UNION", ""}, {Sphere, ""}, {"DIFFR", ""}, {Box, ""}, {"END", ""}, {"ENDF", ""}});
    for (SceneFormat format : {SceneFormat::Pov, SceneFormat::Polyray}) {
        const SceneOutput scene = WriteScene(format, open, "x", "d", "t", {});
        EXPECT_EQ(scene.groupsClosed, 2);
        EXPECT_TRUE(SameText(SceneText(format, closed, "x", "d", "t", {}), scene.text));
        // A scene whose groups are already closed must count none, since ExportPov turns this
        // number into a message to the user.
        EXPECT_EQ(WriteScene(format, closed, "x", "d", "t", {}).groupsClosed, 0);
    }
    EXPECT_TRUE(
        SameText(Lines({"// CSG START", "object {", "// SPHERE", "object {",
                        " sphere < 0.0,0.0,0.0>, 1.0", "   ", "}", "   ", "}", "// CSG END", ""}),
                 Body(SceneFormat::Polyray, Scene({{"UNION", ""}, {Sphere, ""}}))));
    // A closer without an opener leaves nothing open.
    EXPECT_EQ(WriteScene(SceneFormat::Pov, Scene({{"ENDF", ""}, {Sphere, ""}}), "x", "d", "t", {})
                  .groupsClosed,
              0);
}

// Gives each test its own app with a fake platform and an empty directory. The working directory
// is not changed here, so tests that use relative names set it themselves, and those that pass
// full paths do not need to.
class ExportCommand : public ::testing::Test {
  protected:
    // ASSERT_TRUE needs a function returning void and leaves only that function, so after a
    // failure here the calling test still goes on.
    void AddBox() { ASSERT_TRUE(AppendRecord(t.app, Box)); }

    testing::TestApp t;
    testing::TempDir dir;
};

TEST_F(ExportCommand, AnEmptySceneIsRefusedWithoutAPrompt) {
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    EXPECT_EQ(ExportPov(t.app), ExportResult::NoObjects);
    EXPECT_EQ(ExportPolyray(t.app), ExportResult::NoObjects);
    // The size is asserted rather than expected because the lines below index into the list.
    ASSERT_EQ(t.platform.messages.size(), 2u);
    EXPECT_EQ(t.platform.messages[0].text, "No objects in the database!");
    EXPECT_EQ(t.platform.messages[0].title, "Export to POV");
    EXPECT_EQ(t.platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(t.platform.messages[1].title, "Export to Polyray");
    EXPECT_EQ(t.platform.beeps, 2);
    // The refusal comes before anything is created, not even an empty output file.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Dir()));
}

TEST_F(ExportCommand, CancellingThePromptTouchesNoFile) {
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    AddBox();
    testing::WriteFile("VEXLOR.OUT", "old");
    // An empty answer is how the prompt reports a cancel. The file written beforehand under the
    // default name shows that the export does not open or truncate it before the answer is known.
    t.platform.AnswerPrompt("");
    EXPECT_EQ(ExportPov(t.app), ExportResult::Cancelled);
    ASSERT_EQ(t.platform.shownPrompts.size(), 1u);
    EXPECT_EQ(t.platform.shownPrompts[0].message, "Enter new name or accept default");
    EXPECT_EQ(t.platform.shownPrompts[0].title, "Export to POV");
    EXPECT_EQ(t.platform.shownPrompts[0].defaultText, "VEXLOR.OUT");
    EXPECT_EQ(ReadFile("VEXLOR.OUT"), "old");
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(ExportCommand, TheDefaultNamesAreWrittenInTheWorkingDirectory) {
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    AddBox();
    testing::WriteFile("VEXLOR.OUT", "old");
    // The fake does not accept the default by itself, so the test types it. The existing file is
    // then replaced without a further question, as the empty message list at the end confirms.
    t.platform.AnswerPrompt("VEXLOR.OUT");
    EXPECT_EQ(ExportPov(t.app), ExportResult::Written);
    t.platform.AnswerPrompt("VEXLOR.PI");
    EXPECT_EQ(ExportPolyray(t.app), ExportResult::Written);
    // Prompts accumulate over both exports, so the Polyray prompt is at index 1.
    EXPECT_EQ(t.platform.shownPrompts[1].title, "Export to Polyray");
    EXPECT_EQ(t.platform.shownPrompts[1].defaultText, "VEXLOR.PI");
    // The expected text is built with the platform's own date and time, which makes the header
    // comparable byte for byte.
    EXPECT_EQ(ReadFile("VEXLOR.OUT"), SceneText(SceneFormat::Pov, t.app.objects, "VEXLOR.OUT",
                                                t.platform.date, t.platform.time, t.app.exports));
    EXPECT_EQ(ReadFile("VEXLOR.PI"), SceneText(SceneFormat::Polyray, t.app.objects, "VEXLOR.PI",
                                               t.platform.date, t.platform.time, t.app.exports));
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(ExportCommand, TheFileKeepsTheNameAsTypedAndTheHeaderShowsItInCapitals) {
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    AddBox();
    t.platform.AnswerPrompt("scene.pov");
    ASSERT_EQ(ExportPov(t.app), ExportResult::Written);
    ASSERT_TRUE(std::filesystem::exists(dir.Path("scene.pov")));
    const std::string text = ReadFile(dir.Path("scene.pov"));
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "//PROGRAM:   SCENE.POV GENERATED WITH VEXLOR 2.0b");
    // Exactly one entry means that neither a second file in capitals nor a temporary file was left
    // next to the scene.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), {}), 1);
}

TEST_F(ExportCommand, AFileThatCannotBeWrittenIsReportedAndNothingIsLeftBehind) {
    AddBox();
    // The missing part is the folder, not just the file. The export must fail without creating it,
    // which the last check of this half confirms.
    const std::string name = dir.Path("no-such-dir/scene.pov");
    t.platform.AnswerPrompt(name);
    EXPECT_EQ(ExportPov(t.app), ExportResult::WriteFailed);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].title, "Export to POV");
    EXPECT_EQ(t.platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_NE(t.platform.messages[0].text.find(name), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("no-such-dir")));

    // A name that is a directory: the directory stays as it was.
    std::filesystem::create_directory(dir.Path("taken"));
    // The directory is given a file so that damage to its contents would show, not just its
    // removal.
    testing::WriteFile(dir.Path("taken/keep"), "kept");
    t.platform.AnswerPrompt(dir.Path("taken"));
    EXPECT_EQ(ExportPolyray(t.app), ExportResult::WriteFailed);
    EXPECT_EQ(t.platform.messages.back().title, "Export to Polyray");
    EXPECT_EQ(ReadFile(dir.Path("taken/keep")), "kept");
    // "taken" is the one entry expected here, so the failed export left no other file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), {}), 1);
}

TEST_F(ExportCommand, TheMenuCommandsRefreshThePathFilesFirst) {
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    testing::WriteFile("curve.dat", " 1  2  3 \r\n");
    ASSERT_TRUE(AppendRecord(t.app, "PTH curve.dat 0.0 0.0 0.0 1 0 0 1 1 1"));
    // The prompt is cancelled, so the path file appears although no scene is written. The refresh
    // must therefore happen before the prompt.
    t.platform.AnswerPrompt("");
    POVCMD(t.app);
    // The point 1 2 3 from curve.dat is moved by the record's second triple, 1 0 0, and ends up at
    // 2 2 3.
    EXPECT_EQ(ReadFile("curve.pth"), ZoneLayout(Vec3{2, 2, 3}) + "\r\n");
    // Without this, the file left by the POV command would satisfy the check on the Polyray
    // command.
    std::filesystem::remove("curve.pth");
    t.platform.AnswerPrompt("");
    PolyrayCMD(t.app);
    EXPECT_TRUE(std::filesystem::exists("curve.pth"));
}

TEST_F(ExportCommand, ClosingOpenGroupsIsToldOnceWithTheRightNumber) {
    // One group and three groups cover both the singular and the plural wording. The three are
    // nested in each other, UNION, INTRS and COMPS, with none closed.
    const struct {
        std::vector<std::string> records;
        const char* message;
    } cases[] = {
        {{"UNION", Sphere},
         "The scene ends inside 1 open group; it was closed at the end of the file."},
        {{"UNION", Sphere, "INTRS", Box, "COMPS", Cone},
         "The scene ends inside 3 open groups; they were closed at the end of the file."},
    };
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    for (const auto& c : cases) {
        // A new app per case starts with no objects and no messages, so the expected count of one
        // message holds each time. The fixture's own app is not used here.
        testing::TestApp app;
        for (const std::string& r : c.records) ASSERT_TRUE(AppendRecord(app.app, r));
        app.platform.AnswerPrompt("open.pov");
        // Closing the groups counts as a success with a notice, not as a failure.
        EXPECT_EQ(ExportPov(app.app), ExportResult::Written);
        ASSERT_EQ(app.platform.messages.size(), 1u);
        EXPECT_EQ(app.platform.messages[0].text, c.message);
        EXPECT_EQ(app.platform.messages[0].title, "Export to POV");
        const std::string text = ReadFile("open.pov");
        // The last three bytes are the brace and its CRLF, which shows that the closing lines
        // reached the file and not just the message.
        EXPECT_EQ(text.substr(text.size() - 3), "}\r\n");
    }
}

}  // namespace
}  // namespace vexlor
