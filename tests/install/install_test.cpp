// `cmake --install` into a temporary prefix: the programs, the desktop entry, the icon, the
// catalogues and the example scenes land where a Linux desktop looks for them, and the installed
// programs find their own files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/records.h"
#include "core/text_file.h"
#include "support/run_cli.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

namespace fs = std::filesystem;

// The install runs once for the whole suite and its tests share the resulting prefix. They must
// only read from it, since a change made by one test would be seen by the next.
class Installed : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        prefix_ = new testing::TempDir;
        // The install step copies what is already built, so the build directory must hold finished
        // programs before this suite runs.
        const testing::CliRun run = testing::RunProgram(
            VEXLOR_CMAKE, {"--install", VEXLOR_BUILD_DIR, "--prefix", prefix_->Dir().string()});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
    }
    static void TearDownTestSuite() {
        delete prefix_;
        prefix_ = nullptr;
    }
    // Usable only between suite set-up and tear-down, because it dereferences prefix_, which is
    // null outside that span.
    static fs::path At(const std::string& relative) { return prefix_->Dir() / relative; }

    static testing::TempDir* prefix_;
};
testing::TempDir* Installed::prefix_ = nullptr;

TEST_F(Installed, EveryFileIsInItsPlace) {
    for (const char* program : {"bin/vexlor", "bin/vexlor-cli"}) {
        ASSERT_TRUE(fs::is_regular_file(At(program))) << program;
        // A program copied without its execute bit would still pass the regular-file check, so the
        // bit is tested on its own.
        EXPECT_NE(fs::status(At(program)).permissions() & fs::perms::owner_exec, fs::perms::none)
            << program;
    }
    for (const char* file :
         {"share/applications/vexlor.desktop", "share/icons/hicolor/scalable/apps/vexlor.svg",
          "share/vexlor/catalogs/colors.pv", "share/vexlor/catalogs/textures.pv",
          "share/vexlor/examples/tour.cad", "share/vexlor/examples/tour.tex",
          "share/vexlor/examples/tour.wrl"})
        EXPECT_TRUE(fs::is_regular_file(At(file))) << file;
    for (const char* catalog : {"colors.pv", "textures.pv"})
        EXPECT_EQ(testing::ReadFile(At(std::string("share/vexlor/catalogs/") + catalog)),
                  testing::ReadFile(std::string(VEXLOR_SOURCE_DIR) + "/data/catalogs/" + catalog));
    const std::string icon = testing::ReadFile(At("share/icons/hicolor/scalable/apps/vexlor.svg"));
    // Searching backwards from position 0 can only match at the very start, so this is a "begins
    // with" test.
    EXPECT_EQ(icon.rfind("<?xml", 0), 0u);
    EXPECT_NE(icon.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
}

TEST_F(Installed, TheDesktopEntryIsValidAndNamesTheProgramAndItsIcon) {
    const std::string validate = VEXLOR_DESKTOP_FILE_VALIDATE;
    // A missing validator fails the test instead of skipping it, so the desktop entry cannot go
    // unchecked unnoticed.
    ASSERT_FALSE(validate.empty())
        << "desktop-file-validate was not found: scripts/install-deps installs desktop-file-utils";
    const fs::path entry = At("share/applications/vexlor.desktop");
    const testing::CliRun run = testing::RunProgram(validate, {entry.string()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // The validator can print remarks and still exit with 0, so silence is required as well.
    EXPECT_EQ(run.out + run.err, "");
    const std::string text = testing::ReadFile(entry);
    // The newlines on both sides pin the whole line: "TryExec=vexlor" or "Exec=vexlor-cli" would
    // not satisfy it.
    EXPECT_NE(text.find("\nExec=vexlor\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=vexlor\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos) << text;
}

// Every data file a record of an example names is installed beside it.
TEST_F(Installed, TheExamplesComeWithTheirDataFiles) {
    int scenes = 0;
    for (const auto& item : fs::directory_iterator(At("share/vexlor/examples"))) {
        if (item.path().extension() != ".cad") continue;
        ++scenes;
        auto reader = ItemReader::Open(item.path().string());
        ASSERT_TRUE(reader);
        while (!reader->AtEnd()) {
            // Fields count from 1: the first is the record type and, for the five types below, the
            // second is a file name, resolved against the scene's own directory.
            const Fields fields = SplitRecord(reader->ReadText());
            const std::string& type = Field(fields, 1);
            if (type == "SWP" || type == "RAW" || type == "BEZ" || type == "PTH" || type == "HFL") {
                EXPECT_TRUE(fs::is_regular_file(item.path().parent_path() / Field(fields, 2)))
                    << item.path() << " names " << Field(fields, 2);
            }
        }
        // replace_extension changes the path in place, so it works on a copy of the iterator's
        // path.
        for (const char* companion : {".tex", ".wrl"})
            EXPECT_TRUE(fs::is_regular_file(fs::path(item.path()).replace_extension(companion)))
                << item.path();
    }
    // Without a lower bound an empty examples directory would pass, as the loop above would check
    // nothing.
    EXPECT_GE(scenes, 7);
}

// A new user's directory holds no catalogue: the installed program uses its own, so a colour
// chosen from its list is exported as a colour.
TEST_F(Installed, TheInstalledCompanionExportsEveryExampleWithItsOwnCatalogues) {
    testing::TempDir work;
    // The scenes are copied so that the exports land in the work directory and the shared prefix
    // stays as installed. No catalogue is copied along with them.
    for (const auto& item : fs::directory_iterator(At("share/vexlor/examples")))
        fs::copy_file(item.path(), work.Dir() / item.path().filename());
    for (const char* scene :
         {"tour", "primitives", "csg", "bezier", "mesh", "path", "heightfield"}) {
        const std::string cad = std::string(scene) + ".cad";
        const std::string pov = std::string(scene) + ".pov";
        // The scene names are relative, so the program has to run in the work directory to find
        // them and to write its output there.
        const testing::CliRun run =
            testing::RunProgram(At("bin/vexlor-cli").string(), {"export", cad, pov}, work.Dir());
        EXPECT_EQ(run.status, 0) << scene << ": " << run.err;
        EXPECT_TRUE(fs::is_regular_file(work.Dir() / pov)) << scene;
    }
    const std::string tour = testing::ReadFile(work.Path("tour.pov"));
    // The two textures take different forms: Red is written with the word color, Gold_Metal as a
    // bare name. Red would lose that form if the colour list were not found.
    EXPECT_NE(tour.find(" texture {color Red}"), std::string::npos) << tour;
    EXPECT_NE(tour.find(" texture {Gold_Metal}"), std::string::npos) << tour;
}

}  // namespace
}  // namespace vexlor
