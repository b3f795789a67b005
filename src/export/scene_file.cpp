/*
 * Fetches a scene's data files from the shared cache and notes the paths that could not be read.
 */
#include "export/scene_file.h"

#include <algorithm>

#include "files/data_file_cache.h"

namespace vexlor {

namespace {

// Adds a path only once, so several records naming the same lost file give one entry; a readable
// file without groups is not noted.
template <typename Groups>
Groups OrNote(Groups groups, const std::string& path, std::vector<std::string>& unreadable) {
    // A record without a file name names nothing that could be missing.
    if (!groups && !path.empty() &&
        std::find(unreadable.begin(), unreadable.end(), path) == unreadable.end())
        unreadable.push_back(path);
    return groups;
}

}  // namespace

std::shared_ptr<const std::vector<Triangle>> SceneFile::Triangles(const std::string& path) {
    return OrNote(SharedDataFiles().Triangles(path), path, unreadable);
}

std::shared_ptr<const std::vector<Patch>> SceneFile::Patches(const std::string& path) {
    return OrNote(SharedDataFiles().Patches(path), path, unreadable);
}

}  // namespace vexlor
