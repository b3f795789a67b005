// The POV-Ray scene importer over any text: it either refuses the input with a report, or gives
// records that fit the list, each of a known kind with its fields, entries without quotes, and
// a data file for every mesh and patch record.

#include <set>

#include "core/records.h"
#include "fuzz_support.h"
#include "import/pov_import.h"

using namespace vexlor;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterSandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    // Include files are read beside the scene; a name with a "/" could reach out of the sandbox.
    if (!fuzz::NamesOnlyTheSandbox(text)) return 0;
    fuzz::WriteSandboxFile("s.pov", text);
    fuzz::WriteSandboxFile("part.inc", "#declare Part = union { sphere { 0, 1 } box { -1, 1 } }\n");
    PovImportOptions options;
    options.dataBase = "out";
    options.room = 60;
    options.limits.steps = 200'000;
    options.limits.loopRounds = 2'000;
    options.limits.triangles = 20'000;
    options.limits.nodes = 500;
    options.limits.depth = 60;
    const PovImport result = ImportPovScene("s.pov", options);
    fuzz::Require(!result.report.empty(), "an import without a report");
    if (!result.ok) {
        fuzz::Require(result.records.empty() && result.dataFiles.empty(),
                      "a refused import with records");
        return 0;
    }
    fuzz::Require(result.records.size() == result.entries.size(), "records and entries apart");
    fuzz::Require(result.records.size() <= 60, "more records than the room");
    std::set<std::string> files;
    for (const auto& [path, content] : result.dataFiles) files.insert(path);
    int depth = 0;
    for (size_t i = 0; i < result.records.size(); ++i) {
        const std::string& r = result.records[i];
        fuzz::Require(!HasDoubleQuote(r) && !HasDoubleQuote(result.entries[i]),
                      "a quote in a record or entry");
        const Fields f = SplitRecord(r);
        const std::string& code = Field(f, 1);
        if (IsGroupOpener(code)) {
            ++depth;
            continue;
        }
        if (code == "END" || code == "ENDF") {
            fuzz::Require(depth > 0 && (code == "ENDF") == (depth == 1),
                          "groups closed out of order");
            --depth;
            continue;
        }
        const int first = FirstTransformField(code);
        fuzz::Require(first > 0 && FieldCount(f) == first + 8,
                      "a record of no kind or with missing fields");
        for (int k = 1; k <= FieldCount(f); ++k)
            fuzz::Require(!Field(f, k).empty(), "an empty field");
        if (code == "RAW" || code == "BEZ")
            fuzz::Require(files.count(Field(f, 2)) == 1, "a record without its data file");
    }
    fuzz::Require(depth == 0, "a group left open");
    return 0;
}
