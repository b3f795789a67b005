#include "cli/commands.h"

#include "cli/draw_command.h"

namespace vexlor::cli {

// Each subcommand's file defines its entry; the list keeps them in the order of the usage text.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        DrawCommand(),
    };
    return commands;
}

}  // namespace vexlor::cli
