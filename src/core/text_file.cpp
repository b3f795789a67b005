#include "core/text_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/number_text.h"

namespace vexlor {

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return a == b || std::filesystem::equivalent(a, b, ec);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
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

bool ItemReader::AtEnd() const {
    for (size_t i = pos_; i < content_.size(); ++i)
        if (!IsBlank(content_[i]) && !IsLineEnd(content_[i])) return false;
    return true;
}

void ItemReader::SkipLineEnd() {
    if (pos_ < content_.size() && content_[pos_] == '\r') ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
}

std::string ItemReader::ReadText() {
    const size_t n = content_.size();
    while (pos_ < n && IsBlank(content_[pos_])) ++pos_;
    std::string value;
    if (pos_ < n && content_[pos_] == '"') {
        size_t close = content_.find('"', pos_ + 1);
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

double ItemReader::ReadNumber() {
    const size_t n = content_.size();
    while (pos_ < n && (IsBlank(content_[pos_]) || IsLineEnd(content_[pos_]))) ++pos_;
    size_t start = pos_;
    while (pos_ < n && !IsBlank(content_[pos_]) && content_[pos_] != ',' &&
           !IsLineEnd(content_[pos_]))
        ++pos_;
    std::string text = content_.substr(start, pos_ - start);
    if (pos_ < n && content_[pos_] == ',') ++pos_;
    return NumberValue(text);
}

}  // namespace vexlor
