/*
 * Builds mesh objects by sweeping or extruding a profile taken from the created points or from a
 * point file. The answers are gathered first, then the triangle text is computed and written with
 * its record, and only after that is the view redrawn. A cancelled prompt or failed write thus
 * leaves the objects and the created points as they were. The current view picks the sweep axis
 * and the extrusion direction, so the same answers give different meshes in different views. Raw
 * computes nothing and only adds a record for a chosen file.
 */
#include "curves/sweep_commands.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "curves/mesh_object.h"
#include "curves/path_object.h"
#include "curves/sweep.h"
#include "files/data_files.h"
#include "files/geometry_files.h"
#include "files/open_file_dialog.h"
#include "state/app.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

// Copies just the first PointCount entries, the ones in use. Resetting the count is what empties
// the list, so entries beyond it may be leftovers.
std::vector<Vec3> CreatedPoints(const App& app) {
    return {app.points.Points.begin(), app.points.Points.begin() + app.points.PointCount};
}

struct SweepAnswers {
    float angle = 0;
    int16_t segments = 0;
};

// The angle and the segment count; nothing when either ends the command.
std::optional<SweepAnswers> PromptSweep(App& app) {
    SweepAnswers a;
    a.angle = static_cast<float>(PromptNumber(app.platform, "Sweep Angle(deg)?"));
    // The sign is kept: -90 passes and turns the other way, while an angle within Eps of zero ends
    // the command.
    if (std::fabs(a.angle) < Eps) return std::nullopt;
    a.segments = PromptInteger(app.platform, "# of segments?");
    if (a.segments == 0) return std::nullopt;
    return a;
}

std::optional<float> PromptLength(App& app) {
    const float length = static_cast<float>(PromptNumber(app.platform, "Extrude length:"));
    // A negative length reverses the direction: in the ZX view 5 moves the profile by (0, -5, 0)
    // and -5 by (0, 5, 0).
    if (std::fabs(length) < Eps) return std::nullopt;
    return length;
}

void ShowNewMesh(App& app) {
    RedrawAll(app);
    ShowCurrentObject(app);
}

// The created points are used up by a mesh made from them.
void ConsumeCreatedPoints(App& app) {
    // Called after ShowNewMesh, so the redraw still runs with the full point count.
    app.points.PointCount = 0;
    PointCreationOff(app);
}

// A profile of 5 points swept through 360 degrees in 12 segments turns 30 degrees a step and gives
// 2 * 4 * 12 = 96 triangles.
std::string SweepText(const std::vector<Vec3>& profile, const SweepAnswers& a,
                      const ViewState& view, SweepOrder order) {
    return TriangleFileText(SweepMesh(profile, a.angle, a.segments, SweepAxisFor(view), order),
                            TriangleNumbers::Exp);
}

std::string ExtrudeText(const std::vector<Vec3>& profile, float length, const ViewState& view) {
    return TriangleFileText(ExtrudeMesh(profile, ExtrusionVector(view, length)),
                            TriangleNumbers::Exp);
}

}  // namespace

void SweepPointsCMD(App& app) {
    if (app.points.PointCount == 0 || !CheckRoomForRecord(app)) return;
    const std::string name = PromptPathFileName(app, FileNamePrompt, "Sweep");
    if (name.empty()) return;
    const auto answers = PromptSweep(app);
    if (!answers) return;
    const std::string text =
        SweepText(CreatedPoints(app), *answers, app.view, SweepOrder::StepsOuter);
    // Returning here on a failed write keeps the created points, so the user can run the command
    // again under another name.
    if (!WriteAndAddObject(app, "SWP", name, text, "Sweep")) return;
    ShowNewMesh(app);
    ConsumeCreatedPoints(app);
}

void SweepDataFileCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    KeepCurrentFile keep(app);
    const std::string source = OpenFileDialog(app, "Load Data File To Sweep", "*.*");
    if (source.empty()) return;
    const auto profile = ReadPointFile(source);
    if (!FileExists(source) || !profile) {
        Warn(app.platform, OpenErrorMessage, "Open File");
        return;
    }
    // A file that was read but holds no points ends silently, unlike a missing or unreadable one,
    // which warns above.
    if (profile->empty()) return;
    const std::string name = PromptPathFileName(app, "Save As..", "Sweep");
    if (name.empty()) return;
    const auto answers = PromptSweep(app);
    if (!answers) return;
    if (!WriteAndAddObject(app, "SWP", name,
                           SweepText(*profile, *answers, app.view, SweepOrder::SegmentsOuter),
                           "Sweep"))
        return;
    ShowNewMesh(app);
}

void ExtrudePointsCMD(App& app) {
    // Two points are the least that span a surface: they give one strip of 2 triangles, a single
    // point none.
    if (app.points.PointCount < 2 || !CheckRoomForRecord(app)) return;
    const std::string name = PromptPathFileName(app, FileNamePrompt, "Extrude");
    if (name.empty()) return;
    const auto length = PromptLength(app);
    if (!length) return;
    if (!WriteAndAddObject(app, "RAW", name, ExtrudeText(CreatedPoints(app), *length, app.view),
                           "Extrude"))
        return;
    ShowNewMesh(app);
    ConsumeCreatedPoints(app);
}

void ExtrudeDataFileCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    std::string source;
    {
        // The inner block ends the guard's life right after the dialog, so CurrentFile is back
        // before the remaining prompts and the write.
        KeepCurrentFile keep(app);
        const std::string caption = app.files.Dialog.Caption;
        source = OpenFileDialog(app, "Select Data File To Extrude", "*.*");
        // The caption is shared state that Raw reuses for its own dialog, so the extrude wording
        // is not left in it.
        app.files.Dialog.Caption = caption;
    }
    if (source.empty() || !FileExists(source)) return;
    const auto profile = ReadPointFile(source);
    if (!profile || profile->empty()) return;
    const std::string name = PromptPathFileName(app, "Save As", "Extrude");
    if (name.empty()) return;
    const auto length = PromptLength(app);
    if (!length) return;
    if (!WriteAndAddObject(app, "RAW", name, ExtrudeText(*profile, *length, app.view), "Extrude"))
        return;
    ShowNewMesh(app);
}

void RawCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    // Raw sets no caption of its own: the dialog keeps the last one.
    const std::string file = OpenFileDialog(app, app.files.Dialog.Caption, "*.*");
    // The dialog's choice is a data file, so the previous geometry file name is put back. A
    // cancelled dialog skips this, but the pattern below is reset either way.
    if (!file.empty()) app.files.CurrentFile = app.files.PreviousFile;
    app.files.Dialog.Pattern = "*.cad";
    // This name comes from the dialog and not from PromptPathFileName, so it has to be checked
    // here before it goes into a record.
    if (file.empty() || !CheckPathFileName(app, file, "Raw")) return;
    if (!AppendRecord(app, DataFileRecord("RAW", file))) return;
    ShowNewMesh(app);
}

}  // namespace vexlor
