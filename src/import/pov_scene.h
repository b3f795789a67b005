#pragma once
// What reading a scene gives: a tree of shapes in the kinds the program has, each with the one
// matrix that places it, its texture entry, and the items of the scene that were left out.

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vexlor::pov {

using Point = std::array<double, 3>;

// p' = m p + t.
struct Affine {
    std::array<std::array<double, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Point t{0, 0, 0};

    Point Apply(const Point& p) const;
    Point Linear(const Point& v) const;
    // The matrix that applies `first` and then this one.
    Affine After(const Affine& first) const;
    // False when the matrix cannot be inverted.
    bool Inverse(Affine& out) const;
    double Determinant() const;
};

Affine Translation(const Point& v);
Affine Scaling(const Point& s);
// POV-Ray's rotate <a, b, c>: about x, then y, then z, in degrees.
Affine Rotation(const Point& degrees);

using MeshTriangle = std::array<Point, 3>;
using PatchPoints = std::array<Point, 16>;

enum class Shape {
    Sphere,
    Box,
    Cylinder,
    Cone,
    Torus,
    Plane,
    HeightField,
    Mesh,
    Patches,
    Light,
    Group
};

// An item of the report: where it is and what happened to it.
struct Note {
    int file = 0;
    int line = 0;
    std::string text;
};

struct Texture {
    bool set = false;
    std::string entry;
    std::vector<Note> leftOut;
};

struct Node {
    Shape shape = Shape::Sphere;
    std::string keyword;  // as the scene names it: "sphere", "union", ...
    int file = 0;
    int line = 0;
    Affine place;
    // sphere: centre, radius; box: two corners; cylinder: base, cap, radius; cone: base, base
    // radius, cap, cap radius; torus: major, minor; plane: normal, distance; light: position.
    std::array<double, 8> p{};
    std::shared_ptr<std::vector<MeshTriangle>> triangles;
    std::shared_ptr<std::vector<PatchPoints>> patches;
    std::string image;  // height field: the image file as the scene names it
    std::string group;  // "UNION", "DIFFR" or "INTRS"
    std::vector<Node> members;
    Texture texture;
    std::string lightColor;  // the entry of a light
    std::vector<Note> notes;
};

struct SourceFile {
    std::string path;
    std::string name;  // as the report names it
};

}  // namespace vexlor::pov
