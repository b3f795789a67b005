#include <gtest/gtest.h>

#include "commands/command_registry.h"
#include "curves/bspline_commands.h"
#include "curves/path_commands.h"
#include "curves/save_path.h"

namespace vexlor {
namespace {

// The Path menu's items run their own commands, by the same names the window and the scripted
// sessions use; none of them is the placeholder of a command still to come.
TEST(PathCommands, EachControlNameRunsItsCommand) {
    const std::pair<const char*, CommandHandler> rows[] = {
        {"LoadPathCMD", LoadPathCMD},
        {"SavePathCMD", SavePathCMD},
        {"FreehandCMD", FreehandCMD},
        {"LinearCMD", LinearCMD},
        {"CircularCMD", CircularCMD},
        {"ParabolicCMD", ParabolicCMD},
        {"HelixCMD", HelixCMD},
        {"BSplineCMD", BSplineCMD},
        {"BSplineDataFileCMD", BSplineDataFileCMD},
    };
    for (const auto& [name, handler] : rows) EXPECT_EQ(FindCommand(name), handler) << name;
}

}  // namespace
}  // namespace vexlor
