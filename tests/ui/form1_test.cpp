/*
 * Builds the main window and compares what it shows and does with fixed tables and values. The
 * menu test flattens the real menu tree into a list and holds it against the expected one, and the
 * command test looks up what each menu row and button would run without running it. The remaining
 * tests drive the widgets, found by object name, and then read the result from the window's App
 * state, its text boxes or its picture. Each test builds its own windows, so no view or object
 * list carries over between them.
 */
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "commands/command_registry.h"
#include "ui/command_table.h"
#include "ui/form_layout.h"
#include "ui/picture_widget.h"

namespace vexlor::ui {
namespace {

// One item of the flattened tree. The parent is the object name of the item whose menu holds this
// one, and is empty for an item on the menu bar itself. Captions alone would not do as keys:
// "Freehand" stands under both PolygonCMD and PathCMD.
struct MenuEntry {
    std::string name, caption, parent;
};

// The menu tree as the user sees it, in order: every item with its caption and its menu.
const std::vector<MenuEntry> ExpectedMenus = {
    {"FileCMD", "File", ""},
    {"NewCMD", "New", "FileCMD"},
    {"OpenCMD", "Open", "FileCMD"},
    {"MergeCMD", "Merge", "FileCMD"},
    {"SaveCMD", "Save", "FileCMD"},
    {"SaveAsCMD", "Save As...", "FileCMD"},
    {"DeleteALLCMD", "Delete All", "FileCMD"},
    {"PrintCMD", "Print", "FileCMD"},
    {"ImportCMD", "Import", "FileCMD"},
    {"ImportPOVCMD", "POV-Ray Scene...", "ImportCMD"},
    {"ExportCMD", "Export", "FileCMD"},
    {"POVCMD", "POV", "ExportCMD"},
    {"PolyrayCMD", "Polyray", "ExportCMD"},
    {"POV37CMD", "POV-Ray 3.7...", "ExportCMD"},
    {"RenderImageCMD", "Render Image...", "FileCMD"},
    {"ExitCMD", "Exit", "FileCMD"},
    {"AboutCMD", "About..", "FileCMD"},
    {"EditCMD", "Edit", ""},
    {"UndoCMD", "Undo", "EditCMD"},
    {"RedoCMD", "Redo", "EditCMD"},
    {"ModifiedStatus", "No unsaved changes", "EditCMD"},
    {"", "", "EditCMD"},
    {"SelectCMD", "Select", "EditCMD"},
    {"DelCMD", "Del", "EditCMD"},
    {"CopyCMD", "Copy", "EditCMD"},
    {"DelPointsCMD", "Del Points", "EditCMD"},
    {"ObjectCMD", "Object", ""},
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
    {"SweepCMD", "Sweep", "ObjectCMD"},
    {"SweepPointsCMD", "Points", "SweepCMD"},
    {"SweepDataFileCMD", "Data File", "SweepCMD"},
    {"ExtrudeCMD", "Extrude", "ObjectCMD"},
    {"ExtrudePointsCMD", "Points", "ExtrudeCMD"},
    {"ExtrudeDataFileCMD", "Data File", "ExtrudeCMD"},
    {"BezierCMD", "Bezier", "ObjectCMD"},
    {"BezierFileReadCMD", "Read A File", "BezierCMD"},
    {"BezierFlatCMD", "Flat", "BezierCMD"},
    {"Bezier2PatchCMD", "Cylinder - 2 Patch", "BezierCMD"},
    {"Bezier4PatchCMD", "Cylinder - 4 Patch", "BezierCMD"},
    {"BezierSphereCMD", "Ellipsoid", "BezierCMD"},
    {"BezierConeCMD", "Cone ", "BezierCMD"},
    {"BezierTorusCMD", "Torus (Top)", "BezierCMD"},
    {"PolygonCMD", "Poly", ""},
    {"PolyFreeHandCMD", "Freehand", "PolygonCMD"},
    {"PolyBSplineCMD", "B-Spline", "PolygonCMD"},
    {"PolyPathDataCMD", "Path Data", "PolygonCMD"},
    {"PolyPerforatedCMD", "Perforated", "PolygonCMD"},
    {"CSGCMD", "CSG", ""},
    {"UnionCMD", "Union", "CSGCMD"},
    {"DifferenceCMD", "Difference", "CSGCMD"},
    {"IntersectionCMD", "Intersection", "CSGCMD"},
    {"CompositeCMD", "Composite", "CSGCMD"},
    {"CloseCMD", "Close", "CSGCMD"},
    {"XformCMD", "Xform", ""},
    {"TextureCMD", "Texture", ""},
    {"ColorsCMD", "Colors", ""},
    {"ViewCMD", "View", ""},
    {"ClearScreenCMD", "ClearScreen", "ViewCMD"},
    {"RedrawCMD", "Redraw", "ViewCMD"},
    {"WorldCMD", "World", "ViewCMD"},
    {"FitAllCMD", "Fit All", "ViewCMD"},
    {"IsoCMD", "Iso", "ViewCMD"},
    {"YXCMD", "YX", "ViewCMD"},
    {"YZCMD", "YZ", "ViewCMD"},
    {"ZXCMD", "ZX", "ViewCMD"},
    {"ZoomInCMD", "Zoom In", "ViewCMD"},
    {"ZoomOutCMD", "Zoom Out", "ViewCMD"},
    {"GridSpaceCMD", "Grid Spacing", "ViewCMD"},
    // The scene tree's dock, shown or hidden, after a divider line.
    {"", "", "ViewCMD"},
    {"SceneTreeCMD", "Scene Tree", "ViewCMD"},
    {"HighlightCMD", "Highlight Current Object", "ViewCMD"},
    {"RenderPreviewDockCMD", "Render Preview", "ViewCMD"},
    {"SessionCMD", "Session", ""},
    {"PathCMD", "Path", ""},
    {"LoadPathCMD", "Load", "PathCMD"},
    {"SavePathCMD", "Save (curves as *.PTH)", "PathCMD"},
    {"FreehandCMD", "Freehand", "PathCMD"},
    {"LinearCMD", "Linear", "PathCMD"},
    {"CircularCMD", "Circular", "PathCMD"},
    {"ParabolicCMD", "Parabolic", "PathCMD"},
    {"HelixCMD", "Helix", "PathCMD"},
    {"BSplineCMD", "B-Spline", "PathCMD"},
    {"MergeOutInCurveCMD", "Merge Outer/Inner", "PathCMD"},
    {"Join2CurvesCMD", "Join 2 Curves", "PathCMD"},
    {"Join2CurveOpenCMD", "Open Curve", "Join2CurvesCMD"},
    {"Join2CurveClosedCMD", "Closed Curve", "Join2CurvesCMD"},
    {"NothingCMD", "-----------------------------", "PathCMD"},
    {"FlipDataCMD", "Flip Data File", "PathCMD"},
    {"BSplineDataFileCMD", "B-Spline Data File", "PathCMD"},
    {"MiscCMD", "Misc", ""},
    {"LightCMD", "Light", "MiscCMD"},
    {"CameraCMD", "camera   (PoV)", "MiscCMD"},
    {"ViewPointCMD", "viewpoint(Polyray)", "MiscCMD"},
    {"BezierSetupCMD", "Bezier Setup", "MiscCMD"},
    {"RenderPreviewCMD", "Render Preview", "MiscCMD"},
};

// Appends the items depth first, each one before the contents of its own menu, which is the order
// ExpectedMenus is written in: ImportCMD, then its child ImportPOVCMD, then ExportCMD. A separator
// has neither object name nor text, so it comes out as the row with two empty strings. The state
// of each item is checked on the way, because the list keeps only names and captions.
void Walk(const QList<QAction*>& actions, const std::string& parent, std::vector<MenuEntry>& out) {
    for (QAction* action : actions) {
        out.push_back({action->objectName().toStdString(), action->text().toStdString(), parent});
        // Undo and Redo are greyed while the history is empty; the modified flag only reports.
        // Only the docks' items and the highlight carry a check mark: they tell whether the
        // scene tree and the preview are shown and whether the current object is highlighted.
        const std::string name = action->objectName().toStdString();
        // These names hold for a window in which nothing has been done yet. Walking the menus
        // after a recorded command would find Undo enabled and fail here.
        const bool greyed = name == "UndoCMD" || name == "RedoCMD" || name == "ModifiedStatus";
        const bool dockItem =
            name == "SceneTreeCMD" || name == "HighlightCMD" || name == "RenderPreviewDockCMD";
        // Enabled must differ from greyed: for UndoCMD greyed is true, so the item has to be
        // disabled, and for OpenCMD it is false, so the item has to be enabled. A new checkable
        // item must be added to dockItem above, or the last part fails for it.
        EXPECT_TRUE(action->isEnabled() != greyed && action->isVisible() &&
                    action->isCheckable() == dockItem)
            << action->objectName().toStdString();
        // Only an item with a submenu has a menu; for the others the pointer is null and the walk
        // goes on to the next sibling.
        if (action->menu())
            Walk(action->menu()->actions(), action->objectName().toStdString(), out);
    }
}

TEST(Form1Window, TheMenuTreeReadsAsDesigned) {
    Form1 form;
    std::vector<MenuEntry> found;
    Walk(form.menuBar()->actions(), "", found);
    // This one must be an ASSERT: the loop below indexes both lists with the same i, and a longer
    // found list would read past the end of ExpectedMenus.
    ASSERT_EQ(found.size(), ExpectedMenus.size());
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].name, ExpectedMenus[i].name) << "item " << i;
        EXPECT_EQ(found[i].caption, ExpectedMenus[i].caption) << ExpectedMenus[i].name;
        EXPECT_EQ(found[i].parent, ExpectedMenus[i].parent) << ExpectedMenus[i].name;
    }
}

