#pragma once
// Where the program finds the files installed with it.

#include <string>

namespace vexlor {

// The folder of the program's own catalogues for a program in programDir: share/vexlor/catalogs
// beside bin/ when installed, or under the build folder when run from it. Empty when neither
// exists.
std::string BundledCatalogDir(const std::string& programDir);

// The folder of the running executable; empty when the system does not say.
std::string RunningProgramDir();

}  // namespace vexlor
