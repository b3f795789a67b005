/*
 * Stores texts as lists of shared pieces, so versions that differ in a few lines share the rest.
 * Store cuts the bytes at line ends and Intern returns an existing equal piece or adds a new one.
 * The store holds only weak references; a piece lives as long as some content or caller still
 * holds it.
 */
#include "undo/content_store.h"

#include <functional>
#include <string_view>

namespace vexlor {

namespace {

// A piece ends after a line whose hash has these low bits clear, so the cuts depend on the
// lines themselves: an edit moves only the cuts next to it. Pieces average 64 lines.
constexpr size_t CutMask = 63;
// Tested only at line ends, so a piece can run over by part of its last line, and a single longer
// line stays whole.
constexpr size_t MaxPieceBytes = 16384;

}  // namespace

std::string StoredContent::Text() const {
    size_t size = 0;
    for (const ContentPiece& p : pieces) size += p->size();
    std::string text;
    text.reserve(size);
    for (const ContentPiece& p : pieces) text += *p;
    return text;
}

StoredContent ContentStore::Store(const std::string& bytes) {
    StoredContent content;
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
    // Keeps the lines after the last cut, and a last line without a newline. Empty input gives no
    // pieces.
    if (start < bytes.size()) content.pieces.push_back(Intern(bytes.substr(start)));
    return content;
}

ContentPiece ContentStore::Intern(std::string piece) {
    // Has to come before the bucket is looked up, since pruning may erase that bucket.
    if (++sinceLastPrune_ >= 4096) Prune();
    auto& bucket = pieces_[std::hash<std::string>()(piece)];
    // Different texts can share a hash, so the text itself is compared.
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