TEST(Form1Window, EveryMenuItemAndButtonRunsItsOwnCommandAndTheDividerNothing) {
    Form1 form;
    for (const CommandRow& row : CommandTable()) {
        // A submenu row only opens its menu and has no command of its own to look up.
        if (!row.submenu) {
            EXPECT_NE(FindCommand(row.name), NotAvailableYet) << row.name;
        }
    }
    for (const ControlPlace& c : Form1Layout()) {
        // The other kinds of control, such as text boxes and the scroll bar, are not buttons and
        // are left out of the lookup.
        if (c.kind == ControlKind::Button || c.kind == ControlKind::PictureButton) {
            EXPECT_NE(FindCommand(c.name), NotAvailableYet) << c.name;
        }
    }
    form.findChild<QAction*>("NothingCMD")->trigger();  // no box: a modal one would block here
}

TEST(Form1Window, StartUpValuesAreShownInTheTools) {
    Form1 form;
    EXPECT_EQ(form.windowTitle(), "VEXLOR 2.0b");
    // Reads a tool's text by object name, first as a text box and then as a push button. A name
    // that belongs to neither would leave a null pointer to be read, so use it only for these two
    // kinds.
    auto text = [&](const char* name) {
        if (auto* edit = form.findChild<QLineEdit*>(name)) return edit->text().toStdString();
        return form.findChild<QPushButton*>(name)->text().toStdString();
    };
    EXPECT_EQ(text("ZoomFactor"), "2.0");
    EXPECT_EQ(text("PanValueText"), " .25");
    EXPECT_EQ(text("GridCMD"), "GridOff");
    EXPECT_EQ(text("SnapCMD"), "SnapOff");
    EXPECT_EQ(text("PointONOFF"), "PointOff");
    EXPECT_EQ(text("AutoRedrawIcon"), "AutoRedraw OFF");
    EXPECT_EQ(text("BezierEditStatus"), "Bezier Edit OFF");
    EXPECT_EQ(text("XminText"), "-1.");
    EXPECT_EQ(text("ClrScrCMD"), "Clr Scr");
    EXPECT_EQ(text("ZXIcomCMD"), "ZX View");
    auto* scroll = form.findChild<QScrollBar*>("VScroll1");
    ASSERT_TRUE(scroll);
    // The range starts at 1 because the value is the number of the current object, and objects are
    // counted from 1.
    EXPECT_EQ(scroll->minimum(), 1);
    EXPECT_EQ(scroll->maximum(), 100);
    EXPECT_EQ(scroll->singleStep(), 1);
    EXPECT_EQ(scroll->pageStep(), 10);
    PictureWidget* picture = form.Picture();
    EXPECT_EQ(picture->width(), picture->height());
}

