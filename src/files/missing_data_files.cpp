/*
 * Finds out which data files the scene's records refer to but the shared cache cannot locate. The
 * warning and the status text both rest on the same scan, which goes to the disk again on each
 * call, so they follow files that appear or vanish in the meantime.
 */
#include "files/missing_data_files.h"

#include <algorithm>
#include <filesystem>

#include "core/records.h"
#include "files/data_file_cache.h"
#include "state/app.h"

namespace vexlor {

namespace {

bool NamesDataFile(const std::string& code) {
    return code == "PTH" || code == "SWP" || code == "RAW" || code == "BEZ" || code == "HFL";
}

}  // namespace

std::vector<std::string> MissingDataFiles(const ObjectList& objects) {
    std::vector<std::string> missing;
    const DataFileCache& files = SharedDataFiles();
    for (int i = 1; i <= objects.ObjectCount; ++i) {
        const Fields f = SplitRecord(objects.Record(i));
        const std::string& name = Field(f, 2);
        if (!NamesDataFile(Field(f, 1)) || name.empty()) continue;
        // Ten records sharing one missing file yield one name; the linear search keeps the order
        // of first use.
        if (std::find(missing.begin(), missing.end(), name) != missing.end()) continue;
        std::error_code ec;
        // A folder of that name, or a path that cannot be examined, counts as missing too, and no
        // exception is thrown.
        if (!std::filesystem::is_regular_file(files.Find(name), ec)) missing.push_back(name);
    }
    return missing;
}

std::string MissingDataFilesMessage(const std::vector<std::string>& names) {
    std::string text = "These data files were not found: ";
    for (size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
    return text;
}

void ReportMissingDataFiles(App& app) {
    const std::vector<std::string> missing = MissingDataFiles(app.objects);
    if (!missing.empty())
        Warn(app.platform, MissingDataFilesMessage(missing), MissingDataFilesTitle);
}

std::string MissingDataFilesStatus(const ObjectList& objects) {
    const size_t count = MissingDataFiles(objects).size();
    if (count == 0) return {};
    return std::to_string(count) + (count == 1 ? " data file not found" : " data files not found");
}

}  // namespace vexlor
