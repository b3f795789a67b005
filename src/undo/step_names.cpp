/*
 * Maps control names to the words shown for an undo step and tells which commands write files
 * without editing the model. StepName treats Picture1 apart, since its meaning depends on the
 * current mode and operation; other controls go through a fixed table and, if absent there,
 * through FromControlName, which splits the name into words. The tables are built at first use and
 * stay unchanged.
 */
#include "undo/step_names.h"

#include <cctype>
#include <map>
#include <set>

#include "state/app.h"

namespace vexlor {

namespace {

// An entry is needed where splitting the control name would read badly: "DelCMD" would give "Del"
// and "Bezier2PatchCMD" would give "Bezier2Patch". Several controls may share one name, and keys
// such as "DragMove" need not end in CMD.
const std::map<std::string, std::string>& Names() {
    static const std::map<std::string, std::string> names = {
        {"NewCMD", "New"},
        {"OpenCMD", "Open"},
        {"MergeCMD", "Merge"},
        {"ImportPOVCMD", "Import POV-Ray Scene"},
        {"DeleteALLCMD", "Delete All"},
        {"DelCMD", "Delete"},
        {"CopyCMD", "Copy"},
        {"XformCMD", "Xform"},
        {"TextureCMD", "Texture"},
        {"ColorsCMD", "Colors"},
        {"PlaneXCMD", "Plane X"},
        {"PlaneYCMD", "Plane Y"},
        {"PlaneZCMD", "Plane Z"},
        {"HeightFieldCMD", "Height Field"},
        {"SavePathCMD", "Save Paths"},
        {"RawCMD", "Raw"},
        {"SweepPointsCMD", "Sweep"},
        {"SweepDataFileCMD", "Sweep"},
        {"ExtrudePointsCMD", "Extrude"},
        {"ExtrudeDataFileCMD", "Extrude"},
        {"BezierFileReadCMD", "Bezier File"},
        {"BezierFlatCMD", "Bezier Flat"},
        {"Bezier2PatchCMD", "Bezier Cylinder"},
        {"Bezier4PatchCMD", "Bezier Cylinder"},
        {"BezierSphereCMD", "Bezier Ellipsoid"},
        {"BezierConeCMD", "Bezier Cone"},
        {"BezierTorusCMD", "Bezier Torus"},
        {"BezierXformCMD", "Bezier Xform"},
        {"PolyFreeHandCMD", "Freehand Polygon"},
        {"PolyBSplineCMD", "B-Spline Polygon"},
        {"PolyPathDataCMD", "Path Data Polygon"},
        {"PolyPerforatedCMD", "Perforated Polygon"},
        {"LoadPathCMD", "Load Path"},
        {"FreehandCMD", "Freehand Path"},
        {"LinearCMD", "Linear Path"},
        {"CircularCMD", "Circular Path"},
        {"ParabolicCMD", "Parabolic Path"},
        {"HelixCMD", "Helix Path"},
        {"BSplineCMD", "B-Spline"},
        {"MergeOutInCurveCMD", "Merge Outer/Inner"},
        {"Join2CurveOpenCMD", "Join 2 Curves"},
        {"Join2CurveClosedCMD", "Join 2 Curves"},
        {"FlipDataCMD", "Flip Data File"},
        {"BSplineDataFileCMD", "B-Spline Data File"},
        {"DragMove", "Drag Move"},
        {"DragRotate", "Drag Rotate"},
        {"DragScale", "Drag Scale"},
    };
    return names;
}

// Operations of CopyMoveDialog, chosen during a right-button press.
const std::map<std::string, std::string>& PointerOperations() {
    // The keys are values of CopyMoveOp and have to match them exactly; StepName calls a value
    // that is not listed here "Pointer".
    static const std::map<std::string, std::string> names = {
        {"Move", "Move"},
        {"Copy", "Copy"},
        {"CopyRotate", "Ring Copy"},
        {"CopyTranslate", "Row Copy"},
        {"Delete", "Delete"},
    };
    return names;
}

// A command not in the table reads as its control name: "SphereCMD" gives "Sphere",
// "BezierTorusCMD" "Bezier Torus".
std::string FromControlName(std::string name) {
    // The length test keeps a name that is just "CMD" from becoming empty.
    if (name.size() > 3 && name.ends_with("CMD")) name.resize(name.size() - 3);
    std::string words;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool upper = std::isupper(static_cast<unsigned char>(name[i]));
        // A space goes in where a capital follows a small letter, so runs of capitals and capitals
        // after a digit stay joined: "POV37CMD" gives "POV37". The cast matters because isupper
        // and islower are undefined for negative char values.
        const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        if (upper && afterLower) words += ' ';
        words += name[i];
    }
    return words;
}

}  // namespace

std::string StepName(const App& app, const std::string& control) {
    if (control == "Picture1") {
        // Bezier editing takes precedence over the chosen operation. It is recognised by the exact
        // text held under BezierEditStatus, so a change to that wording has to be made here too.
        if (app.form.Get("BezierEditStatus") == "Bezier Edit ON") return "Bezier Edit";
        auto op = PointerOperations().find(app.copyMove.CopyMoveOp);
        return op == PointerOperations().end() ? "Pointer" : op->second;
    }
    auto it = Names().find(control);
    // An unlisted control still gets a name, so a new command needs a table entry only if its
    // split name does not read well.
    return it == Names().end() ? FromControlName(control) : it->second;
}

// Matches whole control names: "SaveCMD" gives true, "SavePathCMD" false. A control that is not
// listed gives false, so a new command that just saves or exports has to be added here.
bool WritesAreNotEdits(const std::string& control) {
    static const std::set<std::string> controls = {
        "SaveCMD", "SaveAsCMD", "POVCMD", "PolyrayCMD", "POV37CMD", "RenderPreviewCMD", "PrintCMD",
        "RenderImageOKCMD",
    };
    return controls.count(control) > 0;
}

}  // namespace vexlor
