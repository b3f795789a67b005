/*
 * Splits PATH at its colons, answers true at the first folder that holds a regular file named
 * povray, and treats an unset PATH as empty.
 */
#include "support/have_povray.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace vexlor::testing {

bool HavePovRay() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // With the error code, a missing or unreadable folder counts as a miss instead of
        // throwing.
        std::error_code ec;
        if (!dir.empty() &&
            std::filesystem::is_regular_file(std::filesystem::path(dir) / "povray", ec))
            return true;
    }
    return false;
}

}  // namespace vexlor::testing
