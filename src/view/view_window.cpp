/*
 * Draws the whole scene and maintains the state it depends on: window limits, view angles, grid
 * lattice and the texts of the view controls. RedrawAll is the common path, and it reads ViewState
 * as it stands, so callers change angles or limits first and then redraw. DeriveGrid stores the
 * lattice in CurrentGrid and DrawGrid only reads it, so a new window or division count shows in
 * the grid only after DeriveGrid has run.
 */
#include "view/view_window.h"

#include <cctype>
#include <cmath>

#include "core/number_text.h"
#include "core/pattern_text.h"
#include "state/app.h"
#include "view/draw_object.h"
#include "view/projection.h"
#include "view/view_modes.h"

namespace vexlor {

namespace {

// The cast to unsigned char matters because tolower is undefined for negative char values other
// than EOF.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// View-plane coordinates to a model point in the grid's plane.
Vec3 OnGridPlane(const GridDef& g, const std::string& plane, float u, float v) {
    // In the x plane u runs along z and v along y, so u = 2, v = 3 at level 0 gives (0, 3, 2). A
    // letter other than x or y falls through to the z plane.
    if (plane == "x") return {g.Level, v, u};
    if (plane == "y") return {u, g.Level, v};
    return {u, v, g.Level};
}

}  // namespace

void RedrawAll(App& app) {
    ViewState& view = app.view;
    if (view.GridOn == 1) {
        // The angles may have changed since the last drawing, so the plane letter is refreshed
        // before DrawGrid reads it.
        CurrentPlane(view);
        app.surface.SetColor(LightGrey);
        DrawGrid(view, app.surface, view.CurrentGrid);
    }
    // Besides drawing the axes this leaves the colour at Black, replacing the grid's grey before
    // the objects are drawn.
    DrawAxes(app);
    // Records count from 1, whereas the pointer points below count from 0.
    for (int i = 1; i <= app.objects.ObjectCount; ++i) {
        app.platform.KeepAnswering();
        DrawObject(app, app.objects.Record(i));
    }
    const PointList& points = app.points;
    if (points.PointCount >= 1) {
        // The first point has no predecessor, so it gets a marker but no joining line.
        DrawPointMarker(view, app.surface, points.Points[0]);
        for (size_t i = 1; i < static_cast<size_t>(points.PointCount); ++i) {
            DrawPointMarker(view, app.surface, points.Points[i]);
            DrawLine3D(view, app.surface, points.Points[i], points.Points[i - 1]);
        }
    }
}

void DrawAxes(const ViewState& view, Surface& surface) {
    // The same length for all three axes, whatever the height of the window.
    const float length = 0.75f * view.WXmax;
    surface.SetColor(Red);
    DrawLine3D(view, surface, {0, 0, 0}, {length, 0, 0});
    surface.SetColor(Green);
    DrawLine3D(view, surface, {0, 0, 0}, {0, length, 0});
    surface.SetColor(Blue);
    DrawLine3D(view, surface, {0, 0, 0}, {0, 0, length});
    surface.SetColor(Black);
}

void DrawAxes(App& app) { DrawAxes(app.view, app.surface); }

void DrawGrid(const ViewState& view, Surface& surface, const GridDef& g) {
    const std::string plane = Lower(g.Plane);
    const float uEnd = g.UStart + g.UStep * static_cast<float>(g.UCount);
    const float vEnd = g.VStart + g.VStep * static_cast<float>(g.VCount);
    // Both end lines are included: a count of 20 draws 21 lines. Multiplying by the index keeps
    // rounding errors from adding up.
    for (int i = 0; i <= g.VCount; ++i) {
        const float v = g.VStart + static_cast<float>(i) * g.VStep;
        DrawLine3D(view, surface, OnGridPlane(g, plane, uEnd, v),
                   OnGridPlane(g, plane, g.UStart, v));
    }
    for (int i = 0; i <= g.UCount; ++i) {
        const float u = g.UStart + static_cast<float>(i) * g.UStep;
        DrawLine3D(view, surface, OnGridPlane(g, plane, u, vEnd),
                   OnGridPlane(g, plane, u, g.VStart));
    }
}

void DeriveGrid(ViewState& view) {
    GridDef& g = view.CurrentGrid;
    const int16_t n = view.GridDivisions;
    // The sum of the absolute limits is the window's width only when it contains the origin.
    g.UStart = view.WXmin;
    // Limits of -1 and 1 with 20 divisions give a step of 0.1. The count must not be 0;
    // GridSpaceCMD accepts only 2 or more.
    g.UStep = (std::fabs(view.WXmin) + std::fabs(view.WXmax)) / static_cast<float>(n);
    g.UCount = n;
    g.VStart = view.WYmin;
    g.VStep = (std::fabs(view.WYmin) + std::fabs(view.WYmax)) / static_cast<float>(n);
    g.VCount = n;
    g.Level = 0;
}

std::string CurrentPlane(ViewState& view) {
    std::string& plane = view.CurrentGrid.Plane;
    switch (ViewModeOf(view)) {
        case ViewMode::Iso:
        case ViewMode::YX:
            plane = "z";
            break;
        case ViewMode::YZ:
            plane = "x";
            break;
        case ViewMode::ZX:
            plane = "y";
            break;
        case ViewMode::Other:
            break;
    }
    return plane;
}

void SetView(App& app, float a, float b, float c) {
    app.surface.Clear();
    SetViewAngles(app.view, a, b, c);
    RedrawAll(app);
}

void ShowWorldLimits(App& app) {
    app.form["XminText"] = PatternText(app.view.WXmin, WorldLimitPattern);
    app.form["YminText"] = PatternText(app.view.WYmin, WorldLimitPattern);
    app.form["XmaxText"] = PatternText(app.view.WXmax, WorldLimitPattern);
    app.form["YmaxText"] = PatternText(app.view.WYmax, WorldLimitPattern);
}

std::string SignedNumberText(float v) { return (v < 0 ? "" : " ") + NumberText(v); }

void ResetView(App& app) {
    ViewState& view = app.view;
    view.WXmin = -1;
    view.WYmin = -1;
    view.WXmax = 1;
    view.WYmax = 1;
    view.PanStep = 0.25f;
    view.AutoRedrawOn = 0;
    app.surface.SetAutoRedraw(false);
    app.form["AutoRedrawIcon"] = "AutoRedraw OFF";
    app.form["ZoomFactor"] = "2.0";
    app.form["PanValueText"] = SignedNumberText(view.PanStep);
    view.GridOn = 0;
    app.form["GridCMD"] = "GridOff";
    view.SnapOn = 0;
    app.form["SnapCMD"] = "SnapOff";
    SetViewAngles(view, 0.4f, 0.4f, 0);
    view.CurrentGrid.Plane = "z";
    SetViewport(view, app.surface, 0, 0, 10000, 10000);
    SetWindow(view, -1, -1, 1, 1);
    app.surface.SetColor(Black);
    app.surface.Clear();
    // The grid is off here, so this redraw does not need the lattice, which is derived only at the
    // end.
    RedrawAll(app);
    ShowWorldLimits(app);
    view.GridDivisions = 20;
    DeriveGrid(view);
}

void Picture1Repaint(App& app) { RedrawAll(app); }

}  // namespace vexlor
