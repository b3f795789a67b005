#include "core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "core/number_text.h"
#include "core/platform.h"

namespace vexlor {

bool FileExists(const std::string& path) {
    std::error_code ec;
    // With an error code the test returns false instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Equal names match even when no such file exists; otherwise a failed lookup counts as
    // different.
    return a == b || std::filesystem::equivalent(a, b, ec);
}

namespace {

long long Nanoseconds(const struct timespec& t) {
    // 2 s and 5 ns give 2000000005.
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

FileStamp StampFrom(const struct stat& st) {
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<long long>(st.st_size), Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return StampFrom(st);
}

namespace {
// How much of a large file is read at a time.
constexpr size_t ReadPart = size_t{8} << 20;
}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, FileStamp* stamp) {
    if (!FileExists(path)) return std::nullopt;
    // Not blocking: a name that has become a pipe since the test must not hang the program.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Read to the size the file has, a large file in parts so that the window can answer in
    // between; a file that grows meanwhile is read to its end.
    const size_t size = static_cast<size_t>(st.st_size);
    std::string content;
    content.reserve(size);
    size_t filled = 0;
    const auto readInto = [&](char* into, size_t room) {
        ssize_t got = 0;
        do got = ::read(file.fd, into, room);
        while (got < 0 && errno == EINTR);
        return got;
    };
    while (filled < size) {
        content.resize(filled + std::min(size - filled, ReadPart));
        const ssize_t got = readInto(content.data() + filled, content.size() - filled);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<size_t>(got);
        if (filled < size) KeepAnswering();
    }
    content.resize(filled);
    if (filled == size) {
        char more[4096];
        for (ssize_t got; (got = readInto(more, sizeof more)) != 0;) {
            if (got < 0) return std::nullopt;
            content.append(more, static_cast<size_t>(got));
            filled = content.size();
        }
    }
    content.resize(filled);
    if (stamp) *stamp = StampFrom(st);
    return content;
}

std::optional<ItemReader> ItemReader::Open(const std::string& path) {
    auto content = ReadWholeFile(path);
    if (!content) return std::nullopt;
    return ItemReader(std::move(*content));
}

namespace {
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

// Looks ahead without moving pos_; a remaining comma still counts as content.
bool ItemReader::AtEnd() const {
    for (size_t i = pos_; i < content_.size(); ++i)
        if (!IsBlank(content_[i]) && !IsLineEnd(content_[i])) return false;
    return true;
}

// Takes CR LF, a lone CR or a lone LF as one line end, so an empty line after it survives.
void ItemReader::SkipLineEnd() {
    if (pos_ < content_.size() && content_[pos_] == '\r') ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
}

// Line ends are not skipped first, so an empty line yields an empty text. From "a,b" x, 5 it
// returns a,b and stops just after the second comma.
std::string ItemReader::ReadText() {
    const size_t n = content_.size();
    while (pos_ < n && IsBlank(content_[pos_])) ++pos_;
    std::string value;
    if (pos_ < n && content_[pos_] == '"') {
        size_t close = content_.find('"', pos_ + 1);
        // An unclosed quote takes the rest of the file, line ends included.
        if (close == std::string::npos) close = n;
        value = content_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = std::min(close + 1, n);
        // The rest of the line up to a comma or the line end is skipped.
        while (pos_ < n && content_[pos_] != ',' && !IsLineEnd(content_[pos_])) ++pos_;
    } else {
        size_t start = pos_;
        while (pos_ < n && content_[pos_] != ',' && !IsLineEnd(content_[pos_])) ++pos_;
        value = content_.substr(start, pos_ - start);
        while (!value.empty() && IsBlank(value.back())) value.pop_back();
    }
    if (pos_ < n && content_[pos_] == ',')
        ++pos_;
    else
        SkipLineEnd();
    return value;
}

// Returns 0 at the end too; NextNumber tells the two apart.
double ItemReader::ReadNumber() {
    double value = 0;
    NextNumber(value);
    return value;
}

// A line end after the number stays unread, so a ReadText that follows returns the empty rest of
// that line.
bool ItemReader::NextNumber(double& value) {
    const char* const data = content_.data();
    const size_t n = content_.size();
    size_t p = pos_;
    while (p < n && (IsBlank(data[p]) || IsLineEnd(data[p]))) ++p;
    if (p == n) {
        pos_ = p;
        value = 0;
        return false;
    }
    // Parsed where it lies in the file's text; the number ends at a blank, comma or line end,
    // so what follows its longest leading number is passed over.
    p = static_cast<size_t>(ParseNumber(data + p, data + n, value) - data);
    while (p < n && !IsBlank(data[p]) && data[p] != ',' && !IsLineEnd(data[p])) ++p;
    if (p < n && data[p] == ',') ++p;
    pos_ = p;
    return true;
}

}  // namespace vexlor
