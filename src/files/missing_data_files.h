#pragma once
// The data files a scene names that cannot be found, neither as named nor beside the scene.

#include <string>
#include <vector>

#include "core/object_list.h"

namespace vexlor {

struct App;

// The names of field 2 of the point, triangle, patch and height-field records, each once, in
// the order of the records, whose files are found nowhere.
std::vector<std::string> MissingDataFiles(const ObjectList& objects);

// "These data files were not found: vase.tri, wave.bez"
std::string MissingDataFilesMessage(const std::vector<std::string>& names);
inline constexpr const char* MissingDataFilesTitle = "Data Files Not Found";

// After Open or Merge: names the missing files once; nothing when all are there.
void ReportMissingDataFiles(App& app);

// "2 data files not found" for the status bar; empty when none is missing.
std::string MissingDataFilesStatus(const ObjectList& objects);

}  // namespace vexlor