TEST(Form1Window, ToolButtonsDoWhatTheirViewMenuTwinsDo) {
    // The first name is the tool button, the second the View menu item. The names have to match
    // the object names letter for letter, ZXIcomCMD included.
    const std::pair<const char*, const char*> twins[] = {
        {"YXIconCMD", "YXCMD"},          {"YZIconCMD", "YZCMD"},
        {"ZXIcomCMD", "ZXCMD"},          {"IsoIconCMD", "IsoCMD"},
        {"ZoomInIcon", "ZoomInCMD"},     {"ZoomOutIcon", "ZoomOutCMD"},
        {"ClrScrCMD", "ClearScreenCMD"}, {"RedrawIconCMD", "RedrawCMD"},
    };
    for (auto [button, item] : twins) {
        // Two separate windows get the same object and the same starting view, so a difference
        // afterwards can only come from the way the command was started.
        Form1 byButton, byMenu;
        for (Form1* f : {&byButton, &byMenu}) {
            AppendRecord(f->State(), "BOX 0.0 0.0 0.0 0.0 0.0 0.0 .5 .5 .5");
            f->findChild<QAction*>("YZCMD")->trigger();  // start from a view every twin changes
        }
        QTest::mouseClick(byButton.findChild<QPushButton*>(button), Qt::LeftButton);
        byMenu.findChild<QAction*>(item)->trigger();
        const ViewState& a = byButton.State().view;
        const ViewState& b = byMenu.State().view;
        EXPECT_EQ(a.ViewA, b.ViewA) << button;
        EXPECT_EQ(a.ViewB, b.ViewB) << button;
        EXPECT_EQ(a.WXmin, b.WXmin) << button;
        EXPECT_EQ(a.WYmax, b.WYmax) << button;
        EXPECT_EQ(byButton.findChild<QLineEdit*>("XminText")->text(),
                  byMenu.findChild<QLineEdit*>("XminText")->text())
            << button;
        // The pixels are compared as well, since a command may change the picture and leave the
        // view's numbers alone.
        EXPECT_EQ(byButton.Picture()->Image(), byMenu.Picture()->Image()) << button;
    }
}

