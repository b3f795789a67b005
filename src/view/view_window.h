#pragma once
// The view window: what part of the model is visible, and the refreshing of the surface.

#include <string>

#include "core/surface.h"
#include "state/view_state.h"

namespace vexlor {

struct App;

// The full scene: the grid when it is on, the axes, every record in list order, then the
// pointer points joined in order. It does not clear; callers clear first when they need to.
void RedrawAll(App& app);

// The three axes from the origin, 0.75 WXmax long: x red, y green, z blue; colour 0 after.
void DrawAxes(const ViewState& view, Surface& surface);
void DrawAxes(App& app);
// The grid's lines in its plane, in the current colour.
void DrawGrid(const ViewState& view, Surface& surface, const GridDef& grid);
// The lattice from the window and GridDivisions; the plane letter is kept.
void DeriveGrid(ViewState& view);
// The plane letter of the current view, stored in CurrentGrid.Plane; an angle triple that is
// none of the four views keeps the letter.
std::string CurrentPlane(ViewState& view);

// Clears, sets the view angles (radians) and redraws.
void SetView(App& app, float a, float b, float c);

// The four limits in XminText, YminText, XmaxText and YmaxText, as "#####.##".
void ShowWorldLimits(App& app);
inline constexpr const char* WorldLimitPattern = "#####.##";

// The general numeric form with a leading blank for a non-negative value (" .25"), as the
// pan step and grid read-outs show numbers.
std::string SignedNumberText(float v);

// The view's start-up state and the texts of its controls, in the order of the reset: pan step,
// auto-redraw, zoom factor, grid, snap, iso view, viewport, window, colour, clear and redraw,
// limit read-outs, grid divisions.
void ResetView(App& app);

// The surface asks to be repainted: the scene is drawn again without clearing.
void Picture1Repaint(App& app);

}  // namespace vexlor
