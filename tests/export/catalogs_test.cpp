/*
 * Checks how texture and colour names are read from catalogue files, how the file is chosen, and
 * how a picked name reaches the current object and the exported scene. Files are looked up by
 * relative name, so the fixtures switch to a temporary working directory before writing any. In
 * the dialog tests a handler registered with OnDialog plays the user: it sets Text, then calls the
 * OK or Cancel command, and the opening command is called after that. Textures and colours share
 * one entry per object, so either dialog overwrites or clears what the other left.
 */
#include "export/catalogs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "export/catalog_dialogs.h"
#include "export/export_driver.h"
#include "state/app.h"
#include "support/working_directory.h"
#include "writer_test_support.h"

namespace vexlor {
namespace {

TEST(IsCatalogColor, NamesAreCatalogueItemsComparedWithCase) {
    testing::TempDir dir;
    const std::string catalog = dir.Path("colors.pv");
    // Commas separate names just as line ends do, outer spaces and quotes are dropped, and inner
    // spaces stay: "Silver,Bronze" gives two names, "Forest Green" one.
    testing::WriteFile(catalog,
                       "Red\r\n   Blue\r\n\"Forest Green\"\r\nGold  \r\nSilver,Bronze\r\n");
    struct Case {
        const char* name;
        bool color;
    };
    // Only the file's side is trimmed. "Blue" matches the indented line, but "   Blue" does not,
    // and a name asked for with its quotes is not found either.
    const Case cases[] = {{"Red", true},    {"Blue", true},    {"   Blue", false},
                          {"red", false},   {"Jade", false},   {"Forest Green", true},
                          {"Gold", true},   {"Gold  ", false}, {"Silver", true},
                          {"Bronze", true}, {"", false},       {"\"Forest Green\"", false}};
    for (const Case& c : cases) EXPECT_EQ(IsCatalogColor(c.name, catalog), c.color) << c.name;
    // A missing file counts as a list without names, so the answer is false rather than an error.
    EXPECT_FALSE(IsCatalogColor("Red", dir.Path("missing.pv")));
}

TEST(IsCatalogColor, TheFileIsReadAgainAtEveryCall) {
    testing::TempDir dir;
    const std::string catalog = dir.Path("colors.pv");
    testing::WriteFile(catalog, "Red\r\n");
    // This first call has read the file without Blue; a list kept from it would make the second
    // check fail.
    EXPECT_FALSE(IsCatalogColor("Blue", catalog));
    testing::WriteFile(catalog, "Red\r\nBlue\r\n");
    EXPECT_TRUE(IsCatalogColor("Blue", catalog));
}

TEST(Catalogs, TheRayTracerChoosesTheFiles) {
    EXPECT_EQ(TextureCatalog(RayTracer::PovRay), "textures.pv");
    EXPECT_EQ(ColorCatalog(RayTracer::PovRay), "colors.pv");
    EXPECT_EQ(TextureCatalog(RayTracer::Polyray), "textures.def");
    EXPECT_EQ(ColorCatalog(RayTracer::Polyray), "colors.def");
    testing::TempDir dir;
    // The list keeps the file's order and its duplicates, so Jade comes back twice, while the
    // indent before Gold is gone.
    testing::WriteFile(dir.Path("t.pv"), "Jade\r\n  Gold\r\nJade\r\n");
    EXPECT_EQ(ReadCatalog(dir.Path("t.pv")), (std::vector<std::string>{"Jade", "Gold", "Jade"}));
    EXPECT_TRUE(ReadCatalog(dir.Path("none.pv")).empty());
}

// Puts small catalogues for both ray tracers into a temporary working directory and adds two
// objects. The tests rely on the second, the BOX, being current after the appends, so their
// changes are expected in entry 2.
class CatalogDialogs : public ::testing::Test {
  protected:
    CatalogDialogs() : cwd(dir.Dir()) {
        testing::WriteFile("textures.pv", "Jade\r\nGold_Metal\r\n");
        testing::WriteFile("colors.pv", "Red\r\nBlue\r\n");
        testing::WriteFile("textures.def", "marble\r\n");
        testing::WriteFile("colors.def", "white\r\n");
        AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        AppendRecord(t.app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    }

    // The order of these members matters: cwd is built from dir's path, so dir must come first,
    // and destruction in reverse ends cwd before the directory it refers to.
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    testing::TestApp t;
};

TEST_F(CatalogDialogs, WithoutACurrentObjectNothingHappens) {
    // Number 0 means that no object is current. Filled staying false shows that the command stops
    // before it loads the list, not merely before it shows the dialog.
    t.app.objects.CurrentObject = 0;
    TextureCMD(t.app);
    ColorsCMD(t.app);
    EXPECT_TRUE(t.platform.shownDialogs.empty());
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_FALSE(t.app.exports.TextureDialog.Filled);
}

TEST_F(CatalogDialogs, OkSetsTheCurrentObjectsEntryAndTheReadOuts) {
    t.platform.OnDialog(TextureDialogName, [&] {
        EXPECT_EQ(t.app.exports.TextureDialog.Items,
                  (std::vector<std::string>{"Jade", "Gold_Metal"}));
        // OK takes its name from Text, so the handler must set it before calling the command.
        t.app.exports.TextureDialog.Text = "Gold_Metal";
        TextureOKCMD(t.app);
    });
    TextureCMD(t.app);
    EXPECT_EQ(t.app.objects.TextureEntry(2), "Gold_Metal");
    // Object 1 is not current and must keep its empty entry.
    EXPECT_EQ(t.app.objects.TextureEntry(1), "");
    EXPECT_EQ(t.app.form.Get("ObjectText"), "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(t.app.form.Get("TextureText"), "Gold_Metal");

    // A colour replaces the texture; a typed name that is not listed is taken as it is.
    t.platform.OnDialog(ColorDialogName, [&] {
        EXPECT_EQ(t.app.exports.ColorDialog.Items, (std::vector<std::string>{"Red", "Blue"}));
        t.app.exports.ColorDialog.Text = "Mauve";
        ColorOK(t.app);
    });
    ColorsCMD(t.app);
    EXPECT_EQ(t.app.objects.TextureEntry(2), "Mauve");
    EXPECT_EQ(t.app.form.Get("TextureText"), "Mauve");
}

TEST_F(CatalogDialogs, CancelRemovesTheEntry) {
    // The entry is filled beforehand so that Cancel has something to remove: it clears the entry
    // instead of restoring the earlier name.
    t.app.objects.TextureEntries[2] = "Jade";
    t.platform.OnDialog(TextureDialogName, [&] { TextureCancelCMD(t.app); });
    TextureCMD(t.app);
    EXPECT_EQ(t.app.objects.TextureEntry(2), "");
    EXPECT_EQ(t.app.form.Get("TextureText"), "");
    t.app.objects.TextureEntries[2] = "Red";
    t.platform.OnDialog(ColorDialogName, [&] { ColorCancel(t.app); });
    ColorsCMD(t.app);
    EXPECT_EQ(t.app.objects.TextureEntry(2), "");
    EXPECT_TRUE(t.platform.visibleDialogs.empty());
}

TEST_F(CatalogDialogs, TheListIsReadAtEachOpeningAndTheLastTextKept) {
    t.platform.OnDialog(TextureDialogName, [&] {
        t.app.exports.TextureDialog.Text = "Jade";
        TextureOKCMD(t.app);
    });
    TextureCMD(t.app);
    // The file grows between two openings. The second handler does not set Text, so the "Jade" it
    // finds can only come from the first opening.
    testing::WriteFile("textures.pv", "Jade\r\nGold_Metal\r\nNew_One\r\n");
    t.platform.OnDialog(TextureDialogName, [&] {
        EXPECT_EQ(t.app.exports.TextureDialog.Items,
                  (std::vector<std::string>{"Jade", "Gold_Metal", "New_One"}));
        EXPECT_EQ(t.app.exports.TextureDialog.Text, "Jade");
        TextureOKCMD(t.app);
    });
    TextureCMD(t.app);
}

TEST_F(CatalogDialogs, PolyrayReadsTheDefFiles) {
    // The names in the .def files differ from those in the .pv files, so the lists checked at the
    // end show which files were read.
    t.app.exports.RayTracerChoice = RayTracer::Polyray;
    t.platform.OnDialog(TextureDialogName, [&] { TextureOKCMD(t.app); });
    TextureCMD(t.app);
    t.platform.OnDialog(ColorDialogName, [&] { ColorOK(t.app); });
    ColorsCMD(t.app);
    EXPECT_EQ(t.app.exports.TextureDialog.Items, std::vector<std::string>{"marble"});
    EXPECT_EQ(t.app.exports.ColorDialog.Items, std::vector<std::string>{"white"});
}

TEST_F(CatalogDialogs, AMissingCatalogueLeavesTheListEmpty) {
    // Without the file the dialog still opens, with an empty list and no message, and a typed name
    // is accepted as usual.
    std::filesystem::remove("colors.pv");
    t.platform.OnDialog(ColorDialogName, [&] {
        t.app.exports.ColorDialog.Text = "Red";
        ColorOK(t.app);
    });
    ColorsCMD(t.app);
    EXPECT_TRUE(t.app.exports.ColorDialog.Items.empty());
    EXPECT_EQ(t.app.objects.TextureEntry(2), "Red");
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(CatalogDialogs, ClosingRedrawsOnlyWithoutThePersistentImage) {
    // The redraw draws over what is there: the axes at least, and no clearing.
    t.app.form["AutoRedrawIcon"] = "AutoRedraw OFF";
    // The surface keeps counting over the whole test, so only the growth from here on tells
    // whether closing the dialog drew anything.
    const size_t before = t.surface.lines.size();
    const int clears = t.surface.clears;
    t.platform.OnDialog(TextureDialogName, [&] { TextureOKCMD(t.app); });
    TextureCMD(t.app);
    const size_t after = t.surface.lines.size();
    EXPECT_GT(after, before);
    EXPECT_EQ(t.surface.clears, clears);
    // With the icon's text at ON, closing must add no line, here by Cancel where the first half
    // used OK.
    t.app.form["AutoRedrawIcon"] = "AutoRedraw ON";
    t.platform.OnDialog(TextureDialogName, [&] { TextureCancelCMD(t.app); });
    TextureCMD(t.app);
    EXPECT_EQ(t.surface.lines.size(), after);
}

// The program's own catalogues, in a folder of their own as when installed.
class BundledCatalogs : public ::testing::Test {
  protected:
    // The working directory starts empty, and the program's folder lies in a second temporary
    // directory, so a bundled file can only be reached through the BundledCatalogs path. That
    // folder holds .pv files only.
    BundledCatalogs() : cwd(work.Dir()) {
        std::filesystem::create_directories(bundled.Path("catalogs"));
        testing::WriteFile(bundled.Path("catalogs/textures.pv"), "Gold_Metal\r\nGlass\r\n");
        testing::WriteFile(bundled.Path("catalogs/colors.pv"), "Red\r\nWhite\r\n");
        t.app.exports.BundledCatalogs = bundled.Path("catalogs");
        AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    }
    // Copies the items while the dialog is open and closes it with OK; the copy is complete once
    // TextureCMD returns.
    std::vector<std::string> OpenTextures() {
        std::vector<std::string> items;
        t.platform.OnDialog(TextureDialogName, [&] {
            items = t.app.exports.TextureDialog.Items;
            TextureOKCMD(t.app);
        });
        TextureCMD(t.app);
        return items;
    }

    testing::TempDir work, bundled;
    testing::ScopedWorkingDirectory cwd;
    testing::TestApp t;
};

TEST_F(BundledCatalogs, TheWorkingDirectoryWinsAndTheProgramsOwnFillIn) {
    const std::string own = bundled.Path("catalogs");
    // The ray tracer's own file name is tried in the working directory first, then the bundled .pv
    // file. Polyray with nothing of its own therefore gets textures.pv, although its own name
    // would be textures.def.
    const struct {
        CatalogKind kind;
        RayTracer rayTracer;
        const char* inWorkingDirectory;  // "" for none
        std::string expected;
    } cases[] = {
        {CatalogKind::Texture, RayTracer::PovRay, "", own + "/textures.pv"},
        {CatalogKind::Color, RayTracer::PovRay, "", own + "/colors.pv"},
        {CatalogKind::Texture, RayTracer::Polyray, "", own + "/textures.pv"},
        {CatalogKind::Color, RayTracer::Polyray, "", own + "/colors.pv"},
        {CatalogKind::Texture, RayTracer::PovRay, "textures.pv", "textures.pv"},
        {CatalogKind::Color, RayTracer::Polyray, "colors.def", "colors.def"},
        // A file of the other ray tracer does not count.
        {CatalogKind::Color, RayTracer::PovRay, "colors.def", own + "/colors.pv"},
    };
    for (const auto& c : cases) {
        // Clears what an earlier row wrote, so the result depends on this row's file alone.
        // Removing a file that does not exist is no error here.
        for (const char* f : {"textures.pv", "colors.pv", "textures.def", "colors.def"})
            std::filesystem::remove(f);
        if (*c.inWorkingDirectory) testing::WriteFile(c.inWorkingDirectory, "Mine\r\n");
        EXPECT_EQ(FindCatalog(c.kind, c.rayTracer, own), c.expected) << c.expected;
    }
    // Without the program's own folder the name stays, and reads as an empty list.
    EXPECT_EQ(FindCatalog(CatalogKind::Texture, RayTracer::PovRay, ""), "textures.pv");
    // A folder that lacks the file is treated like no folder: the result is the bare name, not a
    // path into that folder.
    EXPECT_EQ(FindCatalog(CatalogKind::Texture, RayTracer::PovRay, work.Path("none")),
              "textures.pv");
}

TEST_F(BundledCatalogs, TheDialogSaysUnderItsListWhichFileItListsAndSeesANewFileAtOnce) {
    const std::string notice =
        "There is no textures.pv in the working directory, so the list holds the texture "
        "names of POV-Ray 3.7's textures.inc, read from " +
        bundled.Path("catalogs/textures.pv") +
        ". A textures.pv of your own in the working directory takes its place.";
    EXPECT_EQ(OpenTextures(), (std::vector<std::string>{"Gold_Metal", "Glass"}));
    EXPECT_EQ(t.app.exports.TextureDialog.Notice, notice);
    EXPECT_TRUE(t.platform.messages.empty()) << "no box pops up";
    OpenTextures();
    EXPECT_EQ(t.app.exports.TextureDialog.Notice, notice) << "said each time it lists it";
    testing::WriteFile("textures.pv", "Mine\r\n");
    // The user's file takes over at the next opening, and the notice must be emptied then, or it
    // would still name the bundled file.
    EXPECT_EQ(OpenTextures(), std::vector<std::string>{"Mine"});
    EXPECT_EQ(t.app.exports.TextureDialog.Notice, "");

    // The colour dialog says it for its own file.
    t.platform.OnDialog(ColorDialogName, [&] {
        EXPECT_EQ(t.app.exports.ColorDialog.Items, (std::vector<std::string>{"Red", "White"}));
        ColorOK(t.app);
    });
    ColorsCMD(t.app);
    EXPECT_EQ(t.app.exports.ColorDialog.Notice,
              "There is no colors.pv in the working directory, so the list holds the colour names "
              "of POV-Ray 3.7's colors.inc, read from " +
                  bundled.Path("catalogs/colors.pv") +
                  ". A colors.pv of your own in the working directory takes its place.");
    EXPECT_TRUE(t.platform.messages.empty());
}

// No colors.pv is in the working directory, so the export has to find Red in the bundled list. A
// listed name is written as "color Red", while Gold_Metal, not a colour there, is written as a
// plain texture name.
TEST_F(BundledCatalogs, TheExportTellsColoursFromTexturesByTheSameList) {
    ObjectList list;
    // Records and texture entries are numbered from 1, so a count of 2 covers entries 1 and 2.
    list.ObjectCount = 2;
    list.Records[1] = list.Records[2] = "SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";
    list.TextureEntries[1] = "Red";
    list.TextureEntries[2] = "Gold_Metal";
    const std::string text = SceneText(SceneFormat::Pov, list, "x", "d", "t", t.app.exports);
    EXPECT_NE(text.find(" texture {color Red}"), std::string::npos) << text;
    EXPECT_NE(text.find("texture {Gold_Metal}"), std::string::npos) << text;
    EXPECT_EQ(text.find("texture {Red}"), std::string::npos) << text;
}

}  // namespace
}  // namespace vexlor
