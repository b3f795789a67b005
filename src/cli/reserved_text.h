#pragma once
// A text that only grows, in one stretch of address space reserved up front: the pages are
// taken from the system as they are written, so a document of hundreds of megabytes is never
// copied to a larger buffer on its way. Where the reservation is refused it grows as a string.

#include <cstddef>
#include <string>
#include <string_view>

namespace vexlor::cli {

class ReservedText {
  public:
    ReservedText();
    ~ReservedText();
    ReservedText(const ReservedText&) = delete;
    ReservedText& operator=(const ReservedText&) = delete;

    void Append(std::string_view text) {
        if (size_ + text.size() > capacity_) Grow(text.size());
        text.copy(data_ + size_, text.size());
        size_ += text.size();
    }
    void Append(char c) {
        if (size_ == capacity_) Grow(1);
        data_[size_++] = c;
    }
    // Room for at least n more characters, to be written at End() and then kept with Commit.
    char* Room(size_t n) {
        if (size_ + n > capacity_) Grow(n);
        return data_ + size_;
    }
    void Commit(const char* end) { size_ = static_cast<size_t>(end - data_); }

    void Resize(size_t size) { size_ = size < size_ ? size : size_; }
    size_t Size() const { return size_; }
    std::string_view View() const { return {data_, size_}; }

  private:
    void Grow(size_t more);

    char* data_ = nullptr;
    size_t size_ = 0, capacity_ = 0;
    // Set when the reservation was refused.
    std::string fallback_;
    size_t reserved_ = 0;
};

}  // namespace vexlor::cli
