#include "export/scene_file.h"

#include <algorithm>

namespace vexlor {

namespace {

template <typename Group>
std::vector<Group> OrNote(std::optional<std::vector<Group>> groups, const std::string& path,
                          std::vector<std::string>& unreadable) {
    if (groups) return std::move(*groups);
    // A record without a file name names nothing that could be missing.
    if (!path.empty() && std::find(unreadable.begin(), unreadable.end(), path) == unreadable.end())
        unreadable.push_back(path);
    return {};
}

}  // namespace

std::vector<Triangle> SceneFile::Triangles(const std::string& path) {
    return OrNote(ReadTriangleFile(path), path, unreadable);
}

std::vector<Patch> SceneFile::Patches(const std::string& path) {
    return OrNote(ReadPatchFile(path), path, unreadable);
}

}  // namespace vexlor
