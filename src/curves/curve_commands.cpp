/*
 * Makes new point files from existing ones: the user picks the inputs and an output name, the
 * points are read and combined in memory, and AddPathObject writes the result and adds its object.
 * Flipping differs, as it rewrites the chosen file and adds no object. A KeepCurrentFile in each
 * command puts the geometry file name back, because choosing inputs goes through the same dialog
 * state.
 */
#include "curves/curve_commands.h"

#include <algorithm>

#include "core/text_file.h"
#include "curves/keyhole.h"
#include "curves/mesh_object.h"
#include "curves/path_object.h"
#include "files/data_files.h"
#include "files/open_file_dialog.h"
#include "state/app.h"
#include "view/draw_object.h"

namespace vexlor {

std::vector<Vec3> JoinCurves(const std::vector<Vec3>& first, const std::vector<Vec3>& last,
                             bool closed) {
    std::vector<Vec3> joined = first;
    joined.insert(joined.end(), last.begin(), last.end());
    // A first curve of 3 points and a last of 4 give 8 points when closed. An empty first curve
    // has no front() to repeat.
    if (closed && !first.empty()) joined.push_back(first.front());
    return joined;
}

std::string ChooseExistingFile(App& app, const std::string& caption) {
    const std::string path = OpenFileDialog(app, caption, "*.*");
    return !path.empty() && FileExists(path) ? path : std::string();
}

namespace {

// The new path object alone is drawn, not the whole scene.
void ShowNewPath(App& app) {
    // Relies on the append having made the new record current, so call this only after
    // AddPathObject succeeds.
    DrawObject(app, app.objects.Record(app.objects.CurrentObject));
    ShowCurrentObject(app);
}

void JoinTwoCurves(App& app, bool closed) {
    if (!CheckRoomForRecord(app)) return;
    // Constructed before the first dialog, so its destructor restores the file name on every
    // return below, cancelled prompts included.
    KeepCurrentFile keep(app, true);
    const std::string first = ChooseExistingFile(app, "Select The FIRST Curve To JOIN");
    if (first.empty()) return;
    const std::string last = ChooseExistingFile(app, "Select The LAST Curve To JOIN");
    if (last.empty()) return;
    const std::string name = PromptPathFileName(app, "Save As:", "Join 2 Curves");
    if (name.empty()) return;
    // Both inputs are in memory before the output is written, so an output name equal to an
    // input's cannot spoil the join.
    const auto a = ReadPointFile(first);
    const auto b = ReadPointFile(last);
    if (!a || !b) return;
    if (!AddPathObject(app, name, JoinCurves(*a, *b, closed), PointLayout::BlankSeparated,
                       "Join 2 Curves"))
        return;
    ShowNewPath(app);
}

}  // namespace

void Join2CurveOpenCMD(App& app) { JoinTwoCurves(app, false); }
void Join2CurveClosedCMD(App& app) { JoinTwoCurves(app, true); }

std::optional<ChosenKeyhole> ChooseKeyhole(App& app, const std::string& title) {
    const std::string outerFile = ChooseExistingFile(app, "Select Outer Curve");
    if (outerFile.empty()) return std::nullopt;
    const std::string innerFile = ChooseExistingFile(app, "Select Inner Curve");
    if (innerFile.empty()) return std::nullopt;
    std::string name = PromptPathFileName(app, "Output Filename:", title);
    if (name.empty()) return std::nullopt;
    const auto outer = ReadPointFile(outerFile);
    const auto inner = ReadPointFile(innerFile);
    if (!outer || !inner) return std::nullopt;
    auto keyhole = MergeOutlines(*outer, *inner);
    // Reached when a curve has fewer than three points without its closing duplicate; an
    // unreadable file has already returned without a beep.
    if (!keyhole) {
        app.platform.Beep();
        return std::nullopt;
    }
    return ChosenKeyhole{std::move(name), std::move(*keyhole)};
}

void MergeOutInCurveCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    KeepCurrentFile keep(app);
    const auto chosen = ChooseKeyhole(app, MergeTitle);
    if (!chosen) return;
    if (!AddPathObject(app, chosen->name, chosen->keyhole.outline,
                       PointLayout::BlankSeparatedTrailingBlank, MergeTitle))
        return;
    ShowNewPath(app);
    PointCreationOff(app);
    // The warning comes after the path is added and drawn: a crossing bridge does not undo the
    // merge.
    if (chosen->keyhole.bridgeCrossesOuter) Warn(app.platform, BridgeCrossesMessage, MergeTitle);
}

void FlipDataCMD(App& app) {
    // No room check is needed here, since no record is appended.
    KeepCurrentFile keep(app, true);
    const std::string file = ChooseExistingFile(app, "Select Data File To Flip");
    if (file.empty()) return;
    auto points = ReadPointFile(file);
    if (!points) return;
    if (points->size() >= 3) std::reverse(points->begin(), points->end());
    // The new text replaces the file only once it is completely written.
    if (const WriteOutcome written =
            WriteFileAtomically(file, PointFileText(*points, PointLayout::Zone));
        !written)
        ReportWriteFailure(app, written, "Flip Data File");
}

}  // namespace vexlor
