#pragma once

#include "cli/commands.h"

namespace vexlor::cli {

// `vexlor-cli draw`: a picture of a scene as the window shows it, in SVG or PNG.
Command DrawCommand();

}  // namespace vexlor::cli
