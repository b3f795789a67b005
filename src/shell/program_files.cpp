/*
 * Locates installed files relative to the executable, reading its path from the /proc link that
 * Linux provides.
 */
#include "shell/program_files.h"

#include <filesystem>

namespace vexlor {

std::string BundledCatalogDir(const std::string& programDir) {
    if (programDir.empty()) return {};
    const std::filesystem::path dir(programDir);
    const std::filesystem::path data = std::filesystem::path("share") / "vexlor" / "catalogs";
    // For /opt/v/bin this tries /opt/v/share/vexlor/catalogs first, then
    // /opt/v/bin/share/vexlor/catalogs.
    for (const std::filesystem::path& candidate : {dir.parent_path() / data, dir / data}) {
        std::error_code ec;
        // The error_code form gives false for an unreadable path instead of throwing.
        if (std::filesystem::is_directory(candidate, ec))
            return std::filesystem::weakly_canonical(candidate, ec).string();
    }
    return {};
}

std::string RunningProgramDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

}  // namespace vexlor
