#include "export/export_driver.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/records.h"
#include "curves/save_path.h"
#include "export/polyray_writer.h"
#include "export/pov37_export.h"
#include "export/pov_writer.h"
#include "files/data_files.h"
#include "state/app.h"

namespace vexlor {

namespace {

using ObjectWriter = void (*)(SceneFile&, const std::string&, const std::string&, int, int);

// Where the two formats differ.
struct FormatRow {
    const char* title;
    const char* defaultName;
    std::vector<std::string> includes;
    const char* includeKeyword;
    bool operatorLines;
    ObjectWriter writer;
};

const FormatRow& Format(SceneFormat format) {
    static const FormatRow pov{.title = "Export to POV",
                               .defaultName = "VEXLOR.OUT",
                               .includes = {"colors.inc", "textures.inc", "shapes.inc"},
                               .includeKeyword = "#include ",
                               .operatorLines = false,
                               .writer = WritePovObject};
    static const FormatRow polyray{.title = "Export to Polyray",
                                   .defaultName = "VEXLOR.PI",
                                   .includes = {"colors.inc", "texture.inc"},
                                   .includeKeyword = "include ",
                                   .operatorLines = true,
                                   .writer = WritePolyrayObject};
    return format == SceneFormat::Pov ? pov : polyray;
}

bool IsOpener(const std::string& t) {
    return t == "UNION" || t == "DIFFR" || t == "INTRS" || t == "COMPS";
}

// The kinds both writers write something for. Other records (paths, CSG, POL) leave no trace
// in the file, so they must not get an operator line nor count as the previous record: a "+"
// before nothing, or two in a row, would make a Polyray file that does not parse.
bool IsWrittenKind(const std::string& t) {
    static const std::set<std::string> kinds = {"PLN", "CYL", "CON", "SPH", "ELI", "TOR",
                                                "BOX", "HFL", "SWP", "RAW", "BEZ", "LTS"};
    return kinds.count(t) > 0 || IsGroupMarker(t);
}

std::string Operator(const std::string& opener) {
    if (opener == "DIFFR") return "-";
    if (opener == "INTRS") return "*";
    return "+";
}

std::string UpperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// One record through the group bookkeeping and the format's writer.
void WriteRecord(SceneFile& out, const FormatRow& format, ExportState& s, const std::string& record,
                 const std::string& texture) {
    if (s.PrevType == "ENDF") {
        s.OuterGroup.clear();
        s.CsgMode = 0;
    }
    const std::string t = Field(SplitRecord(record), 1);
    if (!IsWrittenKind(t)) return;
    if (IsOpener(t) && s.OuterGroup.empty()) {
        s.OuterGroup = t;
        s.CsgMode = t == "COMPS" ? 0 : 1;
    }
    if (IsOpener(t)) {
        ++s.ExportDepth;
        // An unmatched closer leaves the depth negative; such depths never write an operator.
        if (format.operatorLines && s.ExportDepth >= 0) {
            const auto depth = static_cast<size_t>(s.ExportDepth);
            if (depth >= s.GroupOps.size()) s.GroupOps.resize(depth + 1);
            s.GroupOps[depth] = Operator(t);
        }
    } else if (t == "END" || t == "ENDF") {
        --s.ExportDepth;
    }
    if (format.operatorLines && s.ExportDepth >= 1 && !IsGroupMarker(t) && !IsOpener(s.PrevType))
        out.Line(s.GroupOps[static_cast<size_t>(s.ExportDepth)]);
    format.writer(out, record, texture, s.CsgMode, s.ExportDepth);
    s.PrevType = t;
}

// Returns the number of groups still open after the last record. They are closed as the Close
// command would have closed them, so the file does not end inside a group.
int WriteRecords(SceneFile& out, const FormatRow& format, const ObjectList& objects) {
    ExportState s;
    for (int i = 1; i <= objects.ObjectCount; ++i)
        WriteRecord(out, format, s, objects.Record(i), objects.TextureEntry(i));
    const int open = std::max<int>(s.ExportDepth, 0);
    while (s.ExportDepth >= 1) WriteRecord(out, format, s, s.ExportDepth == 1 ? "ENDF" : "END", "");
    return open;
}

std::string WriteFailedMessage(const WriteOutcome& outcome) {
    return WriteFailureText(outcome) + " Nothing was exported.";
}

}  // namespace

SceneOutput WriteScene(SceneFormat format, const ObjectList& objects, const std::string& fileName,
                       const std::string& date, const std::string& time,
                       const ExportSettings& settings) {
    const FormatRow& row = Format(format);
    SceneFile out;
    out.colors = CatalogNames(
        FindCatalog(CatalogKind::Color, settings.RayTracerChoice, settings.BundledCatalogs));
    out.Line("//PROGRAM:   " + UpperCase(fileName) + " GENERATED WITH VEXLOR 2.0b");
    out.Line("//Created on " + date + " " + time);
    out.Line("");
    for (const std::string& include : row.includes)
        out.Line(std::string(row.includeKeyword) + "\"" + include + "\"");
    out.Line("");
    if (format == SceneFormat::Pov)
        WriteCameraBlock(out, settings.Camera);
    else
        WriteViewpointBlock(out, settings.Viewpoint);
    const int closed = WriteRecords(out, row, objects);
    return {out.lines.TakeContent(), closed, std::move(out.unreadable)};
}

std::string SceneText(SceneFormat format, const ObjectList& objects, const std::string& fileName,
                      const std::string& date, const std::string& time,
                      const ExportSettings& settings) {
    return WriteScene(format, objects, fileName, date, time, settings).text;
}

std::string OpenGroupsClosedMessage(int groups) {
    if (groups == 1)
        return "The scene ends inside 1 open group; it was closed at the end of the file.";
    return "The scene ends inside " + std::to_string(groups) +
           " open groups; they were closed at the end of the file.";
}

ExportResult ExportScene(App& app, SceneFormat format) {
    if (format == SceneFormat::Pov37) return ExportPov37(app);
    const FormatRow& row = Format(format);
    if (app.objects.ObjectCount < 1) {
        Warn(app.platform, NoObjectsMessage, row.title);
        app.platform.Beep();
        return ExportResult::NoObjects;
    }
    const std::string name = app.platform.InputBox(ExportPromptMessage, row.title, row.defaultName);
    if (name.empty()) return ExportResult::Cancelled;
    const SceneOutput scene = WriteScene(format, app.objects, name, app.platform.ShortDate(),
                                         app.platform.ShortTime(), app.exports);
    // A failure leaves no half-written scene and an existing file of that name as it was.
    if (const WriteOutcome outcome = WriteFileAtomically(name, scene.text); !outcome) {
        Warn(app.platform, WriteFailedMessage(outcome), row.title);
        return ExportResult::WriteFailed;
    }
    if (scene.groupsClosed > 0)
        Warn(app.platform, OpenGroupsClosedMessage(scene.groupsClosed), row.title);
    // The scene is written as it stands; the user learns which objects came out empty.
    if (!scene.unreadable.empty())
        Warn(app.platform, UnreadableDataFilesMessage(scene.unreadable, "exported"), row.title);
    return ExportResult::Written;
}

ExportResult ExportPov(App& app) { return ExportScene(app, SceneFormat::Pov); }
ExportResult ExportPolyray(App& app) { return ExportScene(app, SceneFormat::Polyray); }

void POVCMD(App& app) {
    SavePathCMD(app);
    ExportPov(app);
}

void PolyrayCMD(App& app) {
    SavePathCMD(app);
    ExportPolyray(app);
}

}  // namespace vexlor
