/*
 * Describes the menu tree as a flat list of rows, each with a command name, a caption, the name of
 * the parent row and, where the row has entries of its own, a true flag. An empty parent puts a
 * row at the top level. Each parent is listed before its children, and submenus such as SweepCMD
 * are both a child and a parent.
 */
#include "ui/command_table.h"


namespace vexlor::ui {

const std::vector<CommandRow>& CommandTable() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. A new row must spell its parent's name exactly as that row does, as the text is
    // the only link between them. Captions may repeat: "Points" stands under both Sweep and
    // Extrude, and only SweepPointsCMD and ExtrudePointsCMD tell the two apart.
    static const std::vector<CommandRow> rows = {
        {"FileCMD", "File", "", true},
        {"OpenCMD", "Open", "FileCMD"},
        {"MergeCMD", "Merge", "FileCMD"},
        {"SaveCMD", "Save", "FileCMD"},
        {"SaveAsCMD", "Save As...", "FileCMD"},
        {"ObjectCMD", "Object", "", true},
        {"PlaneXCMD", "Plane_X", "ObjectCMD"},
        {"PlaneYCMD", "Plane_Y", "ObjectCMD"},
        {"PlaneZCMD", "Plane_Z", "ObjectCMD"},
        {"CylinderCMD", "Cylinder", "ObjectCMD"},
        {"ConeCMD", "Cone", "ObjectCMD"},
        {"SphereCMD", "Sphere", "ObjectCMD"},
        {"EllipsoidCMD", "Ellipsoid", "ObjectCMD"},
        {"TorusCMD", "Torus", "ObjectCMD"},
        {"BoxCMD", "Box", "ObjectCMD"},
        {"HeightFieldCMD", "HeightField", "ObjectCMD"},
        {"RawCMD", "Raw", "ObjectCMD"},
        {"SweepCMD", "Sweep", "ObjectCMD", true},
        {"SweepPointsCMD", "Points", "SweepCMD"},
        {"SweepDataFileCMD", "Data File", "SweepCMD"},
        {"ExtrudeCMD", "Extrude", "ObjectCMD", true},
        {"ExtrudePointsCMD", "Points", "ExtrudeCMD"},
        {"ExtrudeDataFileCMD", "Data File", "ExtrudeCMD"},
        {"BezierCMD", "Bezier", "ObjectCMD", true},
        {"BezierFileReadCMD", "Read A File", "BezierCMD"},
        {"BezierFlatCMD", "Flat", "BezierCMD"},
        {"Bezier2PatchCMD", "Cylinder - 2 Patch", "BezierCMD"},
        {"Bezier4PatchCMD", "Cylinder - 4 Patch", "BezierCMD"},
        {"BezierSphereCMD", "Ellipsoid", "BezierCMD"},
        {"BezierConeCMD", "Cone ", "BezierCMD"},
        {"BezierTorusCMD", "Torus (Top)", "BezierCMD"},
        {"CSGCMD", "CSG", "", true},
        {"UnionCMD", "Union", "CSGCMD"},
        {"DifferenceCMD", "Difference", "CSGCMD"},
        {"IntersectionCMD", "Intersection", "CSGCMD"},
        {"CompositeCMD", "Composite", "CSGCMD"},
        {"CloseCMD", "Close", "CSGCMD"},
        {"ViewCMD", "View", "", true},
        {"ClearScreenCMD", "ClearScreen", "ViewCMD"},
        {"RedrawCMD", "Redraw", "ViewCMD"},
        {"WorldCMD", "World", "ViewCMD"},
        {"IsoCMD", "Iso", "ViewCMD"},
        {"YXCMD", "YX", "ViewCMD"},
        {"YZCMD", "YZ", "ViewCMD"},
        {"ZXCMD", "ZX", "ViewCMD"},
        {"ZoomInCMD", "Zoom In", "ViewCMD"},
        {"ZoomOutCMD", "Zoom Out", "ViewCMD"},
        {"GridSpaceCMD", "Grid Spacing", "ViewCMD"},
        {"MiscCMD", "Misc", "", true},
        {"LightCMD", "Light", "MiscCMD"},
    };
    return rows;
}

}  // namespace vexlor::ui
