#include "curves/path_commands.h"

#include <string>
#include <vector>

#include "curves/path_generators.h"
#include "curves/path_object.h"
#include "files/open_file_dialog.h"
#include "state/app.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

std::vector<Vec3> CreatedPoints(const App& app) {
    const auto& list = app.points.Points;
    return {list.begin(), list.begin() + app.points.PointCount};
}

// The redraw still shows the created points; they are used up only afterwards.
void UseUpCreatedPoints(App& app) {
    app.points.PointCount = 0;
    app.form["PointONOFF"] = "PointOff";
}

// Writes the points, turned to face the current view when asked, appends the record and
// redraws. False when the point file could not be written.
bool AddGeneratedPath(App& app, const std::string& file, std::vector<Vec3> points,
                      const std::string& title, bool faceView) {
    if (faceView) {
        const ViewMode view = ViewModeOf(app.view);
        for (Vec3& p : points) p = FacingView(p, view);
    }
    if (!AddPathObject(app, file, points, PointLayout::Zone, title)) return false;
    RedrawAll(app);
    ShowCurrentObject(app);
    return true;
}

float PromptSingle(App& app, const char* message) {
    return static_cast<float>(PromptNumber(app.platform, message));
}

}  // namespace

void FreehandCMD(App& app) {
    if (app.points.PointCount < 1 || !CheckRoomForRecord(app)) return;
    const std::string file = PromptPathFileName(app, FileNamePrompt, "Freehand");
    if (file.empty()) return;
    if (AddGeneratedPath(app, file, CreatedPoints(app), "Freehand", false)) UseUpCreatedPoints(app);
}

void LinearCMD(App& app) {
    if (app.points.PointCount < 2 || !CheckRoomForRecord(app)) return;
    const std::string file = PromptPathFileName(app, FileNamePrompt, "Linear");
    if (file.empty()) return;
    const int segments = PromptInteger(app.platform, "# of segments");
    if (segments < 1) return;
    const auto& p = app.points.Points;
    if (AddGeneratedPath(app, file, LinearPathPoints(p[0], p[1], segments), "Linear", false))
        UseUpCreatedPoints(app);
}

void CircularCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    const std::string file = PromptPathFileName(app, FileNamePrompt, "Circular");
    if (file.empty()) return;
    const float radius = PromptSingle(app, "Enter radius");
    if (radius <= 0) return;
    const float arc = PromptSingle(app, "Enter arc angle");
    if (arc <= 0) return;
    const int count = PromptInteger(app.platform, "Enter # of segments (>1)");
    if (count < 2) return;
    AddGeneratedPath(app, file, CircularPathPoints(radius, arc, count), "Circular", true);
}

void ParabolicCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    const std::string file = PromptPathFileName(app, FileNamePrompt, "Parabolic");
    if (file.empty()) return;
    const float coefficient = PromptSingle(app, "Enter parabola coefficient");
    if (coefficient <= 0) return;
    // Below the vertex the parabola has no points: a negative height ends like zero.
    const float height = PromptSingle(app, "Enter height");
    if (height <= 0) return;
    // A negative count would leave an empty path.
    const int segments = PromptInteger(app.platform, "Enter # of segments");
    if (segments < 1) return;
    AddGeneratedPath(app, file, ParabolicPathPoints(coefficient, height, segments), "Parabolic",
                     true);
}

void HelixCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    const std::string file = PromptPathFileName(app, FileNamePrompt, "Helix");
    if (file.empty()) return;
    const float radius = PromptSingle(app, "Enter radius");
    if (radius <= 0) return;
    // A negative height runs downwards.
    const float height = PromptSingle(app, "Enter height");
    if (height == 0) return;
    // -2 would divide by zero and other negative counts give odd steps.
    const int segments = PromptInteger(app.platform, "Enter # of segments");
    if (segments < 1) return;
    AddGeneratedPath(app, file, HelixPathPoints(radius, height, segments), "Helix", true);
}

void LoadPathCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    const std::string file = OpenFileDialog(app, LoadPathCaption, "*.*");
    // Only a data file was wanted: the geometry file name stays what it was.
    if (!file.empty()) app.files.CurrentFile = app.files.PreviousFile;
    app.files.Dialog.Pattern = "*.cad";
    if (file.empty() || !CheckPathFileName(app, file, "Load")) return;
    AppendRecord(app, PathRecord(file));
    RedrawAll(app);
    ShowCurrentObject(app);
}

}  // namespace vexlor
