#pragma once
// File contents as the undo history keeps them: cut into pieces at line ends, each piece held
// once however many steps and files contain it. A rewrite that keeps most lines (a moved
// control point, a regenerated file with the same parameters) costs only its changed pieces.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vexlor {

using ContentPiece = std::shared_ptr<const std::string>;

// A large version kept in a file of the store's cache folder instead of memory; the file goes
// when no step holds it any more.
struct SpilledBytes {
    std::string path;
    size_t size = 0;
    SpilledBytes(std::string p, size_t n) : path(std::move(p)), size(n) {}
    ~SpilledBytes();
    SpilledBytes(const SpilledBytes&) = delete;
    SpilledBytes& operator=(const SpilledBytes&) = delete;
};

struct StoredContent {
    std::vector<ContentPiece> pieces;
    std::shared_ptr<const SpilledBytes> spilled;
    // The bytes; nothing when a spilled file can no longer be read.
    std::optional<std::string> Bytes() const;
    // The bytes, or an empty text when they are lost.
    std::string Text() const { return Bytes().value_or(""); }
};

// A file as it was: its content, or nothing when it did not exist.
using StoredFile = std::optional<StoredContent>;

class ContentStore {
  public:
    // A version at least this large goes to a file in the cache folder.
    static constexpr size_t SpillBytes = size_t{48} << 20;

    ContentStore() = default;
    // Removes the cache folder and whatever is left in it.
    ~ContentStore();
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    StoredContent Store(const std::string& bytes);
    // Pieces the store still knows about (held by some step).
    size_t LivePieces() const;

    // The last large version could not be put in the cache folder (no room) and is held in
    // memory instead.
    bool LastSpillFailed() const { return lastSpillFailed_; }
    // The private folder of spilled versions, made at the first one; empty until then.
    const std::string& CacheFolder() const { return folder_; }

    // For the tests: the size from which versions are spilled, and where the folder is made
    // (the system's temporary folder when empty).
    void SetSpillBytes(size_t bytes) { spillBytes_ = bytes; }
    void SetCacheParent(std::string dir) { cacheParent_ = std::move(dir); }

  private:
    std::shared_ptr<const SpilledBytes> Spill(const std::string& bytes);
    ContentPiece Intern(std::string piece);
    void Prune();
    std::unordered_map<size_t, std::vector<std::weak_ptr<const std::string>>> pieces_;
    size_t sinceLastPrune_ = 0;
    size_t spillBytes_ = SpillBytes;
    std::string cacheParent_;
    std::string folder_;
    uint64_t spilledCount_ = 0;
    bool lastSpillFailed_ = false;
};

}  // namespace vexlor
