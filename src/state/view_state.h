#pragma once
// The view subsystem's state: view angles and their coefficients, the world window, the
// viewport, pan, grid, snap and auto-redraw, and the Bezier display options the drawing reads.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexlor {

// The thirteen products of the view angles' sines and cosines that ViewRotate uses, k1..k13
// at indices 0..12. Recomputed only when the angles change.
using ViewCoefficients = std::array<float, 13>;
ViewCoefficients ViewCoefficientsFor(float a, float b, float c);

// The grid lattice. U runs left to right across the view plane, V bottom to top.
struct GridDef {
    float UStart = -1;
    float VStart = -1;
    float UStep = 0.1f;
    float VStep = 0.1f;
    float Level = 0;  // the grid plane always passes through the origin
    int16_t UCount = 20;
    int16_t VCount = 20;
    std::string Plane = "z";  // "x", "y" or "z"
};

// How Bezier patch objects are drawn: BezierDialog's values.
struct BezierDisplay {
    bool MeshStatus = false;        // the evaluated surface mesh
    bool ControlGridStatus = true;  // the control net and the selection markers
    int16_t MeshLines = 4;          // mesh lines per patch side, 3 to 13
};

struct ViewState {
    // View angles in radians: about X, Y and Z. Start-up: the iso view.
    float ViewA = 0.4f;
    float ViewB = 0.4f;
    float ViewC = 0;
    ViewCoefficients K = ViewCoefficientsFor(0.4f, 0.4f, 0);

    // The world window.
    float WXmin = -1;
    float WYmin = -1;
    float WXmax = 1;
    float WYmax = 1;

    // The viewport on the surface, in surface units.
    int16_t VX1 = 0;
    int16_t VY1 = 0;
    int16_t VX2 = 10000;
    int16_t VY2 = 10000;

    float PanStep = 0.25f;
    int16_t GridDivisions = 20;
    int16_t GridOn = 0;
    int16_t SnapOn = 0;
    int16_t AutoRedrawOn = 0;
    GridDef CurrentGrid;

    BezierDisplay Bezier;
};

}  // namespace vexlor
