#pragma once
// File contents as the undo history keeps them: cut into pieces at line ends, each piece held
// once however many steps and files contain it. A rewrite that keeps most lines (a moved
// control point, a regenerated file with the same parameters) costs only its changed pieces.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vexlor {

using ContentPiece = std::shared_ptr<const std::string>;

struct StoredContent {
    std::vector<ContentPiece> pieces;
    std::string Text() const;
};

// A file as it was: its content, or nothing when it did not exist.
using StoredFile = std::optional<StoredContent>;

class ContentStore {
  public:
    StoredContent Store(const std::string& bytes);
    // Pieces the store still knows about (held by some step).
    size_t LivePieces() const;

  private:
    ContentPiece Intern(std::string piece);
    void Prune();
    std::unordered_map<size_t, std::vector<std::weak_ptr<const std::string>>> pieces_;
    size_t sinceLastPrune_ = 0;
};

}  // namespace vexlor
