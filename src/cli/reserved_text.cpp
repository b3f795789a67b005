/*
 * Backs a growing text with one large private memory mapping, or with a doubling string where the
 * mapping is refused; reserved_ tells the two apart.
 */
#include "cli/reserved_text.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace vexlor::cli {

namespace {
// Address space only: pages are backed when first written.
constexpr size_t Reservation = size_t{1} << 36;
}  // namespace

ReservedText::ReservedText() {
    void* p = ::mmap(nullptr, Reservation, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p != MAP_FAILED) {
        data_ = static_cast<char*>(p);
        capacity_ = reserved_ = Reservation;
    }
}

ReservedText::~ReservedText() {
    if (reserved_) ::munmap(data_, reserved_);
}

void ReservedText::Grow(size_t more) {
    // A mapping is never enlarged or moved, so a text that would pass 2^36 bytes (64 GiB) ends
    // here.
    if (reserved_) throw std::bad_alloc();
    fallback_.resize(size_);
    // The first character asks for 0 + 1 + 4096 = 4097 bytes; later the doubling takes over, which
    // keeps the copying rare.
    fallback_.reserve(std::max(2 * fallback_.capacity(), size_ + more + 4096));
    fallback_.resize(fallback_.capacity());
    data_ = fallback_.data();
    capacity_ = fallback_.size();
}

}  // namespace vexlor::cli
