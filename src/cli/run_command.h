#pragma once

#include "cli/commands.h"

namespace vexlor::cli {

// `vexlor-cli run`: replays a script of commands, answers and pointer events headless.
Command RunCommand();

}  // namespace vexlor::cli
