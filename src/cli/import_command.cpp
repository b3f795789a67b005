// vexlor-cli import: a POV-Ray scene read into a new geometry file set, as File > Import >
// POV-Ray Scene... appends it to an empty scene.

#include <algorithm>
#include <iostream>

#include "cli/commands.h"
#include "core/file_write.h"
#include "core/object_list.h"
#include "export/pov37_camera.h"
#include "files/geometry_files.h"
#include "import/import_command.h"
#include "import/pov_import.h"
#include "view/projection.h"

namespace vexlor::cli {

namespace {

constexpr const char* ImportUsage = "import [--include DIR] SCENE.pov OUT.cad";

void PrintImportHelp(std::ostream& out) {
    out << "usage: vexlor-cli " << ImportUsage << "\n"
        << "\n"
           "Reads the POV-Ray scene SCENE.pov and writes its objects as the geometry file set\n"
           "OUT.cad, OUT.tex and OUT.wrl (a world window that frames the scene), with the\n"
           "triangle and patch files of its meshes and patches beside them (OUT_1.raw, ...).\n"
           "The report goes to standard output: what was imported, then each item left out\n"
           "with its file, line and reason.\n"
           "\n"
           "  --include DIR          POV-Ray's standard include files (default\n"
           "                         /usr/share/povray-3.7/include)\n"
           "  --help                 show this text\n"
           "\n"
           "Exit status: 0 imported, 1 nothing imported (the reason is reported), 2 bad\n"
           "arguments.\n";
}

// Returns the status 2 itself, so a caller can report and leave in one return statement. Both
// lines go to standard error, which keeps standard output for the report.
int BadArguments(const std::string& why) {
    std::cerr << "vexlor-cli import: " << why << "\n";
    std::cerr << "usage: vexlor-cli " << ImportUsage << "\n";
    return 2;
}

int RunImport(const std::vector<std::string>& args) {
    PovImportOptions options;
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            PrintImportHelp(std::cout);
            return 0;
        } else if (a == "--include") {
            if (i + 1 >= args.size()) return BadArguments("--include needs a folder");
            // Taking the value with ++i steps over it, so the loop does not see the folder as a
            // file name. The value is not examined: after --include even a word that starts with a
            // dash is the folder.
            options.includeDir = args[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" has size 1, so it does not reach this branch; it counts as a file name,
            // as does an empty argument.
            return BadArguments("unknown option \"" + a + "\"");
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2) return BadArguments("give the scene file and the output file");
    if (files[1].empty()) return BadArguments("the output file name is empty");
    const std::string base = BaseName(files[1]);
    options.dataBase = base;
    const PovImport import = ImportPovScene(files[0], options);
    // Printed before import.ok is tested, so a failed import still gives its reason on standard
    // output.
    std::cout << PovImportReportText(import);
    if (!import.ok) return 1;

    ObjectList list;
    // Slots are filled from 1: the count is raised before it serves as the index, so record 0
    // lands in slot 1 and record 2 in slot 3. The entries are read with the record's index and
    // must run parallel to the records. Full() is tested before each store and ends the copy
    // early.
    for (size_t i = 0; i < import.records.size() && !list.Full(); ++i) {
        ++list.ObjectCount;
        list.Records[static_cast<size_t>(list.ObjectCount)] = import.records[i];
        list.TextureEntries[static_cast<size_t>(list.ObjectCount)] = import.entries[i];
    }
    list.CurrentObject = list.ObjectCount;
    // The data files go out first, so a failure here returns before OUT.cad, OUT.tex or OUT.wrl is
    // written.
    if (!import.dataFiles.empty()) {
        const WriteOutcome written = WriteFilesTogether(import.dataFiles);
        if (!written) {
            std::cerr << WriteFailureText(written) << "\n";
            return 1;
        }
    }
    ViewState view;
    const float reach = ImportFrame(list);
    // The window is a square centred on the origin: a reach of 12 spans -12 to 12 on both axes.
    SetWindow(view, -reach, -reach, reach, reach);
    const WriteOutcome written = WriteFilesTogether({{base + ".cad", GeometryFileText(list)},
                                                     {base + ".tex", TextureFileText(list)},
                                                     {base + ".wrl", WindowFileText(view)}});
    if (!written) {
        std::cerr << WriteFailureText(written) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

Command ImportCommand() { return {"import", ImportUsage, RunImport}; }

}  // namespace vexlor::cli