TEST(Form1Window, TheScrollBarSelectsAndAPressOnPicture1Picks) {
    Form1 form;
    App& app = form.State();
    AppendRecord(app, "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
    AppendRecord(app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    form.SyncFromState();
    auto* scroll = form.findChild<QScrollBar*>("VScroll1");
    // Setting the value sends the same signal as a user's scrolling, so the window's own handler
    // selects the object and fills ObjectText.
    scroll->setValue(2);
    EXPECT_EQ(app.objects.CurrentObject, 2);
    EXPECT_EQ(form.findChild<QLineEdit*>("ObjectText")->text(),
              "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    scroll->setValue(5);
    EXPECT_EQ(app.objects.CurrentObject, 0) << "past the last object nothing is current";

    form.findChild<QAction*>("YXCMD")->trigger();
    // The selection is cleared first, so that the 1 found after the click is the work of the pick.
    // The scroll bar has to follow it back from 5 to 1.
    app.objects.CurrentObject = 0;
    // Both objects sit at the origin, which the YX view draws in the middle of the picture, so a
    // press there is equally near to each of them.
    const QPoint centre(form.Picture()->width() / 2, form.Picture()->height() / 2);
    QTest::mouseClick(form.Picture(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(app.objects.CurrentObject, 1) << "equal distances pick the earlier object";
    EXPECT_EQ(scroll->value(), 1);
    // Three quarters across a window from -1 to 1 is -1 + 0.75 * 2 = 0.5, the coordinate expected
    // below. Dividing by 4.0 keeps the fraction that whole numbers would drop.
    const QPointF at(form.Picture()->width() * 3 / 4.0, centre.y());
    // The move is built by hand and sent straight to the widget, so it needs no real pointer. With
    // no button held it only reports the position, and sendEvent returns after the handler has
    // run, so the text can be read at once.
    QMouseEvent move(QEvent::MouseMove, at, form.Picture()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.Picture(), &move);
    EXPECT_EQ(form.findChild<QLineEdit*>("PointWXText")->text(), "0.5");
}

TEST(Form1Window, PanStepTypedIntoItsBoxIsTaken) {
    Form1 form;
    auto* box = form.findChild<QLineEdit*>("PanValueText");
    // Selecting the old text makes the first key replace it; otherwise the typed characters would
    // join the " .25" already there.
    box->selectAll();
    QTest::keyClicks(box, ".5");
    // No Enter is pressed and the box keeps the focus, so the step has to be taken as the text
    // changes. The value 0.5 is exact in binary, which lets floats be compared with ==.
    EXPECT_EQ(form.State().view.PanStep, 0.5f);
    QTest::mouseClick(form.findChild<QWidget*>("RightIcon"), Qt::LeftButton);
    // The left edge moves from -1 by the typed step to -0.5; the start-up step of .25 would have
    // given -0.75.
    EXPECT_EQ(form.State().view.WXmin, -0.5f);
}

}  // namespace
}  // namespace vexlor::ui
