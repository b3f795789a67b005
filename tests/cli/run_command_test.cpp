// vexlor-cli run as its own process: the exit statuses and what it says on standard error.

#include <gtest/gtest.h>

#include "support/run_cli.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

TEST(CliRun, ExitStatusesAndTheirMessages) {
    // Status 2 means the run could not start properly: bad arguments, an unreadable script or an
    // unknown command. Status 1 means a known script went wrong, either because a prompt found no
    // answer or because an answer was left over at the end. Both kinds name the script and the
    // line concerned.
    struct Case {
        std::string script;  // empty: no script file
        std::vector<std::string> args;
        int status;
        std::string err;  // a part of standard error
    } cases[] = {
        {"YXCMD\ndump\n", {"run", "s.vxs"}, 0, ""},
        {"GridSpaceCMD\n", {"run", "s.vxs"}, 1,
         "s.vxs: line 1: no answer for the prompt \"Enter # of rows and columns ( must be 2 or more )\""},
        {"answer 3\n", {"run", "s.vxs"}, 1, "s.vxs: not used: line 1: answer 3"},
        {"Bogus\n", {"run", "s.vxs"}, 2, "s.vxs: line 1: no command named Bogus"},
        {"", {"run", "missing.vxs"}, 2, "cannot read missing.vxs"},
        {"", {"run"}, 2, "give one script file"},
        {"", {"run", "--raytracer", "vray", "s.vxs"}, 2, "unknown ray tracer \"vray\""},
        {"", {"run", "--fast", "s.vxs"}, 2, "unknown option \"--fast\""},
    };
    for (const auto& c : cases) {
        // A new directory for each case keeps the script of one case from being found by the next.
        testing::TempDir dir;
        if (!c.script.empty()) testing::WriteFile(dir.Path("s.vxs"), c.script);
        const testing::CliRun run = testing::RunCli(c.args, dir.Dir());
        EXPECT_EQ(run.status, c.status) << c.script << run.err;
        // An empty text is found in any string, so a search would prove nothing here. A run
        // without an expected message must leave standard error completely empty.
        if (c.err.empty())
            EXPECT_EQ(run.err, "");
        else
            EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

TEST(CliRun, HelpListsEveryLineForm) {
    const testing::CliRun run = testing::RunCli({"run", "--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* form : {"answer TEXT", "button Yes|No", "button Save|Don't Save|Cancel",
                             "file PATH", "dialog NAME", "set CONTROL VALUE",
                             "press left|right X Y [shift]", "move X Y", "dump"})
        EXPECT_NE(run.out.find(form), std::string::npos) << form;
}

TEST(CliRun, ThePolyrayChoicePicksItsCatalogues) {
    testing::TempDir dir;
    // The two catalogues share no name, so a colour that can be chosen tells which one was loaded.
    testing::WriteFile(dir.Path("colors.pv"), "Red\r\n");
    testing::WriteFile(dir.Path("colors.def"), "Gold\r\n");
    // Answers and dialog steps stand before the command that uses them: four answers for
    // SphereCMD, the dialog line for ColorsCMD and the file name for POVCMD. The count has to fit,
    // since both a missing and an unused answer make the run fail.
    testing::WriteFile(dir.Path("s.vxs"),
                       "answer 1\nanswer 0\nanswer 0\nanswer 0\nSphereCMD\n"
                       "dialog ColorDialog ColorCombo=Gold ColorOK\nColorsCMD\nanswer s.pov\nPOVCMD\n");
    const testing::CliRun run = testing::RunCli({"run", "--raytracer", "polyray", "s.vxs"}, dir.Dir());
    EXPECT_EQ(run.status, 0) << run.err;
    // Gold is a colour of the Polyray catalogue only.
    EXPECT_NE(testing::ReadFile(dir.Path("s.pov")).find(" texture {color Gold}\r\n"), std::string::npos);
}

TEST(CliRun, UndoAndRedoGiveBackAFileTheScriptWrote) {
    testing::TempDir dir;
    // The scene names path.dat, and saving the path writes its result beside it as path.pth.
    testing::WriteFile(dir.Path("path.dat"), " 0 0 0\r\n 1 0 0\r\n");
    testing::WriteFile(dir.Path("scene.cad"), "\"PTH path.dat 0.0 0.0 0.0 0 0 0 1 1 1\"\r\n");
    testing::WriteFile(dir.Path("scene.tex"), "\"\"\r\n");
    // One dump follows Undo and another follows Redo, so the two states can be told apart in a
    // single output.
    testing::WriteFile(dir.Path("s.vxs"),
                       "file scene.cad\nOpenCMD\nSavePathCMD\nUndoCMD\ndump\nRedoCMD\ndump\n");
    const testing::CliRun run = testing::RunCli({"run", "s.vxs"}, dir.Dir());
    EXPECT_EQ(run.status, 0) << run.err;
    // Opening and saving the path are one step each. After Undo one step is left on either side
    // and the scene counts as unmodified; after Redo both steps are done, nothing is left to redo
    // and the scene is modified again.
    EXPECT_NE(run.out.find("UndoDepth 1\nRedoDepth 1\nModified 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("UndoDepth 2\nRedoDepth 0\nModified 1\n"), std::string::npos) << run.out;
    // The point file that Save (curves) wrote is there again after Redo.
    EXPECT_TRUE(std::filesystem::exists(dir.Path("path.pth")));
}

}  // namespace
}  // namespace vexlor
