/*
 * Gives the fuzz targets one private directory per process, small files to put in it, and the
 * input cut into lines and objects. EnterSandbox must run first: it sets the shared path that
 * writing, clearing and removal build on, and until then that path is empty. Require turns a
 * broken property into an abort.
 */
#include "fuzz_support.h"

#include <sched.h>
#include <sys/mount.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/data_files.h"

namespace vexlor::fuzz {

namespace {

std::filesystem::path& Sandbox() {
    static std::filesystem::path sandbox;
    return sandbox;
}

// Steps out of the directory first, then unmounts, then deletes, as a mount point in use cannot be
// removed. The error codes keep a filesystem failure from throwing while the process exits.
void RemoveSandbox() {
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    if (Sandbox().empty()) return;
    ::umount2(Sandbox().c_str(), MNT_DETACH);
    std::filesystem::remove_all(Sandbox(), ec);
}

}  // namespace

std::string EnterSandbox() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlor-fuzz-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real path from here on.
    if (!::mkdtemp(pattern.data())) {
        std::perror("vexlor fuzz: mkdtemp");
        std::abort();
    }
    Sandbox() = pattern;
    // Where the process may have mounts of its own, the sandbox is a small tmpfs that no one
    // else sees: the writes of saves and exports then cost no disk time. Elsewhere it stays a
    // plain directory.
    if (::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
        ::mount("tmpfs", pattern.c_str(), "tmpfs", 0, "size=256m");
    // Entered only after the mount: a working directory taken earlier would stay on the plain
    // directory beneath the tmpfs.
    std::filesystem::current_path(Sandbox());
    // The static path was constructed before this registration, so it is destroyed only after
    // RemoveSandbox has used it.
    std::atexit(RemoveSandbox);
    return pattern;
}

void ClearSandbox() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Sandbox(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

void WriteSandboxFile(const std::string& name, const std::string& content) {
    std::ofstream out(Sandbox() / name, std::ios::binary | std::ios::trunc);
    out << content;
}

void RemoveSandboxFile(const std::string& name) {
    std::error_code ec;
    std::filesystem::remove(Sandbox() / name, ec);
}

void WriteEveryKindDataFiles() {
    std::vector<Vec3> patch;
    // Two patches of 16 points with the same values: k = 21 gives x 1, y 5 % 4 = 1 and z 1, as k =
    // 5 does.
    for (int k = 0; k < 32; ++k)
        patch.push_back(
            {static_cast<float>(k % 4), static_cast<float>(k / 4 % 4), k % 4 == 1 ? 1.0f : 0.0f});
    WriteSandboxFile("patch.bez", PointFileText(patch, PointLayout::BlankSeparated));
    WriteSandboxFile("mesh.tri", TriangleFileText({{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}},
                                                   {Vec3{1, 0, 0}, Vec3{1, 1, 0}, Vec3{0, 1, .5f}}},
                                                  TriangleNumbers::Exp));
    WriteSandboxFile("poly.tri",
                     TriangleFileText({{Vec3{-1, -1, 0}, Vec3{1, -1, 0}, Vec3{0, 1, 0}}},
                                      TriangleNumbers::Print));
    WriteSandboxFile("path.dat", PointFileText({{0, 0, 0}, {1, 2, 3}}, PointLayout::Zone));
    WriteSandboxFile("colors.pv", "Red\r\n   Blue\r\nWhite\r\n");
    WriteSandboxFile("textures.pv", "Jade\r\nGold_Metal\r\n");
    WriteSandboxFile("colors.def", "white\r\n");
}

bool NamesOnlyTheSandbox(const std::string& text) { return text.find('/') == std::string::npos; }

std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    // The rest after the last separator is a part too, even when empty, so empty text gives one
    // empty part.
    parts.push_back(text.substr(start));
    return parts;
}

ObjectList ObjectsOfLines(const std::string& text) {
    ObjectList objects;
    for (const std::string& line : Split(text, '\n')) {
        if (objects.Full()) break;
        const size_t bar = line.find('|');
        ++objects.ObjectCount;
        const auto i = static_cast<size_t>(objects.ObjectCount);
        // Only the first bar divides: "A|B|C" gives the record "A" and the entry "B|C". Without a
        // bar, npos makes substr take the whole line.
        objects.Records[i] = line.substr(0, bar);
        objects.TextureEntries[i] = bar == std::string::npos ? "" : line.substr(bar + 1);
    }
    return objects;
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "vexlor fuzz: %s\n", what);
    std::abort();
}

}  // namespace vexlor::fuzz
