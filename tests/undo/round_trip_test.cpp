// Every command that edits the scene or its data files, undone and redone: the state after
// Undo is the state before the command, the state after Redo the state after it.

#include <gtest/gtest.h>

#include "undo/undo_commands.h"
#include "undo/undo_history.h"
#include "undo/undo_test_support.h"

namespace vexlor {
namespace {

using testing::SameText;
using testing::UndoSession;

// Runs a table of commands through undo and redo and compares the whole state as text at each
// stop. A row names the step, gives the script that answers and runs the command, and may set the
// scene up with an earlier script or a file already on disk. The loop gives each row a fresh
// UndoSession, so rows do not depend on each other or on their order. A command is covered by
// adding a row, and one step name may appear in several rows with different scripts.
struct RoundTrip {
    const char* step;         // the step's name, as Undo and Redo show it
    const char* script;       // the answers the command takes, then the command
    const char* before = "";  // run first, as steps of their own
    const char* file = "";    // "NAME=CONTENT": a file that exists before the command
};

// Three points placed with the pointer, for the commands that use them.
constexpr const char* Points =
    "PointONOFF\npress left 5000 5000\npress left 7500 5000\npress left 7500 7500";

// The session starts from base.cad opened in the YX view, the sphere (object 1) current;
// "press right 7500 5000" is the right button at x = 1 (window -2..2), y = 0.
const RoundTrip RoundTrips[] = {
    {"Sphere", "answer 1\nanswer 0\nanswer 0\nanswer 0\nSphereCMD"},
    {"Box", "answer 1\nanswer 2\nanswer 3\nBoxCMD"},
    {"Cylinder", "answer 1\nanswer 2\nCylinderCMD"},
    {"Cone", "answer 1\nanswer 2\nConeCMD"},
    {"Ellipsoid", "answer 1\nanswer 2\nanswer 3\nEllipsoidCMD"},
    {"Torus", "answer .5\nanswer 2\nTorusCMD"},
    {"Plane X", "PlaneXCMD"},
    {"Plane Y", "PlaneYCMD"},
    {"Plane Z", "PlaneZCMD"},
    {"Height Field", "file terrain.tga\nHeightFieldCMD"},
    {"Light", "answer 1\nanswer 2\nanswer 3\nLightCMD"},
    {"Union", "UnionCMD"},
    {"Difference", "DifferenceCMD"},
    {"Intersection", "IntersectionCMD"},
    {"Composite", "CompositeCMD"},
    {"Close", "CloseCMD", "UnionCMD"},
    {"Xform", "dialog XformDialog XformTranslateX=2 XformRotateZ=45 XformOKCMD\nXformCMD"},
    {"Delete", "button Yes\nDelCMD"},
    {"Delete", "button Yes\nDelCMD", "set VScroll1 3"},
    {"Delete All", "button Yes\nDeleteALLCMD"},
    {"Copy", "dialog XformDialog XformTranslateY=3 XformOKCMD\nCopyCMD"},
    {"Move", "dialog CopyMoveDialog Command1\npress right 7500 5000"},
    {"Copy", "dialog CopyMoveDialog Command2\npress right 7500 5000"},
    {"Ring Copy", "answer 30\nanswer 12\ndialog CopyMoveDialog Command4\npress right 7500 5000"},
    {"Row Copy",
     "answer .5\nanswer 0\nanswer 0\nanswer 3\ndialog CopyMoveDialog Command5\n"
     "press right 7500 5000"},
    {"Delete", "button Yes\ndialog CopyMoveDialog RBDel\npress right 7500 5000"},
    {"Open", "file other.cad\nOpenCMD"},
    {"Merge", "file other.cad\nMergeCMD"},
    {"Texture", "dialog TextureDialog TextureBox=Gold TextureOKCMD\nTextureCMD"},
    {"Colors", "dialog ColorDialog ColorCombo=Blue ColorOK\nColorsCMD"},
    // Cancel in either dialog takes the entry away.
    {"Texture", "dialog TextureDialog TextureCancelCMD\nTextureCMD"},
    {"Colors", "dialog ColorDialog ColorCancel\nColorsCMD"},
    {"New", "NewCMD"},
    {"New", "NewCMD", "button Yes\nDeleteALLCMD\nUnionCMD"},
    {"New", "NewCMD", "YZCMD\nZoomInCMD\nanswer 8\nGridSpaceCMD\nPointONOFF\npress left 5000 5000"},
    {"Save Paths", "SavePathCMD"},
    {"Save Paths", "SavePathCMD", "", "pts.pth= 9 8 7\r\n"},
    {"Load Path", "file pts.dat\nLoadPathCMD"},
    {"Freehand Path", "answer free.dat\nFreehandCMD", Points},
    {"Linear Path", "answer line.dat\nanswer 4\nLinearCMD", Points},
    {"Circular Path", "answer ring.dat\nanswer .5\nanswer 360\nanswer 9\nCircularCMD"},
    {"Circular Path", "answer ring.dat\nanswer .5\nanswer 90\nanswer 3\nCircularCMD", "",
     "ring.dat= 1 2 3\r\n"},
    {"Parabolic Path", "answer para.dat\nanswer 1\nanswer 2\nanswer 6\nParabolicCMD"},
    {"Helix Path", "answer helix.dat\nanswer 1\nanswer 2\nanswer 12\nHelixCMD"},
    {"B-Spline", "answer spline.dat\nanswer 12\nBSplineCMD", Points},
    {"B-Spline Data File", "file pts.dat\nanswer smooth.dat\nanswer 10\nBSplineDataFileCMD"},
    {"Raw", "file mesh.raw\nRawCMD", "", "mesh.raw=0 0 0 1 0 0 0 1 0\r\n"},
    {"Sweep", "answer vase.tri\nanswer 360\nanswer 12\nSweepPointsCMD", Points},
    {"Sweep", "file pts.dat\nanswer swept.tri\nanswer 180\nanswer 6\nSweepDataFileCMD"},
    {"Extrude", "answer slab.raw\nanswer .25\nExtrudePointsCMD", Points},
    {"Extrude", "file pts.dat\nanswer ext.raw\nanswer .5\nExtrudeDataFileCMD"},
    {"Freehand Polygon", "answer poly.raw\nPolyFreeHandCMD", Points},
    {"B-Spline Polygon", "answer bpoly.raw\nanswer 9\nPolyBSplineCMD", Points},
    {"Path Data Polygon", "file square.dat\nanswer pd.raw\nPolyPathDataCMD"},
    {"Perforated Polygon", "file square.dat\nfile tri.dat\nanswer plate.raw\nPolyPerforatedCMD"},
    {"Merge Outer/Inner", "file square.dat\nfile tri.dat\nanswer key.dat\nMergeOutInCurveCMD"},
    {"Join 2 Curves", "file pts.dat\nfile square.dat\nanswer open.dat\nJoin2CurveOpenCMD"},
    {"Join 2 Curves", "file pts.dat\nfile tri.dat\nanswer closed.dat\nJoin2CurveClosedCMD"},
    {"Flip Data File", "file pts.dat\nFlipDataCMD"},
    {"Bezier Flat", "answer flat.bez\nBezierFlatCMD"},
    {"Bezier Flat", "answer old.bez\nBezierFlatCMD", "", "old.bez=an older patch file\r\n"},
    {"Bezier Cylinder", "answer cyl.bez\nBezier2PatchCMD"},
    {"Bezier Cylinder", "answer cyl.bez\nBezier4PatchCMD"},
    {"Bezier Ellipsoid", "answer egg.bez\nBezierSphereCMD"},
    {"Bezier Cone", "answer cone.bez\nBezierConeCMD"},
    {"Bezier Torus", "answer ring.bez\nBezierTorusCMD"},
    {"Bezier File", "file p.bez\nBezierFileReadCMD", "answer p.bez\nBezierFlatCMD"},
    // The first press picks the top of the cylinder's seam at (1, 1.5), the second moves it.
    {"Bezier Edit", "press left 8750 1250",
     "answer cyl.bez\nBezier2PatchCMD\nBezierEditStatus\npress left 7500 1250"},
    // The same two presses as one drag: the press picks the seam's top, the release moves it.
    {"Bezier Edit", "drag left 7500 1250 8750 1250",
     "answer cyl.bez\nBezier2PatchCMD\nBezierEditStatus"},
    // A drag that picks the sphere (current already) moves it, turns it about z (shift) or
    // scales it (ctrl).
    {"Drag Move", "drag left 5000 5000 6000 4000"},
    {"Drag Rotate", "drag left 4000 5000 5000 6000 shift"},
    {"Drag Scale", "drag left 4000 5000 3000 5000 ctrl"},
    {"Bezier Xform",
     "dialog BezierXformDialog BezXformRotateY=90 BezXformTranslateY=.5 BezXformOKCMD\n"
     "BezierXformCMD",
     "answer cyl.bez\nBezier2PatchCMD"},
};

TEST(UndoRoundTrip, EveryEditIsGivenBackAndDoneAgain) {
    for (const RoundTrip& row : RoundTrips) {
        SCOPED_TRACE(std::string(row.step) + ": " + row.script);
        UndoSession s;
        s.Run(row.before);
        if (std::string file = row.file; !file.empty())
            testing::WriteFile(s.Path(file.substr(0, file.find('='))),
                               file.substr(file.find('=') + 1));
        const int depth = History(s.app).UndoDepth();
        const std::string before = s.State();
        s.Run(row.script);
        const std::string after = s.State();
        ASSERT_NE(before, after) << "the command changed nothing";
        EXPECT_EQ(History(s.app).UndoDepth(), depth + 1) << "one command, one step";
        EXPECT_EQ(UndoCaption(s.app), std::string("Undo ") + row.step);

        s.Run("UndoCMD");
        EXPECT_TRUE(SameText(before, s.State()));
        EXPECT_TRUE(s.ReadOutsShowTheCurrentObject());
        EXPECT_EQ(RedoCaption(s.app), std::string("Redo ") + row.step);
        s.Run("RedoCMD");
        EXPECT_TRUE(SameText(after, s.State()));
        EXPECT_TRUE(s.ReadOutsShowTheCurrentObject());
        s.Run("UndoCMD\nUndoCMD");
        EXPECT_EQ(History(s.app).UndoDepth(), depth - 1);
    }
}

}  // namespace
}  // namespace vexlor
