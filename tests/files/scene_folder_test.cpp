// A scene opened from another folder finds its data files beside it: the drawing, the 3.7
// export and the preview use them, and the ones found nowhere are named once.

#include <gtest/gtest.h>

#include <filesystem>

#include "commands/file_commands.h"
#include "export/pov37_export.h"
#include "export/pov37_scene.h"
#include "export/render_preview.h"
#include "files/data_file_cache.h"
#include "files/data_files.h"
#include "files/missing_data_files.h"
#include "shell/startup.h"
#include "support/test_app.h"
#include "support/working_directory.h"

namespace vexlor {
namespace {

using testing::TestApp;
namespace fs = std::filesystem;

// Four kinds of record that name a data file in their second field, by bare name. Where such a
// file is found thus depends on the working directory and the folder of the scene.
const std::vector<std::string> Records = {
    "RAW vase.tri 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
    "BEZ wave.bez 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
    "PTH curve.pth 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
    "HFL hills.png 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
};

// Sixteen control points in a grid of four by four, with the two middle columns raised to z = 1: k
// = 5 gives (1, 1, 1) and k = 7 gives (3, 1, 0).
std::string PatchText() {
    std::vector<Vec3> points;
    for (int k = 0; k < 16; ++k)
        points.push_back({static_cast<float>(k % 4), static_cast<float>(k / 4),
                          (k % 4 == 1 || k % 4 == 2) ? 1.0f : 0.0f});
    return PointFileText(points, PointLayout::BlankSeparated);
}

// scenes/ holds the scene and its four data files; work/ is an empty folder to run in.
struct SceneElsewhere {
    // The paths below are initialised from `root`, and `cad` from `scenes`, so this order of
    // declaration has to stay.
    testing::TempDir root;
    fs::path scenes = root.Dir() / "scenes";
    fs::path work = root.Dir() / "work";
    std::string cad = (scenes / "s.cad").string();

    // The same four data files are written whatever `records` says. A test that wants one missing
    // removes it afterwards or adds a record with a name that is not among them.
    explicit SceneElsewhere(const std::vector<std::string>& records = Records) {
        fs::create_directories(scenes);
        fs::create_directories(work);
        std::string cadText, texText;
        // Each record gets its own line in s.tex, here an empty entry, so that the two files stay
        // in step.
        for (const std::string& r : records) {
            cadText += "\"" + r + "\"\r\n";
            texText += "\"\"\r\n";
        }
        testing::WriteFile(cad, cadText);
        testing::WriteFile((scenes / "s.tex").string(), texText);
        testing::WriteFile((scenes / "vase.tri").string(),
                           TriangleFileText({{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 1}}},
                                            TriangleNumbers::Exp));
        testing::WriteFile((scenes / "wave.bez").string(), PatchText());
        testing::WriteFile((scenes / "curve.pth").string(),
                           PointFileText({{0, 0, 0}, {1, 2, 3}, {2, 0, 1}}, PointLayout::Zone));
        // Plain text is enough here: the tests look at the picture's name in the scene text and
        // compare its bytes after copying.
        testing::WriteFile((scenes / "hills.png").string(), "not really a picture");
    }

