/*
 * Maps the name of a control to the function that runs when it is used, so that callers can start
 * a command from a string. A single constant table holds the pairs; it is built on the first
 * request and shared by both lookups, one that finds the handler for a name and one that lists the
 * names. The handlers live in the subsystems whose headers are included here, and work on the App
 * they are given, so the table itself keeps no session state. A command can be reached by name
 * only if it has a row.
 */
#include "commands/command_registry.h"

#include <map>

#include "bezier/bezier_editor.h"
#include "bezier/bezier_options.h"
#include "bezier/bezier_xform.h"
#include "bezier/templates.h"
#include "commands/file_commands.h"
#include "create/csg.h"
#include "create/primitives.h"
#include "curves/bspline_commands.h"
#include "curves/curve_commands.h"
#include "curves/path_commands.h"
#include "curves/polygon_commands.h"
#include "curves/save_path.h"
#include "curves/sweep_commands.h"
#include "export/camera_block.h"
#include "export/catalog_dialogs.h"
#include "export/export_driver.h"
#include "export/final_render.h"
#include "export/pov37_export.h"
#include "export/render_preview.h"
#include "files/geometry_files.h"
#include "files/open_file_dialog.h"
#include "import/import_command.h"
#include "shell/list_commands.h"
#include "shell/print.h"
#include "shell/session.h"
#include "shell/startup.h"
#include "state/app.h"
#include "undo/undo_commands.h"
#include "view/pointer_input.h"
#include "view/view_commands.h"
#include "xform/copy_move.h"
#include "xform/xform_dialog.h"

