#pragma once
// The one reader of the item rules and the one writer of text lines, shared by every file the
// program reads or writes.

#include <optional>
#include <string>
#include <utility>

#include "core/file_write.h"

namespace vexlor {

bool FileExists(const std::string& path);
// True when both names reach one file (links and "./" included), or are the same text.
bool SameFile(const std::string& a, const std::string& b);
std::optional<std::string> ReadWholeFile(const std::string& path);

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

  private:
    void SkipLineEnd();
    std::string content_;
    size_t pos_ = 0;
};

// Collects lines ending in CR LF; Save puts them on disk in one piece.
class LineWriter {
  public:
    void WriteLine(const std::string& text) { content_ += text + "\r\n"; }
    void WriteQuoted(const std::string& text) { WriteLine("\"" + text + "\""); }
    const std::string& Content() const { return content_; }
    WriteOutcome Save(const std::string& path) const { return WriteFileAtomically(path, content_); }

  private:
    std::string content_;
};

}  // namespace vexlor
