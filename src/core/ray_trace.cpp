/*
 * Prepares a POV-Ray job confined to one working folder and the ray tracer's installed files, and
 * reads back how a render went. KeepRayTracerToFolder records the access lists and environment
 * changes in the job and writes the matching povray.conf; JobEnvironment later merges those
 * changes into the process's own environment. LastPercentage and PngComplete take progress from
 * output text and completion from the picture file.
 */
#include "core/ray_trace.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/file_write.h"

extern char** environ;

namespace vexlor {

namespace {

// Where Debian and a build from source keep POV-Ray's include files, its ini files and its
// system settings.
constexpr const char* PovRayFolders[] = {"/usr/share/povray-3.7", "/usr/local/share/povray-3.7",
                                         "/etc/povray", "/usr/local/etc/povray"};

std::string PovRayConf(const std::string& folder) {
    std::string conf =
        "[File I/O Security]\nrestricted\n[Shellout Security]\nforbidden\n"
        "[Permitted Paths]\n";
    for (const char* dir : PovRayFolders) conf += "read* = \"" + std::string(dir) + "\"\n";
    conf += "read+write* = \"" + folder + "\"\n";
    return conf;
}

}  // namespace

void KeepRayTracerToFolder(RayTraceJob& job, const std::string& folder) {
    job.access.read.assign(std::begin(PovRayFolders), std::end(PovRayFolders));
    job.access.readWrite = {folder};
    // POV-Ray keeps the picture of a large render in this file while it works.
    job.access.scratchPrefix = "/tmp/pov";
    // POV-Ray looks for the user's povray.conf under HOME, so this must name the folder that
    // confDir is built from. The empty POVINI is a removal: JobEnvironment drops an inherited one
    // and adds none.
    job.environment = {{"HOME", folder}, {"POVINI", ""}};
    std::error_code ec;
    const std::filesystem::path confDir = std::filesystem::path(folder) / ".povray" / "3.7";
    std::filesystem::create_directories(confDir, ec);
    if (!ec) WriteFileAtomically((confDir / "povray.conf").string(), PovRayConf(folder));
}

std::vector<std::string> JobEnvironment(const RayTraceJob& job) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry(*e);
        bool changed = false;
        // The "=" right after the name is part of the match, so a change to HOME leaves HOMEPAGE=x
        // alone.
        for (const auto& [name, value] : job.environment)
            changed = changed || (entry.size() > name.size() && entry.starts_with(name) &&
                                  entry[name.size()] == '=');
        if (!changed) env.emplace_back(entry);
    }
    for (const auto& [name, value] : job.environment)
        if (!value.empty()) env.push_back(name + "=" + value);
    return env;
}

// Searches from the end for digits enclosed as "(42%)" and skips malformed matches: "(42%) (x%)"
// still gives 42. Without a match the result is -1, which keeps it apart from a real 0.
int LastPercentage(const std::string& text) {
    size_t end = text.rfind("%)");
    while (end != std::string::npos) {
        size_t start = end;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) --start;
        int value = 0;
        if (start < end && start > 0 && text[start - 1] == '(' &&
            std::from_chars(text.data() + start, text.data() + end, value).ec == std::errc())
            return value;
        // At 0, end - 1 would wrap round to npos and the search would start over from the end of
        // the text, forever.
        if (end == 0) break;
        end = text.rfind("%)", end - 1);
    }
    return -1;
}

bool PngComplete(const std::string& path) {
    static const unsigned char end[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char last[12];
    // A file shorter than 12 bytes already fails the seek, so an empty or barely started picture
    // counts as incomplete.
    const bool whole = std::fseek(file, -12, SEEK_END) == 0 &&
                       std::fread(last, 1, sizeof last, file) == sizeof last &&
                       std::memcmp(last, end, sizeof end) == 0;
    std::fclose(file);
    return whole;
}

}  // namespace vexlor
