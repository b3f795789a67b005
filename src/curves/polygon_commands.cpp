/*
 * Each command gathers an outline, from created points, a spline through them, a point file or a
 * keyhole, and hands it to AddPolygon, which triangulates, writes, adds the object and redraws.
 * Room for a record is checked before the first prompt, so a full list costs the user no answers.
 * Spline and keyhole outlines first pass through point file text, which rounds them before they
 * are cut.
 */
#include "curves/polygon_commands.h"

#include "core/number_text.h"
#include "curves/bspline.h"
#include "curves/bspline_commands.h"
#include "curves/curve_commands.h"
#include "curves/keyhole.h"
#include "curves/mesh_object.h"
#include "curves/path_object.h"
#include "curves/triangulate.h"
#include "state/app.h"
#include "view/view_window.h"

namespace vexlor {

std::optional<std::string> PolygonFileText(const std::vector<Vec3>& outline) {
    const auto triangles = DecomposeOutline(outline);
    if (!triangles) return std::nullopt;
    return TriangleFileText(*triangles, TriangleNumbers::Print);
}

std::vector<Vec3> ThroughPointFile(const std::vector<Vec3>& points, PointLayout layout) {
    // The text is made and parsed in memory; no intermediate file is written.
    const std::vector<float> values = ReadGroups(PointFileText(points, layout), 3);
    std::vector<Vec3> read;
    read.reserve(values.size() / 3);
    // An incomplete group at the end is dropped: with 7 values the loop reads indices 0 to 2 and 3
    // to 5, then stops at k = 6 because 8 is not below 7.
    for (size_t k = 0; k + 2 < values.size(); k += 3)
        read.push_back({values[k], values[k + 1], values[k + 2]});
    return read;
}

namespace {

constexpr const char* PolyTitle = "Poly";

// Cuts the outline, writes the triangle file and adds its RAW object. An outline of fewer than
// three points beeps and changes nothing.
bool AddPolygon(App& app, const std::string& name, const std::vector<Vec3>& outline) {
    // Cut before anything is written, so an outline that gives no triangles leaves no file behind.
    const auto text = PolygonFileText(outline);
    if (!text) {
        app.platform.Beep();
        return false;
    }
    if (!WriteAndAddObject(app, "RAW", name, *text, PolyTitle)) return false;
    RedrawAll(app);
    ShowCurrentObject(app);
    PointCreationOff(app);
    return true;
}

}  // namespace

void PolyFreeHandCMD(App& app) {
    // One or two points pass this test; AddPolygon turns them down with a beep, after the name has
    // been asked.
    if (app.points.PointCount == 0 || !CheckRoomForRecord(app)) return;
    const std::string name = PromptPathFileName(app, FileNamePrompt, PolyTitle);
    if (name.empty()) return;
    // The created points remain for another command.
    AddPolygon(app, name,
               {app.points.Points.begin(), app.points.Points.begin() + app.points.PointCount});
}

void PolyBSplineCMD(App& app) {
    if (app.points.PointCount == 0 || !CheckRoomForRecord(app)) return;
    const std::string name = PromptPathFileName(app, FileNamePrompt, PolyTitle);
    if (name.empty()) return;
    // The suggested count is three samples per created point, so 4 points offer 12.
    const std::string answer = app.platform.InputBox(BSplineCountPrompt, BSplineCountTitle,
                                                     std::to_string(3 * app.points.PointCount));
    if (answer.empty()) return;
    const std::vector<Vec3> points(app.points.Points.begin(),
                                   app.points.Points.begin() + app.points.PointCount);
    std::vector<Vec3> curve;
    // A count below 1 samples nothing and ends the command like an empty answer.
    if (!FitBSpline(points, RoundToInt16(NumberValue(answer)), curve)) return;
    AddPolygon(app, name, ThroughPointFile(curve, PointLayout::BlankSeparated));
}

void PolyPathDataCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    // Declared before the chooser opens, so that the file name it keeps is the one from before the
    // choice; the destructor then covers the cancelled and failed returns as well.
    KeepCurrentFile keep(app);
    const std::string source = ChooseExistingFile(app, "Select Data File To Decompose");
    if (source.empty()) return;
    const std::string name = PromptPathFileName(app, "Save As:", PolyTitle);
    if (name.empty()) return;
    const auto outline = ReadPointFile(source);
    // An unreadable source ends the command here without a message, before any file is written.
    if (!outline) return;
    AddPolygon(app, name, *outline);
}

void PolyPerforatedCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    KeepCurrentFile keep(app);
    const auto chosen = ChooseKeyhole(app, PolyTitle);
    if (!chosen) return;
    const std::vector<Vec3> outline =
        ThroughPointFile(chosen->keyhole.outline, PointLayout::BlankSeparatedTrailingBlank);
    // The operand order matters: the polygon is added first, and the warning appears only for one
    // that was added. It does not undo the polygon.
    if (AddPolygon(app, chosen->name, outline) && chosen->keyhole.bridgeCrossesOuter)
        Warn(app.platform, BridgeCrossesMessage, MergeTitle);
}

}  // namespace vexlor
