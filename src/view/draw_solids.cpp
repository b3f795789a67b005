// The fixed wireframes of the primitive kinds.

#include <cmath>

#include "core/platform.h"
#include "view/draw_object.h"

namespace vexlor {

namespace {

float Cos(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }
float Sin(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }

// Draws the closed or open polyline through the points in the order given.
void Polyline(const Pen& pen, const std::vector<Vec3>& points) {
    // Starting at 1 means an empty or one-point list draws nothing. A closed outline needs its
    // first point repeated at the end.
    for (size_t i = 1; i < points.size(); ++i) pen.Line(points[i - 1], points[i]);
}

// A lattice of points over two angle loops, drawn as polylines along the inner loop for every
// outer value, then along the outer loop for every inner value.
template <typename PointAt>
void DrawLattice(const Pen& pen, const std::vector<float>& outer, const std::vector<float>& inner,
                 PointAt at) {
    // The points are computed twice, once for each direction. With 7 outer and 13 inner values
    // this draws 7 * 12 + 13 * 6 = 162 lines.
    std::vector<Vec3> line;
    for (float e : outer) {
        line.clear();
        for (float g : inner) line.push_back(at(e, g));
        Polyline(pen, line);
    }
    for (float g : inner) {
        line.clear();
        for (float e : outer) line.push_back(at(e, g));
        Polyline(pen, line);
    }
}

}  // namespace

// The box goes through SRT, unlike the other kinds here, so uneven scales stretch it along its own
// edges and its corners stay square. At scale 1 a side is 2 long.
void DrawBox(const Pen& pen, const Transform& t) {
    static const Vec3 corners[8] = {{-1, 1, -1},  {1, 1, -1},  {1, 1, 1},  {-1, 1, 1},
                                    {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}};
    static const int edges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                     {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
    Vec3 v[8];
    for (int i = 0; i < 8; ++i) v[i] = ApplySRT(corners[i], t);
    // The edge table counts corners from 1: {4, 1} joins v[3] and v[0].
    for (const auto& e : edges) pen.Line(v[e[0] - 1], v[e[1] - 1]);
}

void DrawCone(const Pen& pen, float r, float h, const Transform& t) {
    // The apex sits at the object's origin and the base circle lies h below it, so the translation
    // places the tip.
    const Vec3 apex = ApplyRST({0, 0, 0}, t);
    Vec3 previous;
    bool first = true;
    for (float a : AngleLoop(0, 360, 15)) {
        const Vec3 b = ApplyRST({r * Cos(a), -h, r * Sin(a)}, t);
        // The first rim point has no predecessor. Its side line is not lost: the point at 360
        // degrees falls on the same place and draws it.
        if (!first) {
            pen.Line(previous, b);
            pen.Line(apex, b);
        }
        previous = b;
        first = false;
    }
}

void DrawCylinder(const Pen& pen, float r, float h, const Transform& t) {
    Vec3 topPrevious, bottomPrevious;
    bool first = true;
    for (float a : AngleLoop(0, 360, 15)) {
        const Vec3 top = ApplyRST({r * Cos(a), h / 2, r * Sin(a)}, t);
        const Vec3 bottom = ApplyRST({r * Cos(a), -h / 2, r * Sin(a)}, t);
        if (!first) {
            // The upright is drawn at the previous angle, so the one at 0 degrees is not drawn
            // again at 360.
            pen.Line(topPrevious, bottomPrevious);
            pen.Line(topPrevious, top);
            pen.Line(bottomPrevious, bottom);
        }
        topPrevious = top;
        bottomPrevious = bottom;
        first = false;
    }
}

// The poles lie on the x axis: at e = 90 the cosine is practically 0, and the whole inner ring
// shrinks to the point (rx, 0, 0).
void DrawEllipsoid(const Pen& pen, float rx, float ry, float rz, const Transform& t) {
    DrawLattice(pen, AngleLoop(-90, 90, 30), AngleLoop(-180, 180, 30), [&](float e, float g) {
        return ApplyRST({rx * Sin(e), ry * Cos(e) * Cos(g), rz * Cos(e) * Sin(g)}, t);
    });
}

void DrawSphere(const Pen& pen, float radius, const Transform& t) {
    // Only the x scale sizes a sphere; its rotation and the other scales are not used.
    const float r = radius * t.scale.x;
    const Vec3 c = t.translation;
    // Here the poles lie on the y axis, and the centre is added directly instead of going through
    // ApplyRST.
    DrawLattice(pen, AngleLoop(-90, 90, 30), AngleLoop(0, 360, 30), [&](float e, float g) {
        return Vec3{c.x + r * (Cos(e) * Cos(g)), c.y + r * Sin(e), c.z + r * (Cos(e) * Sin(g))};
    });
}

void DrawTorus(const Pen& pen, float majorRadius, float minorRadius, const Transform& t) {
    DrawLattice(pen, AngleLoop(-180, 180, 30), AngleLoop(0, 360, 30), [&](float e, float g) {
        // Distance of the tube point from the y axis, which the ring circles: radii 3 and 1 give 4
        // at e = 0 and 2 at e = 180.
        const float ring = majorRadius + minorRadius * Cos(e);
        return ApplyRST({ring * Cos(g), minorRadius * Sin(e), ring * Sin(g)}, t);
    });
}

void DrawPlane(const Pen& pen, const std::string& axis, const Transform& t) {
    std::vector<Vec3> square = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    for (Vec3& p : square) {
        // The square starts in the plane z = 0. For X, (1, -1, 0) becomes (0, -1, 1), in the plane
        // x = 0; text other than X or Y leaves it as it is. The swap must precede the transform,
        // since it picks the object's own axis.
        if (axis == "X" || axis == "x") std::swap(p.x, p.z);
        if (axis == "Y" || axis == "y") std::swap(p.y, p.z);
        p = ApplyRST(p, t);
    }
    // Closed only after the loop, so the repeated corner is already transformed.
    square.push_back(square.front());
    Polyline(pen, square);
}

// A pyramid stands for the field: a unit square from 0 to 1 in x and z, with its tip at height 1
// over the middle.
void DrawHeightField(const Pen& pen, const Transform& t) {
    std::vector<Vec3> base = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    for (Vec3& p : base) p = ApplyRST(p, t);
    const Vec3 top = ApplyRST({0.5f, 1, 0.5f}, t);
    base.push_back(base.front());
    Polyline(pen, base);
    // Stops at 4 because base now holds 5 points, the last repeating the first.
    for (size_t i = 0; i < 4; ++i) pen.Line(base[i], top);
}

void DrawLight(const Pen& pen, const Transform& t) {
    // A light is never rotated.
    Transform unrotated = t;
    // Scale and translation still apply, so the three crossing lines can differ in length.
    unrotated.rotation = {0, 0, 0};
    const Vec3 ends[3][2] = {
        {{1, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, -1, 0}}, {{0, 0, 1}, {0, 0, -1}}};
    for (const auto& e : ends) pen.Line(ApplyRST(e[0], unrotated), ApplyRST(e[1], unrotated));
}

void DrawPolygon(const Pen& pen, const Triangle& corners, const Transform& t) {
    DrawTriangleMesh(pen, {corners}, t);
}

void DrawTriangleMesh(const Pen& pen, const std::vector<Triangle>& triangles, const Transform& t) {
    const PreparedTransform m(t);
    Surface& surface = pen.surface;
    size_t drawn = 0;
    for (const Triangle& tri : triangles) {
        // Reached once per 8192 triangles: a mesh of 20000 calls it twice, a smaller one than 8192
        // not at all.
        if (++drawn % 8192 == 0) KeepAnswering();
        // Each corner is projected once for its two edges.
        const ScreenPoint a = ProjectPoint(pen.view, m.RST(tri[0]));
        const ScreenPoint b = ProjectPoint(pen.view, m.RST(tri[1]));
        const ScreenPoint c = ProjectPoint(pen.view, m.RST(tri[2]));
        // The corners are already projected, so the lines go straight to the surface; pen.Line
        // would project them again.
        surface.Line(a.sx, a.sy, b.sx, b.sy);
        surface.Line(b.sx, b.sy, c.sx, c.sy);
        surface.Line(c.sx, c.sy, a.sx, a.sy);
    }
}

void DrawPathFile(const Pen& pen, const std::vector<Vec3>& points, const Transform& t) {
    const PreparedTransform m(t);
    ScreenPoint previous;
    for (size_t i = 0; i < points.size(); ++i) {
        const ScreenPoint p = ProjectPoint(pen.view, m.RST(points[i]));
        pen.surface.Circle(p.sx, p.sy, PointMarkerRadius);
        // The guard keeps the unset previous point from being used. A single point shows as a lone
        // circle, and the path is not closed.
        if (i > 0) pen.surface.Line(previous.sx, previous.sy, p.sx, p.sy);
        previous = p;
    }
}

}  // namespace vexlor
