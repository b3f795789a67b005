#pragma once
// Imports scene text written to a temporary folder, and shows the result as one text.

#include <string>

#include "import/pov_import.h"
#include "support/test_app.h"

namespace vexlor::testing {

struct Imported {
    PovImport result;
    // One line per record: the record, then " | " and the entry when there is one.
    std::string records;
    std::string report;
};

inline Imported ImportText(const TempDir& dir, const std::string& scene,
                           PovImportOptions options = {}) {
    const std::string path = dir.Path("scene.pov");
    WriteFile(path, scene);
    if (options.dataBase == "imported") options.dataBase = dir.Path("out");
    Imported i;
    i.result = ImportPovScene(path, options);
    for (size_t k = 0; k < i.result.records.size(); ++k)
        i.records += i.result.records[k] +
                     (i.result.entries[k].empty() ? "" : " | " + i.result.entries[k]) + "\n";
    i.report = PovImportReportText(i.result);
    return i;
}

inline bool HaveIncludes() {
    return std::filesystem::exists(std::string(PovIncludeDir) + "/colors.inc");
}

}  // namespace vexlor::testing
