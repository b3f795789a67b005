#pragma once
// The subcommands of vexlor-cli. Each lives in its own file and adds itself to the list below.

#include <functional>
#include <string>
#include <vector>

#include "export/catalogs.h"

namespace vexlor::cli {

struct Command {
    std::string name;
    std::string usage;
    // Exit status: 0 done, 1 failed, 2 bad arguments.
    std::function<int(const std::vector<std::string>& args)> run;
};

const std::vector<Command>& Commands();

// The value of --raytracer: "pov" or "polyray"; false for anything else.
bool ParseRayTracer(const std::string& name, RayTracer& rayTracer);

// The entries, one per subcommand file.
Command ExportCommand();
Command RenderCommand();
Command ImportCommand();

}  // namespace vexlor::cli
