#include "cli/commands.h"

#include "cli/draw_command.h"
#include "cli/run_command.h"

namespace vexlor::cli {

// Each subcommand's file defines its entry; the list keeps them in the order of the usage text.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        ExportCommand(),
        DrawCommand(),
        RenderCommand(),
        RunCommand(),
        ImportCommand(),
    };
    return commands;
}

bool ParseRayTracer(const std::string& name, RayTracer& rayTracer) {
    if (name == "pov")
        rayTracer = RayTracer::PovRay;
    else if (name == "polyray")
        rayTracer = RayTracer::Polyray;
    else
        return false;
    return true;
}

}  // namespace vexlor::cli
