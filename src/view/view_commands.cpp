#include "view/view_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/number_text.h"
#include "state/app.h"
#include "view/drawn_extent.h"
#include "view/projection.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

// Scales all four limits about a world point (cx, cy): zoom in divides, zoom out multiplies,
// by the zoom factor raised to `exponent`.
void Zoom(App& app, bool in, float cx, float cy, double exponent = 1) {
    const double typed = NumberValue(app.form.Get("ZoomFactor"));
    // A factor of 0 or below would collapse or mirror the window.
    if (typed <= 0) {
        app.platform.Beep();
        return;
    }
    const double factor = exponent == 1 ? typed : std::pow(typed, exponent);
    ViewState& v = app.view;
    auto scaled = [&](float limit, float centre) {
        return static_cast<float>(centre +
                                  (in ? (limit - centre) / factor : (limit - centre) * factor));
    };
    // A zoom that would collapse the window is refused by SetWindow and leaves it as it was.
    SetWindow(v, scaled(v.WXmin, cx), scaled(v.WYmin, cy), scaled(v.WXmax, cx),
              scaled(v.WYmax, cy));
    DeriveGrid(v);
    app.surface.Clear();
    RedrawAll(app);
    ShowWorldLimits(app);
}

WorldPoint WorldAt(const ViewState& view, float x, float y) {
    auto unit = [](float v) {
        return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
    };
    return ScreenToWorld(view, unit(x), unit(y));
}

// Moves the window by the pan step; the grid stays where it was in world space.
void Pan(App& app, float dx, float dy) {
    ViewState& v = app.view;
    // Far from the origin a step can round both limits onto one value; such a pan is refused.
    SetWindow(v, v.WXmin + dx, v.WYmin + dy, v.WXmax + dx, v.WYmax + dy);
    ShowWorldLimits(app);
    app.surface.Clear();
    RedrawAll(app);
}

}  // namespace

void IsoCMD(App& app) { SetView(app, 0.4f, 0.4f, 0); }
void YXCMD(App& app) { SetView(app, 0, 0, 0); }
void YZCMD(App& app) { SetView(app, 0, static_cast<float>(Rad(90)), 0); }
void ZXCMD(App& app) { SetView(app, static_cast<float>(Rad(90)), 0, 0); }

// The buttons zoom about the world origin, the wheel about the pointer.
void ZoomInCMD(App& app) { Zoom(app, true, 0, 0); }
void ZoomOutCMD(App& app) { Zoom(app, false, 0, 0); }

void ZoomAtPointer(App& app, bool in, float x, float y) {
    const WorldPoint w = WorldAt(app.view, x, y);
    Zoom(app, in, w.wx, w.wy);
}

void ZoomNotchAtPointer(App& app, bool in, float x, float y) {
    const WorldPoint w = WorldAt(app.view, x, y);
    Zoom(app, in, w.wx, w.wy, WheelNotchExponent);
}

void FitAllCMD(App& app) {
    const std::optional<DrawnExtent> extent = DrawnExtentOfObjects(app.objects, app.view);
    if (!extent) {
        app.platform.Beep();
        return;
    }
    ViewState& v = app.view;
    const double cx = (extent->xmin + extent->xmax) / 2;
    const double cy = (extent->ymin + extent->ymax) / 2;
    double half = std::max(extent->xmax - extent->xmin, extent->ymax - extent->ymin) / 2;
    // A lone point or a flat line still gets a window around it.
    if (half < Eps) half = 1;
    half *= 1 + FitAllMargin;
    if (SetWindow(v, static_cast<float>(cx - half), static_cast<float>(cy - half),
                  static_cast<float>(cx + half), static_cast<float>(cy + half)) != 1) {
        app.platform.Beep();
        return;
    }
    DeriveGrid(v);
    app.surface.Clear();
    RedrawAll(app);
    ShowWorldLimits(app);
}

