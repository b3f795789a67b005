#pragma once
// The one reader of the item rules and the one writer of text lines, shared by every file the
// program reads or writes.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/file_write.h"

namespace vexlor {

bool FileExists(const std::string& path);
// True when both names reach one file (links and "./" included), or are the same text.
bool SameFile(const std::string& a, const std::string& b);

// What tells one version of a file from another: which file it is, its size, and the times of
// its last change of content and of any change at all, in nanoseconds.
struct FileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = 0, modified = 0, changed = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the regular file at path; nothing when there is none.
std::optional<FileStamp> StampOf(const std::string& path);

// The whole content of a regular file, read in one piece; nothing when it cannot be read. The
// stamp, when asked for, is the one of the content read.
std::optional<std::string> ReadWholeFile(const std::string& path, FileStamp* stamp = nullptr);

// Reads items: blanks are skipped, a quoted text runs to the next double quote, an unquoted text
// to the next comma or line end, a number to the next blank, comma or line end.
class ItemReader {
  public:
    explicit ItemReader(std::string content) : content_(std::move(content)) {}
    static std::optional<ItemReader> Open(const std::string& path);

    // True when only blanks and line ends remain.
    bool AtEnd() const;
    std::string ReadText();
    // Skips blanks and line ends first; a comma right after the number is consumed with it.
    double ReadNumber();
    // AtEnd and ReadNumber in one step: false at the end, else the next number in value.
    bool NextNumber(double& value);

  private:
    void SkipLineEnd();
    std::string content_;
    size_t pos_ = 0;
};

// Collects lines ending in CR LF in one buffer; Save puts them on disk in one piece.
class LineWriter {
  public:
    void WriteLine(std::string_view text) {
        content_ += text;
        EndLine();
    }
    void WriteQuoted(std::string_view text) {
        content_ += '"';
        content_ += text;
        content_ += '"';
        EndLine();
    }
    // For writers that append the pieces of a line straight into the buffer (numbers through
    // the Append forms of the number texts), then end it.
    std::string& Buffer() { return content_; }
    void EndLine() { content_ += "\r\n"; }
    const std::string& Content() const { return content_; }
    // The whole text, leaving the writer empty.
    std::string TakeContent() { return std::move(content_); }
    WriteOutcome Save(const std::string& path) const { return WriteFileAtomically(path, content_); }

  private:
    std::string content_;
};

}  // namespace vexlor
