#pragma once
// The wireframe of every object kind. A record is drawn in the surface's current colour, so
// drawing it in colour 15 erases it.

#include <string>

#include "core/records.h"
#include "core/surface.h"
#include "files/data_files.h"
#include "state/view_state.h"
#include "view/projection.h"

namespace vexlor {

struct App;

enum class DrawOutcome {
    Drawn,        // including the kinds that draw nothing
    MissingFile,  // the data file named by the record could not be read: nothing was drawn
};

// Draws one record; group markers, CSG records and unknown codes draw nothing. A patch object
// marks the control points of bezSelection.
DrawOutcome DrawObject(const std::string& record, const ViewState& view, Surface& surface,
                       const std::vector<int>& bezSelection = {});
// The same on the program's view and surface, the editor's selection marked on the current
// object; a data file that cannot be read beeps, and the object is skipped.
void DrawObject(App& app, const std::string& record);

// Where each kind's drawing goes.
struct Pen {
    const ViewState& view;
    Surface& surface;
    // The Bezier editor's selection, marked on the patch object being edited.
    const std::vector<int>& bezSelection;
    void Line(const Vec3& a, const Vec3& b) const { DrawLine3D(view, surface, a, b); }
    void Marker(const Vec3& p) const { DrawPointMarker(view, surface, p); }
};

// The two transform orders: scale, rotate (X, Y, Z; a zero angle skipped), translate; or
// rotate first, then scale and translate together. Rotations in radians.
Vec3 ApplySRT(const Vec3& p, const Transform& t);
Vec3 ApplyRST(const Vec3& p, const Transform& t);

// A transform with the cosines and sines of its rotation taken once, for the many points of a
// mesh or a path; the same arithmetic as ApplySRT and ApplyRST, so the same points.
class PreparedTransform {
  public:
    explicit PreparedTransform(const Transform& t);
    Vec3 SRT(const Vec3& p) const;
    Vec3 RST(const Vec3& p) const;

  private:
    Vec3 Rotate(Vec3 p) const;
    Transform t_;
    float cosine_[3] = {1, 1, 1}, sine_[3] = {0, 0, 0};
};

// The values A + i D (degrees converted to single-precision radians) up to B inclusive.
std::vector<float> AngleLoop(float fromDeg, float toDeg, float stepDeg);

// One routine per kind; t holds the rotation in radians.
void DrawBox(const Pen& pen, const Transform& t);
void DrawCone(const Pen& pen, float r, float h, const Transform& t);
void DrawCylinder(const Pen& pen, float r, float h, const Transform& t);
void DrawEllipsoid(const Pen& pen, float rx, float ry, float rz, const Transform& t);
void DrawSphere(const Pen& pen, float radius, const Transform& t);
void DrawTorus(const Pen& pen, float majorRadius, float minorRadius, const Transform& t);
void DrawPlane(const Pen& pen, const std::string& axis, const Transform& t);
void DrawHeightField(const Pen& pen, const Transform& t);
void DrawLight(const Pen& pen, const Transform& t);
void DrawPolygon(const Pen& pen, const Triangle& corners, const Transform& t);
void DrawTriangleMesh(const Pen& pen, const std::vector<Triangle>& triangles, const Transform& t);
void DrawPathFile(const Pen& pen, const std::vector<Vec3>& points, const Transform& t);
// Every patch of the file: the evaluated mesh and/or the control net with the pen's selection,
// as the display options say. The record's transform is not applied.
DrawOutcome DrawBezierFile(const Pen& pen, const std::string& name);
// The same for patches held in memory: the editor shows points being dragged before it writes.
void DrawBezierPatches(const Pen& pen, const std::vector<Patch>& patches);

// Rows top to bottom.
extern const Mat4 BezierBasis;
// The surface of one patch evaluated at N x N parameter points, N - 1 = 1 / du (at most 14
// points a side), drawn in colour 9; the colour is 0 afterwards.
void DrawBezierSurface(const Pen& pen, const Mat4& gx, const Mat4& gy, const Mat4& gz, float du,
                       float dv);

}  // namespace vexlor
