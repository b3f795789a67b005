/*
 * Turns a data file's name into parsed groups that callers share, reading the content again only
 * when no entry with a matching stamp is held. The name is first resolved through the search
 * folders, and the resulting path and the kind form the key. The map owns the entries, while the
 * list orders their keys by use. Each entry holds its place in that list, so map, list and byte
 * total must change together.
 */
#include "files/data_file_cache.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace vexlor {

long long DataFileCache::WallClock() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

DataFileCache::DataFileCache(Clock now, size_t budgetBytes)
    : now_(std::move(now)), budget_(budgetBytes) {}

// Groups already handed out live on through their callers' pointers; search folders and the read
// count stay.
void DataFileCache::Clear() {
    entries_.clear();
    recent_.clear();
    held_ = 0;
}

void DataFileCache::AddSearchFolder(const std::string& folder) {
    if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end())
        folders_.push_back(folder);
}

std::string DataFileCache::Find(const std::string& name) const {
    if (name.empty() || folders_.empty()) return name;
    const std::filesystem::path named(name);
    std::error_code ec;
    if (named.is_absolute() || std::filesystem::exists(named, ec)) return name;
    for (const std::string& folder : folders_) {
        const std::filesystem::path beside = std::filesystem::path(folder) / named;
        if (std::filesystem::is_regular_file(beside, ec)) return beside.string();
    }
    return name;
}

template <typename Group>
std::shared_ptr<const std::vector<Group>> DataFileCache::Get(
    const std::string& name, Kind kind, std::vector<Group> (*parse)(std::string)) {
    // Keyed by the path found, so a name that now resolves to another file does not meet the old
    // file's entry.
    const std::string path = Find(name);
    const auto key = std::make_pair(path, kind);
    if (auto it = entries_.find(key); it != entries_.end()) {
        const auto stamp = StampOf(path);
        if (stamp && *stamp == it->second.stamp) {
            recent_.splice(recent_.begin(), recent_, it->second.recent);
            // The kind in the key guarantees that the untyped pointer really holds this Group.
            return std::static_pointer_cast<const std::vector<Group>>(it->second.groups);
        }
        held_ -= it->second.bytes;
        recent_.erase(it->second.recent);
        entries_.erase(it);
    }
    // Taken before the read: with a later time, a file changed during a slow read could pass as
    // settled. Read at 5.0 s, a file stamped 3.9 s is kept, one stamped 4.4 s is returned but
    // parsed again next time.
    const long long readAt = now_();
    FileStamp stamp;
    auto content = ReadWholeFile(path, &stamp);
    if (!content) return nullptr;
    ++reads_;
    auto groups = std::make_shared<const std::vector<Group>>(parse(std::move(*content)));
    // Any later change gives the file change times after readAt, so a settled stamp that is
    // found again means the same content. Both times are asked for: some file systems keep
    // only one of them faithfully.
    const bool settled =
        stamp.changed < readAt - SettleTime && stamp.modified < readAt - SettleTime;
    const size_t bytes = groups->size() * sizeof(Group);
    if (settled && bytes <= budget_) Keep(key, Entry{stamp, groups, bytes, {}});
    return groups;
}

// Expects a key not yet held and an entry within the budget. With a budget of 256, 200 held and
// 100 coming, the least recently used go until at most 156 remain.
void DataFileCache::Keep(const std::pair<std::string, Kind>& key, Entry entry) {
    while (!recent_.empty() && held_ + entry.bytes > budget_) {
        auto oldest = entries_.find(recent_.back());
        held_ -= oldest->second.bytes;
        entries_.erase(oldest);
        recent_.pop_back();
    }
    recent_.push_front(key);
    entry.recent = recent_.begin();
    held_ += entry.bytes;
    entries_[key] = std::move(entry);
}

std::shared_ptr<const std::vector<Triangle>> DataFileCache::Triangles(const std::string& path) {
    return Get<Triangle>(path, Kind::Triangles, TrianglesFromText);
}

std::shared_ptr<const std::vector<Vec3>> DataFileCache::Points(const std::string& path) {
    return Get<Vec3>(path, Kind::Points, PointsFromText);
}

std::shared_ptr<const std::vector<Patch>> DataFileCache::Patches(const std::string& path) {
    return Get<Patch>(path, Kind::Patches, PatchesFromText);
}

DataFileCache& SharedDataFiles() {
    static DataFileCache cache;
    return cache;
}

}  // namespace vexlor