    // Opens the scene as the File menu does, with `cwd` as the working directory.
    void Open(TestApp& t, const fs::path& cwd) {
        // The working directory is held only for this call. A test that looks up files or exports
        // afterwards has to set it again.
        testing::ScopedWorkingDirectory in(cwd);
        NewScene(t.app);
        t.ChooseFile(cad);
        OpenCMD(t.app);
    }
};

// Lines must agree in number, order, colour and both end points. The coordinates are compared
// exactly, since both drawings come from the same records and data.
bool SameLines(const testing::RecordingSurface& a, const testing::RecordingSurface& b) {
    if (a.lines.size() != b.lines.size()) return false;
    for (size_t i = 0; i < a.lines.size(); ++i) {
        const testing::DrawnLine &p = a.lines[i], &q = b.lines[i];
        if (p.color != q.color || p.x1 != q.x1 || p.y1 != q.y1 || p.x2 != q.x2 || p.y2 != q.y2)
            return false;
    }
    return true;
}

TEST(SceneFolder, TheDrawingFindsTheDataFilesBesideTheScene) {
    SceneElsewhere s;
    TestApp besideIt, elsewhere, empty;
    // New forgets the folder of the scene before; it comes first here.
    NewScene(empty.app);
    s.Open(besideIt, s.scenes);
    s.Open(elsewhere, s.work);
    // The first message is read only when the check fails, and then there is at least one.
    EXPECT_TRUE(elsewhere.platform.messages.empty()) << elsewhere.platform.MessageTexts()[0];
    EXPECT_EQ(elsewhere.platform.beeps, 0);
    // The same lines as when the scene's folder is the working directory, and more than the
    // axes alone.
    EXPECT_TRUE(SameLines(besideIt.surface, elsewhere.surface));
    // `empty` has drawn a new scene without records. Without this check two drawings that both
    // missed their data files would still count as the same.
    EXPECT_GT(elsewhere.surface.lines.size(), empty.surface.lines.size() + 20);
    // The records keep their text.
    EXPECT_EQ(elsewhere.app.objects.Record(1), Records[0]);
    EXPECT_EQ(MissingDataFilesStatus(elsewhere.app.objects), "");
}

TEST(SceneFolder, AFileInTheWorkingDirectoryComesFirst) {
    SceneElsewhere s;
    // The file is empty on purpose: being there is enough for it to win over the full vase.tri
    // beside the scene.
    testing::WriteFile((s.work / "vase.tri").string(), "");
    TestApp t;
    s.Open(t, s.work);
    testing::ScopedWorkingDirectory in(s.work);
    // The three results of a lookup: a file in the working directory keeps its bare name, one
    // beside the scene gets the path of that folder, and one found nowhere comes back unchanged.
    EXPECT_EQ(SharedDataFiles().Find("vase.tri"), "vase.tri");
    EXPECT_EQ(SharedDataFiles().Find("wave.bez"), (s.scenes / "wave.bez").string());
    EXPECT_EQ(SharedDataFiles().Find("nowhere.bez"), "nowhere.bez");
}

TEST(SceneFolder, TheExportAndThePreviewUseTheFilesFound) {
    SceneElsewhere s;
    TestApp besideIt, elsewhere;
    s.Open(besideIt, s.scenes);
    // The text to compare with is made where the bare names are found directly. The inner block
    // ends that working directory before the second scene is opened.
    std::string expected;
    {
        testing::ScopedWorkingDirectory in(s.scenes);
        expected =
            Pov37SceneText(besideIt.app.objects, Pov37OptionsFor(besideIt.app, "x.pov")).text;
    }
    s.Open(elsewhere, s.work);
    testing::ScopedWorkingDirectory in(s.work);
    const Pov37Scene scene =
        Pov37SceneText(elsewhere.app.objects, Pov37OptionsFor(elsewhere.app, "x.pov"));
    // The height field is named where it was found; everything else is the same text.
    const std::string named = "\"hills.png\"";
    const size_t at = expected.find(named);
    // The replacement below needs a valid position; std::string::replace throws when given npos.
    ASSERT_NE(at, std::string::npos) << expected;
    expected.replace(at, named.size(), "\"" + (s.scenes / "hills.png").string() + "\"");
    EXPECT_TRUE(testing::SameText(expected, scene.text));
    EXPECT_TRUE(scene.missingImages.empty());
    // These two checks make sure that the mesh and the patch were really written, because two
    // texts that both lack them would also be equal.
    EXPECT_NE(scene.text.find("mesh {"), std::string::npos);
    EXPECT_NE(scene.text.find("bicubic_patch"), std::string::npos);

    testing::TempDir folder;
    const PreparedRender render = PrepareRender(elsewhere.app, folder.Dir().string(), 64, 64);
    EXPECT_EQ(render.problem, "");
    EXPECT_TRUE(render.missingImages.empty());
    // The preview works on a copy: the picture is put into the render folder as image1.png with
    // its bytes unchanged, and preview.pov names that copy instead of the place where it was
    // found.
    EXPECT_EQ(testing::ReadFile(folder.Path("image1.png")), "not really a picture");
    const std::string preview = testing::ReadFile(folder.Path("preview.pov"));
    EXPECT_NE(preview.find("height_field { png \"image1.png\""), std::string::npos) << preview;
    EXPECT_NE(preview.find("mesh {"), std::string::npos);
    EXPECT_NE(preview.find("bicubic_patch"), std::string::npos);
}

TEST(SceneFolder, TheFilesFoundNowhereAreNamedOnce) {
    // wave.bez is now named by the second and the sixth record and gone.tri by the fifth. Two
    // names are missing although three records are affected.
    std::vector<std::string> records = Records;
    records.push_back("SWP gone.tri 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    records.push_back("BEZ wave.bez 1 0.0 0.0 0.0 0.0 0.0 1 1 1");
    SceneElsewhere s(records);
    // The constructor has written wave.bez, so it is removed here, before Open looks for it.
    fs::remove(s.scenes / "wave.bez");
    TestApp t;
    s.Open(t, s.work);
    // One message holds both names, in the order in which the records first mention them.
    const std::vector<std::string> expected = {
        "These data files were not found: wave.bez, gone.tri"};
    EXPECT_EQ(t.platform.MessageTexts(), expected);
    EXPECT_EQ(t.platform.messages[0].title, "Data Files Not Found");
    // The status counts file names and not records, so wave.bez adds one although two records use
    // it.
    EXPECT_EQ(MissingDataFilesStatus(t.app.objects), "2 data files not found");
    // Once the file is back the count goes.
    testing::WriteFile((s.scenes / "wave.bez").string(), PatchText());
    // The folder is looked at anew for each status, without opening the scene again. Only gone.tri
    // is left, which also shows the singular wording.
    EXPECT_EQ(MissingDataFilesStatus(t.app.objects), "1 data file not found");
}

}  // namespace
}  // namespace vexlor
