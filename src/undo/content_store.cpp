/*
 * Turns a text into shared, immutable storage and back. Store sends a large text to Spill, which
 * writes it to a file of its own, and cuts any other into pieces that Intern looks up by content,
 * so equal pieces are one object. The store keeps weak pointers to the pieces: the StoredContent
 * values own them, and Prune clears out the entries whose pieces are gone.
 */
#include "undo/content_store.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string_view>

#include "core/text_file.h"

namespace vexlor {

namespace {

// A piece ends after a line whose hash has these low bits clear, so the cuts depend on the
// lines themselves: an edit moves only the cuts next to it. Pieces average 64 lines.
constexpr size_t CutMask = 63;
// Tested at line ends, so it is no hard limit: a single line of 20000 bytes still becomes one
// piece of 20000 bytes.
constexpr size_t MaxPieceBytes = 16384;

}  // namespace

// Runs when the last holder lets go. If the store went first, its folder and this file are already
// gone, and the failed unlink is ignored.
SpilledBytes::~SpilledBytes() { ::unlink(path.c_str()); }

std::optional<std::string> StoredContent::Bytes() const {
    // The size is compared as well, so a file that was cut short counts as lost instead of giving
    // back part of the text.
    if (spilled) {
        auto bytes = ReadWholeFile(spilled->path);
        if (!bytes || bytes->size() != spilled->size) return std::nullopt;
        return bytes;
    }
    size_t size = 0;
    for (const ContentPiece& p : pieces) size += p->size();
    std::string text;
    text.reserve(size);
    for (const ContentPiece& p : pieces) text += *p;
    return text;
}

ContentStore::~ContentStore() {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

std::shared_ptr<const SpilledBytes> ContentStore::Spill(const std::string& bytes) {
    if (folder_.empty()) {
        std::error_code ec;
        const std::filesystem::path parent = cacheParent_.empty()
                                                 ? std::filesystem::temp_directory_path(ec)
                                                 : std::filesystem::path(cacheParent_);
        // mkdtemp makes the folder for this user alone (0700).
        std::string pattern = (parent / "vexlor-undo-XXXXXX").string();
        if (ec || !::mkdtemp(pattern.data())) return nullptr;
        // Set once mkdtemp has succeeded and filled in the X's, so after a failure the next large
        // text tries again to make the folder.
        folder_ = pattern;
    }
    // The count rises even when the write fails, so no name is used twice and O_EXCL does not meet
    // a file of this store.
    const std::string path = folder_ + "/" + std::to_string(++spilledCount_);
    // Written plainly, not through the file writer: the undo history listens to that one, and
    // this private file is no file of the user's.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return nullptr;
    size_t done = 0;
    // write may take fewer bytes than offered or be interrupted, so it goes on from done until all
    // are written or a real error stops it.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // close stands first in the test so that the descriptor is released after a short write too;
    // its own result counts because a write error may be reported that late.
    if (::close(fd) != 0 || done != bytes.size()) {
        ::unlink(path.c_str());
        return nullptr;
    }
    return std::make_shared<const SpilledBytes>(path, bytes.size());
}

StoredContent ContentStore::Store(const std::string& bytes) {
    StoredContent content;
    lastSpillFailed_ = false;
    if (bytes.size() >= spillBytes_) {
        if ((content.spilled = Spill(bytes))) return content;
        // Not fatal: the text goes on to be cut into pieces like a small one.
        lastSpillFailed_ = true;
    }
    const std::hash<std::string_view> hash;
    size_t start = 0;
    size_t lineStart = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n') continue;
        const std::string_view line(bytes.data() + lineStart, i + 1 - lineStart);
        lineStart = i + 1;
        if ((hash(line) & CutMask) == 0 || lineStart - start >= MaxPieceBytes) {
            content.pieces.push_back(Intern(bytes.substr(start, lineStart - start)));
            start = lineStart;
        }
    }
    // A last line without a newline ends up here. Joined in order the pieces give the exact input;
    // an empty input gives no pieces and reads back as an empty text.
    if (start < bytes.size()) content.pieces.push_back(Intern(bytes.substr(start)));
    return content;
}

ContentPiece ContentStore::Intern(std::string piece) {
    // Has to come before the bucket is looked up, because Prune may erase buckets and would leave
    // the reference dangling.
    if (++sinceLastPrune_ >= 4096) Prune();
    auto& bucket = pieces_[std::hash<std::string>()(piece)];
    // Different texts can share a hash, so the content itself decides.
    for (const auto& weak : bucket)
        if (ContentPiece known = weak.lock(); known && *known == piece) return known;
    auto stored = std::make_shared<const std::string>(std::move(piece));
    bucket.push_back(stored);
    return stored;
}

void ContentStore::Prune() {
    sinceLastPrune_ = 0;
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        auto& bucket = it->second;
        std::erase_if(bucket, [](const auto& weak) { return weak.expired(); });
        it = bucket.empty() ? pieces_.erase(it) : std::next(it);
    }
}

size_t ContentStore::LivePieces() const {
    size_t live = 0;
    for (const auto& [hash, bucket] : pieces_)
        for (const auto& weak : bucket) live += weak.expired() ? 0 : 1;
    return live;
}

}  // namespace vexlor
