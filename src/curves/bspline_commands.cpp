#include "curves/bspline_commands.h"

#include <optional>
#include <vector>

#include "core/number_text.h"
#include "core/text_file.h"
#include "curves/bspline.h"
#include "curves/path_object.h"
#include "files/data_files.h"
#include "files/open_file_dialog.h"
#include "state/app.h"
#include "view/draw_object.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

// The requested count; 0 when the answer is empty or below 1, which ends the command.
int PromptPointCount(App& app, size_t controlPoints) {
    const std::string answer = app.platform.InputBox(BSplineCountPrompt, BSplineCountTitle,
                                                     std::to_string(3 * controlPoints));
    if (answer.empty()) return 0;
    const int count = RoundToInt16(NumberValue(answer));
    return count < 1 ? 0 : count;
}

// Fits the curve and adds its path; false when the file could not be written.
bool AddBSplinePath(App& app, const std::string& file, const std::vector<Vec3>& points,
                    int requested, const std::string& title) {
    std::vector<Vec3> curve;
    if (!FitBSpline(points, requested, curve)) return false;
    return AddPathObject(app, file, curve, PointLayout::BlankSeparated, title);
}

// The chosen file's points; nothing when it is missing or, after telling the user, empty.
std::optional<std::vector<Vec3>> ControlPointsOf(App& app, const std::string& file) {
    if (file.empty() || !FileExists(file)) return std::nullopt;
    auto points = ReadPointFile(file);
    if (!points) return std::nullopt;
    if (points->empty()) {
        Warn(app.platform, NoPointsMessage(file), "B-Spline Data File");
        return std::nullopt;
    }
    return points;
}

void BSplineFromDataFile(App& app) {
    const std::string file = OpenFileDialog(app, BSplineDataFileCaption, "*.*");
    auto points = ControlPointsOf(app, file);
    if (!points) return;
    const std::string output = PromptPathFileName(app, "Save As: ", "B-Spline Data File");
    if (output.empty()) return;
    const int requested = PromptPointCount(app, points->size());
    if (requested == 0) return;
    if (!AddBSplinePath(app, output, *points, requested, "B-Spline Data File")) return;
    DrawObject(app, app.objects.Record(app.objects.CurrentObject));
    ShowCurrentObject(app);
}

}  // namespace

std::string NoPointsMessage(const std::string& file) {
    return file + " holds no points: a B-spline needs at least one.";
}

void BSplineCMD(App& app) {
    if (app.points.PointCount == 0 || !CheckRoomForRecord(app)) return;
    const std::string file = PromptPathFileName(app, FileNamePrompt, "B-Spline");
    if (file.empty()) return;
    const int requested = PromptPointCount(app, static_cast<size_t>(app.points.PointCount));
    if (requested == 0) return;
    const auto& list = app.points.Points;
    const std::vector<Vec3> points(list.begin(), list.begin() + app.points.PointCount);
    if (!AddBSplinePath(app, file, points, requested, "B-Spline")) return;
    RedrawAll(app);
    ShowCurrentObject(app);
    app.form["PointONOFF"] = "PointOff";
}

void BSplineDataFileCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    // Only a point file is read: the geometry file name and the pattern are put back on
    // every way out.
    const std::string current = app.files.CurrentFile;
    BSplineFromDataFile(app);
    app.files.CurrentFile = current;
    app.files.Dialog.Pattern = "*.cad";
}

}  // namespace vexlor
