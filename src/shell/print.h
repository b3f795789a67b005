#pragma once

namespace vexlor {

struct App;

// Prints the main window with the whole scene in the persistent image, then restores the
// auto-redraw setting.
void PrintCMD(App& app);

}  // namespace vexlor
