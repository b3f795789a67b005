#pragma once
// The data files as drawing and export read them, parsed once and shared while the file stays
// as it was. Every look-up compares the file's stamp with the one of the text that was parsed,
// so a file changed by any command or program is read again. An entry is only kept when the
// file had been left alone for a while before it was read: a change within the same tick of
// the file system's clock could otherwise leave the stamp as it was.

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "files/data_files.h"

namespace vexlor {

class DataFileCache {
  public:
    // The wall-clock time in nanoseconds, the clock of the file system's change times.
    using Clock = std::function<long long()>;
    static long long WallClock();
    // How long a file must have been left alone before its parsed form is kept.
    static constexpr long long SettleTime = 1000000000LL;

    // The budget bounds what is kept after use: about seven million triangles.
    explicit DataFileCache(Clock now = WallClock, size_t budgetBytes = size_t{256} << 20);

    // Nothing when the file cannot be read.
    std::shared_ptr<const std::vector<Triangle>> Triangles(const std::string& path);
    std::shared_ptr<const std::vector<Vec3>> Points(const std::string& path);
    std::shared_ptr<const std::vector<Patch>> Patches(const std::string& path);

    // How many times a file was read from disk.
    size_t Reads() const { return reads_; }
    void Clear();

    // Records name their data files relative to the working directory; a scene opened from
    // another folder keeps its files beside it. A relative name that is not found as it stands
    // is looked up in these folders in turn (the opened scene's, then the merged ones').
    void SetSearchFolders(std::vector<std::string> folders) { folders_ = std::move(folders); }
    void AddSearchFolder(const std::string& folder);
    const std::vector<std::string>& SearchFolders() const { return folders_; }
    // The file a record's name stands for: the name itself when it exists or is found nowhere
    // else, otherwise the first folder's file of that name.
    std::string Find(const std::string& name) const;

  private:
    enum class Kind { Points, Triangles, Patches };
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const void> groups;
        size_t bytes = 0;
        std::list<std::pair<std::string, Kind>>::iterator recent;
    };
    template <typename Group>
    std::shared_ptr<const std::vector<Group>> Get(const std::string& path, Kind kind,
                                                  std::vector<Group> (*parse)(std::string));
    void Keep(const std::pair<std::string, Kind>& key, Entry entry);

    Clock now_;
    size_t budget_;
    size_t held_ = 0;
    size_t reads_ = 0;
    std::map<std::pair<std::string, Kind>, Entry> entries_;
    std::list<std::pair<std::string, Kind>> recent_;  // most recently used first
    std::vector<std::string> folders_;
};

// The cache every drawing and every scene writer of the program reads through.
DataFileCache& SharedDataFiles();

}  // namespace vexlor