void DragWindow(App& app, float fromX, float fromY, float toX, float toY) {
    const WorldPoint from = WorldAt(app.view, fromX, fromY);
    const WorldPoint to = WorldAt(app.view, toX, toY);
    // The world follows the pointer, so the window moves the other way.
    Pan(app, from.wx - to.wx, from.wy - to.wy);
}

void LeftIcon(App& app) { Pan(app, -app.view.PanStep, 0); }
void RightIcon(App& app) { Pan(app, app.view.PanStep, 0); }
void UpIcon(App& app) { Pan(app, 0, app.view.PanStep); }
void DownIcon(App& app) { Pan(app, 0, -app.view.PanStep); }

void PanValueText(App& app) {
    app.view.PanStep = static_cast<float>(NumberValue(app.form.Get("PanValueText")));
}

void WorldCMD(App& app) {
    ViewState& v = app.view;
    static const std::array<const char*, 4> prompts = {"World Xmin", "World Ymin", "World Xmax",
                                                       "World Ymax"};
    std::array<float, 4> limits = {v.WXmin, v.WYmin, v.WXmax, v.WYmax};
    for (bool retry = false;; retry = true) {
        bool anyAnswer = false;
        for (size_t i = 0; i < prompts.size(); ++i) {
            const std::string answer = app.platform.InputBox(prompts[i], "", NumberText(limits[i]));
            if (answer.empty()) continue;
            // A value beyond a single's range is asked for again.
            const std::optional<float> value = SingleValue(answer);
            if (!value) {
                --i;
                continue;
            }
            limits[i] = *value;
            anyAnswer = true;
        }
        // After a refusal, cancelling all four prompts is the way out: the window stays as it was.
        if (retry && !anyAnswer) return;
        if (SetWindow(v, limits[0], limits[1], limits[2], limits[3]) == 1) break;
        app.platform.Beep();
    }
    DeriveGrid(v);
    app.surface.Clear();
    RedrawAll(app);
    ShowWorldLimits(app);
}

void GridCMD(App& app) {
    ViewState& v = app.view;
    if (v.GridOn == 0) {
        v.GridOn = 1;
        app.form["GridCMD"] = "GridOn";
        // The view may have changed while the grid was off.
        CurrentPlane(v);
        app.surface.SetColor(LightGrey);
        DrawGrid(v, app.surface, v.CurrentGrid);
        DrawAxes(app);
    } else {
        // Nothing is erased until the next redraw.
        v.GridOn = 0;
        app.form["GridCMD"] = "GridOff";
    }
}

void GridSpaceCMD(App& app) {
    double value = 0;
    do {
        const std::string answer = app.platform.InputBox(GridPrompt, GridPromptTitle,
                                                         SignedNumberText(app.view.GridDivisions));
        if (answer.empty()) return;
        value = NumberValue(answer);
    } while (value < 2);
    app.view.GridDivisions = RoundToInt16(value);
    DeriveGrid(app.view);
    app.surface.Clear();
    RedrawAll(app);
}

void SnapCMD(App& app) {
    ViewState& v = app.view;
    v.SnapOn = v.SnapOn == 0 ? 1 : 0;
    app.form["SnapCMD"] = v.SnapOn == 1 ? "SnapOn" : "SnapOff";
}

void ClearScreenCMD(App& app) { app.surface.Clear(); }

void RedrawCMD(App& app) {
    SetViewport(app.view, app.surface, 0, 0, 10000, 10000);
    app.surface.Clear();
    RedrawAll(app);
}

void AutoRedrawIcon(App& app) {
    ViewState& v = app.view;
    app.surface.Clear();
    v.AutoRedrawOn = v.AutoRedrawOn == 0 ? 1 : 0;
    app.form["AutoRedrawIcon"] = v.AutoRedrawOn == 1 ? "AutoRedraw ON" : "AutoRedraw OFF";
    app.surface.SetAutoRedraw(v.AutoRedrawOn == 1);
    RedrawAll(app);
}

}  // namespace vexlor
