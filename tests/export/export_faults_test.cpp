// The export against unreadable data files, a full disk, and a catalogue that must be read
// once per export rather than once per texture line.

#include <gtest/gtest.h>

#include <filesystem>

#include "export/export_driver.h"
#include "export/pov37_export.h"
#include "export/pov37_writer.h"
#include "export/pov_writer.h"
#include "state/app.h"
#include "support/private_mount.h"
#include "support/working_directory.h"
#include "writer_test_support.h"

namespace vexlor {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::SameText;
using testing::WriteFile;

// Runs the same five records through both formats. An unreadable file does not stop the export,
// and the user gets a single message instead of one per object.
TEST(ExportOfUnreadableDataFiles, IsWrittenAndTheFilesAreNamedInOneMessage) {
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    WriteFile("good.raw", "0 0 0 1 0 0 0 1 0\r\n");
    fs::create_directory("folder.bez");  // exists, but cannot be read as a file
    for (SceneFormat format : {SceneFormat::Pov, SceneFormat::Polyray}) {
        // A new app for each format keeps the message count at one, while the data files are
        // shared between the two runs.
        testing::TestApp t;
        // missing.raw is used by two records, RAW and SWP, but is expected once in the message.
        // The names appear in the order of their first use, and good.raw is not among them.
        for (const char* record :
             {"RAW missing.raw 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1",
              "BEZ folder.bez 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
              "SWP missing.raw 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
              "RAW good.raw 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"})
            ASSERT_TRUE(AppendRecord(t.app, record));
        t.platform.AnswerPrompt("out.scene");
        EXPECT_EQ(ExportScene(t.app, format), ExportResult::Written);
        const std::string title =
            format == SceneFormat::Pov ? "Export to POV" : "Export to Polyray";
        ASSERT_EQ(t.platform.messages.size(), 1u);
        EXPECT_EQ(t.platform.messages[0].text,
                  "These data files could not be read; their objects were exported empty: "
                  "missing.raw, folder.bez");
        EXPECT_EQ(t.platform.messages[0].title, title);
        // The file is the export as it always was, empty objects included.
        EXPECT_EQ(ReadFile("out.scene"),
                  SceneText(format, t.app.objects, "out.scene", t.platform.date, t.platform.time,
                            t.app.exports));
    }
}

// A bare BEZ record names no file, so there is nothing to report as unreadable. The message must
// list failed names, not objects without data.
TEST(ExportOfUnreadableDataFiles, ReadableFilesAndRecordsWithoutANameSayNothing) {
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    WriteFile("good.raw", "0 0 0 1 0 0 0 1 0\r\n");
    testing::TestApp t;
    ASSERT_TRUE(AppendRecord(t.app, "RAW good.raw 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"));
    ASSERT_TRUE(AppendRecord(t.app, "BEZ"));
    t.platform.AnswerPrompt("out.pov");
    EXPECT_EQ(ExportPov(t.app), ExportResult::Written);
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST(ExportToAFullDisk, IsSaidSoAndTheOldSceneStays) {
    testing::TempDir dir;
    // Enough triangles that the scene cannot fit in the small file system.
    std::string triangles;
    // Each line has 17 characters and a CRLF, so the 3000 triangles make 57,000 bytes of input.
    // The file is kept outside the small mount, so the space there is taken by the scene alone.
    for (int i = 0; i < 3000; ++i) triangles += "0 0 0 1 0 0 0 1 0\r\n";
    WriteFile(dir.Path("big.raw"), triangles);
    const std::string mount = dir.Path("small");
    fs::create_directory(mount);
    // The work on the mount returns its findings as one string of three parts: the message, the
    // content of out.pov and the directory listing. The comparison is made afterwards, outside the
    // callback.
    auto report = testing::RunOnPrivateTmpfs(mount, 64, [&] {
        WriteFile(mount + "/out.pov", "old scene");
        testing::TestApp t;
        AppendRecord(t.app, "RAW " + dir.Path("big.raw") + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        t.platform.AnswerPrompt(mount + "/out.pov");
        ExportPov(t.app);
        // The listing is included because a partly written temporary file would show up there,
        // even with the old scene intact.
        return t.platform.MessageTexts().at(0) + "\n" + ReadFile(mount + "/out.pov") + "\n" +
               testing::Listing(mount);
    });
    // An empty result means that the private mount could not be set up, so the test is skipped
    // rather than failed.
    if (!report) GTEST_SKIP() << "no private mounts here";
    EXPECT_TRUE(
        SameText("Could not write " + mount +
                     "/out.pov: The disk is full. Nothing was exported.\nold scene\nout.pov",
                 *report));
}

TEST(ColourCatalogue, IsReadOnceForTheWholeExport) {
    // Once the export has read the catalogue, the writers no longer look at the file.
    testing::WriterFixture fixture;
    SceneFile out;
    // The names are loaded into the SceneFile before the file is removed. From then on the writers
    // have just this copy, and Red can still come out as a colour while Jade, not listed as one,
    // is written as a plain texture.
    out.colors = CatalogNames(fixture.dir.Path("colors.pv"));
    fs::remove(fixture.dir.Path("colors.pv"));
    pov::WriteSurfaceLine(out, "Red");
    pov::WriteSurfaceLine(out, "Jade");
    EXPECT_EQ(out.lines.Content(), " texture {color Red}\r\n texture {Jade}\r\n");
}

TEST(ColourCatalogue, DoesNotDecideWhatTheNewerSceneWrites) {
    // POV-Ray's own include files decide: a user's colors.pv that lists a texture, or a colour
    // POV-Ray does not declare, still gives a scene that parses.
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    // All three names are listed as colours, but each ends differently below: Red stays a colour,
    // Jade becomes a texture, and Cherry falls back to the default texture.
    WriteFile("colors.pv", "Cherry\r\nJade\r\nRed\r\n");
    Pov37Context context;
    EXPECT_EQ(Pov37Texture("Red", context), "texture { pigment { color Red } }");
    EXPECT_EQ(Pov37Texture("Jade", context), "texture { Jade }");
    EXPECT_EQ(Pov37Texture("Cherry", context), Pov37DefaultTexture);
    // The note reads "Object 0 ()" because the context is used as constructed, with no current
    // object set. Red and Jade add no note.
    EXPECT_EQ(context.notes, std::vector<std::string>{
                                 "Object 0 (): the texture Cherry is not one POV-Ray knows; it "
                                 "was rendered grey."});
}

TEST(ExportToAMissingFolder, NamesTheFileAndTheReasonInEveryFormat) {
    testing::TempDir dir;
    const std::string name = dir.Path("no/scene.pov");
    // The three commands have the same signature, so a table of function pointers lets one body
    // check that they share the wording and differ only in the title.
    const struct {
        ExportResult (*export_)(App&);
        const char* title;
    } cases[] = {{ExportPov, "Export to POV"},
                 {ExportPolyray, "Export to Polyray"},
                 {ExportPov37, Pov37Title}};
    for (const auto& c : cases) {
        testing::TestApp t;
        ASSERT_TRUE(AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1"));
        t.platform.AnswerPrompt(name);
        EXPECT_EQ(c.export_(t.app), ExportResult::WriteFailed);
        // The title is added to the output because the loop would otherwise not tell which format
        // failed.
        ASSERT_EQ(t.platform.messages.size(), 1u) << c.title;
        EXPECT_EQ(
            t.platform.messages[0].text,
            "Could not write " + name + ": The directory does not exist. Nothing was exported.");
        EXPECT_EQ(t.platform.messages[0].title, c.title);
    }
}

TEST(ColourCatalogue, AChangedCatalogueCountsAtTheNextExport) {
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    ObjectList objects;
    objects.ObjectCount = 1;
    // Index 1 is the first object, matching ObjectCount = 1.
    objects.Records[1] = "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1";
    objects.TextureEntries[1] = "Jade";
    const ExportSettings settings;
    WriteFile("colors.pv", "Red\r\n");
    // Each SceneText call reads colors.pv anew from the working directory. Jade is first missing
    // from it and written as texture {Jade}, then listed and written as texture {color Jade}, with
    // the objects unchanged.
    const std::string before = SceneText(SceneFormat::Pov, objects, "a", "d", "t", settings);
    WriteFile("colors.pv", "Red\r\nJade\r\n");
    const std::string after = SceneText(SceneFormat::Pov, objects, "a", "d", "t", settings);
    EXPECT_NE(before.find(" texture {Jade}"), std::string::npos);
    EXPECT_NE(after.find(" texture {color Jade}"), std::string::npos);
}

}  // namespace
}  // namespace vexlor