namespace vexlor {

// Takes an App& and returns nothing, like the handlers in the table, so it can stand in a row in
// place of a real handler. The box has no title and just an OK button, and its result is not used.
void NotAvailableYet(App& app) {
    app.platform.MessageBox(NotAvailableMessage, "", MessageButtons::Ok, MessageIcon::None);
}

namespace {

// The table is a local static, so it is built on the first call rather than during program start,
// and lives until the program ends. Keys are compared exactly, including case, and are often not
// the handler's own name: "OKCMD" runs OpenDialogOKCMD and "MeshLines" runs MeshLinesChange.
// Several keys may share a handler, as "IsoCMD" and "IsoIconCMD" do. A key must appear once: with
// a second row for the same key the map would keep one of them and report nothing.
const std::map<std::string, CommandHandler>& Commands() {
    // Keep the rows grouped by subsystem, in menu order within a group.
    static const std::map<std::string, CommandHandler> commands = {
        // Start-up and the list commands
        {"NewCMD", NewCMD},
        {"SelRayTracerOKCMD", SelRayTracerOKCMD},
        {"DeleteALLCMD", DeleteALLCMD},
        {"PrintCMD", PrintCMD},
        {"ExitCMD", ExitCMD},
        {"AboutCMD", AboutCMD},
        {"SelectCMD", ShowSessionList},
        {"SessionCMD", ShowSessionList},
        {"SessionOKCMD", SessionOKCMD},
        {"SessionCancelCMD", SessionCancelCMD},
        {"VScroll1", VScroll1},
        {"DelCMD", DelCMD},
        {"CopyCMD", CopyCMD},
        {"DelPointsCMD", DelPointsCMD},
        {"UndoCMD", UndoCMD},
        {"RedoCMD", RedoCMD},
        // The divider line of the Path menu runs nothing.
        {"NothingCMD", [](App&) {}},
        // Transform dialog
        {"XformCMD", XformCMD},
        {"XformOKCMD", XformOKCMD},
        {"XformCancelCMD", XformCancelCMD},
        // Pointer input
        {"PointONOFF", PointONOFF},
        // Geometry file set
        {"OpenCMD", OpenCMD},
        {"MergeCMD", MergeCMD},
        {"SaveCMD", SaveCMD},
        {"SaveAsCMD", SaveAsCMD},
        // Open-file dialog
        {"OKCMD", OpenDialogOKCMD},
        {"CancelCMD", OpenDialogCancelCMD},
        // View window: each menu item and its tool button
        {"ClearScreenCMD", ClearScreenCMD},
        {"ClrScrCMD", ClearScreenCMD},
        {"RedrawCMD", RedrawCMD},
        {"RedrawIconCMD", RedrawCMD},
        {"WorldCMD", WorldCMD},
        {"FitAllCMD", FitAllCMD},
        {"IsoCMD", IsoCMD},
        {"IsoIconCMD", IsoCMD},
        {"YXCMD", YXCMD},
        {"YXIconCMD", YXCMD},
        {"YZCMD", YZCMD},
        {"YZIconCMD", YZCMD},
        {"ZXCMD", ZXCMD},
        {"ZXIcomCMD", ZXCMD},
        {"ZoomInCMD", ZoomInCMD},
        {"ZoomInIcon", ZoomInCMD},
        {"ZoomOutCMD", ZoomOutCMD},
        {"ZoomOutIcon", ZoomOutCMD},
        {"GridSpaceCMD", GridSpaceCMD},
        {"LeftIcon", LeftIcon},
        {"RightIcon", RightIcon},
        {"UpIcon", UpIcon},
        {"DownIcon", DownIcon},
        {"PanValueText", PanValueText},
        {"GridCMD", GridCMD},
        {"SnapCMD", SnapCMD},
        {"AutoRedrawIcon", AutoRedrawIcon},
        // Scene export
        {"POVCMD", POVCMD},
        {"PolyrayCMD", PolyrayCMD},
        {"POV37CMD", POV37CMD},
        {"ImportPOVCMD", ImportPOVCMD},
        {"RenderPreviewCMD", RenderPreviewCMD},
        {"RenderCancelCMD", RenderCancelCMD},
        {"RenderImageCMD", RenderImageCMD},
        {"RenderImageOKCMD", RenderImageOKCMD},
        {"RenderImageCancelCMD", RenderImageCancelCMD},
        {"TextureCMD", TextureCMD},
        {"ColorsCMD", ColorsCMD},
        {"CameraCMD", CameraCMD},
        {"ViewPointCMD", ViewPointCMD},
        {"CameraOKCMD", CameraOKCMD},
        {"ViewpointOKCMD", ViewpointOKCMD},
        {"TextureOKCMD", TextureOKCMD},
        {"TextureCancelCMD", TextureCancelCMD},
        {"ColorOK", ColorOK},
        {"ColorCancel", ColorCancel},
        // Paths and B-splines
        {"LoadPathCMD", LoadPathCMD},
        {"SavePathCMD", SavePathCMD},
        {"FreehandCMD", FreehandCMD},
        {"LinearCMD", LinearCMD},
        {"CircularCMD", CircularCMD},
        {"ParabolicCMD", ParabolicCMD},
        {"HelixCMD", HelixCMD},
        {"BSplineCMD", BSplineCMD},
        {"BSplineDataFileCMD", BSplineDataFileCMD},
        // Curve operations
        {"MergeOutInCurveCMD", MergeOutInCurveCMD},
        {"Join2CurveOpenCMD", Join2CurveOpenCMD},
        {"Join2CurveClosedCMD", Join2CurveClosedCMD},
        {"FlipDataCMD", FlipDataCMD},
        // Meshes: triangle files, sweeps, extrusions and polygons
        {"RawCMD", RawCMD},
        {"SweepPointsCMD", SweepPointsCMD},
        {"SweepDataFileCMD", SweepDataFileCMD},
        {"ExtrudePointsCMD", ExtrudePointsCMD},
        {"ExtrudeDataFileCMD", ExtrudeDataFileCMD},
        {"PolyFreeHandCMD", PolyFreeHandCMD},
        {"PolyBSplineCMD", PolyBSplineCMD},
        {"PolyPathDataCMD", PolyPathDataCMD},
        {"PolyPerforatedCMD", PolyPerforatedCMD},
        // Primitives
        {"PlaneXCMD", PlaneXCMD},
        {"PlaneYCMD", PlaneYCMD},
        {"PlaneZCMD", PlaneZCMD},
        {"CylinderCMD", CylinderCMD},
        {"ConeCMD", ConeCMD},
        {"SphereCMD", SphereCMD},
        {"EllipsoidCMD", EllipsoidCMD},
        {"TorusCMD", TorusCMD},
        {"BoxCMD", BoxCMD},
        {"HeightFieldCMD", HeightFieldCMD},
        {"LightCMD", LightCMD},
        // CSG groups
        {"UnionCMD", UnionCMD},
        {"DifferenceCMD", DifferenceCMD},
        {"IntersectionCMD", IntersectionCMD},
        {"CompositeCMD", CompositeCMD},
        {"CloseCMD", CloseCMD},
        // Copy/move dialog
        {"Command1", Command1},
        {"Command2", Command2},
        {"Command3", Command3},
        {"Command4", Command4},
        {"Command5", Command5},
        {"RBDel", RBDel},
        // Bezier patches: templates, the options dialog, the editor and the transform dialog
        {"BezierFileReadCMD", BezierFileReadCMD},
        {"BezierFlatCMD", BezierFlatCMD},
        {"Bezier2PatchCMD", Bezier2PatchCMD},
        {"Bezier4PatchCMD", Bezier4PatchCMD},
        {"BezierSphereCMD", BezierSphereCMD},
        {"BezierConeCMD", BezierConeCMD},
        {"BezierTorusCMD", BezierTorusCMD},
        {"BezierSetupCMD", BezierSetupCMD},
        {"MeshLines", MeshLinesChange},
        {"BezierOptionsOKCMD", BezierOptionsOKCMD},
        {"BezierEditStatus", BezierEditStatus},
        {"BezierXformCMD", BezierXformCMD},
        {"BezXformOKCMD", BezXformOKCMD},
        {"BezXformCancelCMD", BezXformCancelCMD},
    };
    // Returned by const reference: callers share the one table, cannot change it, and may keep
    // iterators into it between calls.
    return commands;
}

}  // namespace

// Gives a null handler for an unknown name, so a caller must test the result before calling it. A
// name with a handler that does nothing is a different case: "NothingCMD" is found and can be
// called, while "nothingcmd" gives null.
CommandHandler FindCommand(const std::string& name) {
    auto it = Commands().find(name);
    // Each call to Commands() yields the same map, which is what makes comparing the iterator from
    // the line above with this end() valid.
    return it == Commands().end() ? nullptr : it->second;
}

// The names come in the map's sorted order, not in the order of the rows: "AboutCMD" is first
// although "NewCMD" heads the table. The comparison is by character code, so capitals go before
// small letters and "ZXCMD" precedes "ZoomInCMD". Regrouping the rows therefore does not change
// this list, but renaming a key can move it.
std::vector<std::string> CommandNames() {
    std::vector<std::string> names;
    // Only the key is used; names that share a handler are listed separately, so "RedrawCMD" and
    // "RedrawIconCMD" both appear. The names are copied, and the caller may sort or edit its list
    // without touching the table.
    for (const auto& [name, handler] : Commands()) names.push_back(name);
    return names;
}

}  // namespace vexlor
