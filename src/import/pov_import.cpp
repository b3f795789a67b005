/*
 * Turns a POV-Ray scene into object-list records, an entry for each record, data files and a
 * report of what did not carry over. ImportPovScene parses the scene and gives a top-level object
 * its own Builder, whose Emit carries matrices and entries down the tree and whose Shape writes a
 * leaf as a record. The matrix helpers split a matrix into the angles and scales a record holds; a
 * shape whose matrix will not split is re-expressed, baked into points or left out with a note. A
 * Builder's output joins the result whole or not at all, so a full list never cuts a group in
 * half.
 */
#include "import/pov_import.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "core/number_text.h"
#include "core/records.h"
#include "core/text_file.h"
#include "files/data_files.h"

namespace vexlor {

namespace {

using pov::Affine;
using pov::Node;
using pov::Point;
using pov::Shape;

constexpr double Pi = 3.14159265358979323846;
// Used on unit vectors or relative to a scale, so object size does not matter: scales 2 and
// 2.000001 count as equal, 2 and 2.00001 do not.
constexpr double Tight = 1e-6;

double Dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Length(const Point& a) { return std::sqrt(Dot(a, a)); }
Point Minus(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Point Times(const Point& a, double f) { return {a[0] * f, a[1] * f, a[2] * f}; }
Point Cross(const Point& a, const Point& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Anything under 1e-12 is written as a plain 0, which also drops the sign of -0. Record numbers
// are narrowed to float at this last step, after the arithmetic in double.
std::string N(double v) {
    if (std::fabs(v) < 1e-12) v = 0;
    return NumberText(static_cast<float>(v));
}

std::string Vec(const Point& p) { return N(p[0]) + " " + N(p[1]) + " " + N(p[2]); }

// The 3x3 product a b, so b acts on a point first. The translation stays that of a; a caller whose
// origin lies elsewhere sets its own.
Affine Multiply(const Affine& a, const std::array<std::array<double, 3>, 3>& b) {
    Affine r = a;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b[0][j] + a.m[i][1] * b[1][j] + a.m[i][2] * b[2][j];
    return r;
}

// The rotate <a, b, c> of a rotation matrix, with b within +-90 degrees.
Point Euler(const std::array<std::array<double, 3>, 3>& r) {
    // Rounding can push the sine just past 1, where asin returns NaN.
    const double sb = std::clamp(-r[2][0], -1.0, 1.0);
    const double b = std::asin(sb);
    double a, c;
    // The root is cos b. While it is not zero, a and c can be read separately: a quarter turn
    // about z has r[1][0] = 1 and r[0][0] = 0, which gives c = 90 and a = b = 0.
    if (std::sqrt(r[2][1] * r[2][1] + r[2][2] * r[2][2]) > 1e-9) {
        a = std::atan2(r[2][1], r[2][2]);
        c = std::atan2(r[1][0], r[0][0]);
    } else {
        // With b at +-90 the x and z turns share one axis and only their combination is fixed, so
        // c is set to 0 and a takes the whole turn. Multiplying by sb, which is +-1 here, removes
        // the sign that sin b puts on r[0][1].
        c = 0;
        a = std::atan2(sb * r[0][1], r[1][1]);
    }
    Point d = {a * 180 / Pi, b * 180 / Pi, c * 180 / Pi};
    for (double& x : d)
        if (std::fabs(x) < 1e-10) x = 0;
    return d;
}

// Angles in degrees and a scale for each axis. A mirroring matrix shows as a negative x scale,
// where both split functions put the sign.
struct Placement {
    Point rotation{0, 0, 0};
    Point scale{1, 1, 1};
};

// Expects unit vectors, which both callers prepare: a dot product is then the cosine of the angle
// between two of them.
bool Orthogonal(const std::array<Point, 3>& v) {
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = i + 1; j < 3; ++j)
            if (std::fabs(Dot(v[i], v[j])) > Tight) return false;
    return true;
}

// Builds the matrix again from the angles, so they are accepted only when pov::Rotation reads them
// as the rotation they came from.
bool SameRotation(const Point& angles, const std::array<std::array<double, 3>, 3>& r) {
    const Affine back = pov::Rotation(angles);
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            if (std::fabs(back.m[i][j] - r[i][j]) > 1e-6) return false;
    return true;
}

// m = S R: the program's order for most kinds (rotated, then scaled along the model axes).
bool ScaleAfterRotation(const std::array<std::array<double, 3>, 3>& m, Placement& out) {
    std::array<Point, 3> rows;
    std::array<std::array<double, 3>, 3> r{};
    // Row i of S R is row i of R times scale i, so the row lengths are the scales. Rows (0, -2,
    // 0), (3, 0, 0), (0, 0, 1) give scales 2, 3, 1 and a turn of 90 about z.
    for (size_t i = 0; i < 3; ++i) {
        const Point row = {m[i][0], m[i][1], m[i][2]};
        const double s = Length(row);
        // A zero row has no direction to normalize. `out` may be partly filled by now, so it holds
        // a usable result only when the function returns true.
        if (s == 0 || !std::isfinite(s)) return false;
        out.scale[i] = s;
        rows[i] = Times(row, 1 / s);
    }
    if (!Orthogonal(rows)) return false;
    // A negative determinant means a mirror image, which no angles can express. Negating one row
    // and its scale leaves the product unchanged and makes r a true rotation.
    if (Dot(Cross(rows[0], rows[1]), rows[2]) < 0) {
        out.scale[0] = -out.scale[0];
        rows[0] = Times(rows[0], -1);
    }
    for (size_t i = 0; i < 3; ++i) r[i] = {rows[i][0], rows[i][1], rows[i][2]};
    out.rotation = Euler(r);
    return SameRotation(out.rotation, r);
}

// m = R S: a box is scaled before it is rotated.
bool RotationAfterScale(const std::array<std::array<double, 3>, 3>& m, Placement& out) {
    std::array<Point, 3> cols;
    // In R S the scales are the column lengths instead. The matrix with rows (0, -2, 0), (3, 0,
    // 0), (0, 0, 1) gives 3, 2, 1 here but 2, 3, 1 as S R, so the two results are not
    // interchangeable.
    for (size_t j = 0; j < 3; ++j) {
        const Point col = {m[0][j], m[1][j], m[2][j]};
        const double s = Length(col);
        if (s == 0 || !std::isfinite(s)) return false;
        out.scale[j] = s;
        cols[j] = Times(col, 1 / s);
    }
    if (!Orthogonal(cols)) return false;
    if (Dot(Cross(cols[0], cols[1]), cols[2]) < 0) {
        out.scale[0] = -out.scale[0];
        cols[0] = Times(cols[0], -1);
    }
    std::array<std::array<double, 3>, 3> r{};
    // The unit columns go back into row order, since Euler indexes by row first.
    for (size_t i = 0; i < 3; ++i) r[i] = {cols[0][i], cols[1][i], cols[2][i]};
    out.rotation = Euler(r);
    return SameRotation(out.rotation, r);
}

// The rotation that turns the unit vector `from` into the unit vector `to`.
std::array<std::array<double, 3>, 3> Align(const Point& from, const Point& to) {
    std::array<std::array<double, 3>, 3> r{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const double c = Dot(from, to);
    // The vectors already agree; the cross product below would be too short to give an axis.
    if (c > 1 - 1e-15) return r;
    Point axis = Cross(from, to);
    double s = Length(axis);
    if (s < 1e-12) {
        // Opposite: half a turn about an axis across `from`.
        axis = std::fabs(from[0]) < 0.9 ? Cross(from, {1, 0, 0}) : Cross(from, {0, 1, 0});
        // The 0.9 test crosses `from` with an axis well away from it, so this length is at least
        // about 0.43 and the division is sound.
        axis = Times(axis, 1 / Length(axis));
        // Half a turn about a unit axis is 2 axis axis^T - I.
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j) r[i][j] = 2 * axis[i] * axis[j] - (i == j ? 1 : 0);
        return r;
    }
    axis = Times(axis, 1 / s);
    const double t = 1 - c;
    const double x = axis[0], y = axis[1], z = axis[2];
    // The axis-angle rotation matrix, with c and s the cosine and sine of the angle between the
    // two vectors.
    r = {{{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
          {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
          {t * x * z - s * y, t * y * z + s * x, t * z * z + c}}};
    return r;
}

// Eigenvalues and eigenvectors (the columns of v) of a symmetric matrix.
void Jacobi(std::array<std::array<double, 3>, 3> a, Point& values,
            std::array<std::array<double, 3>, 3>& v) {
    v = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // Each step rotates in the p-q plane to clear a[p][q]; clearing one pair can refill another,
    // hence the repeated sweeps, which end once the off-diagonal part is negligible. Rows (2, 1,
    // 0), (1, 2, 0), (0, 0, 5) need one rotation of 45 degrees and give 1, 3 and 5.
    for (int sweep = 0; sweep < 60; ++sweep) {
        const double off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
        if (off < 1e-30) break;
        for (size_t p = 0; p < 3; ++p)
            for (size_t q = p + 1; q < 3; ++q) {
                // An entry that is already zero would make theta divide by zero.
                if (std::fabs(a[p][q]) < 1e-300) continue;
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                // The smaller root of the tangent equation keeps the turn within 45 degrees, which
                // keeps the iteration stable.
                const double t =
                    (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                // Columns first, then rows: together they form J^T a J, which leaves the
                // eigenvalues alone. The third loop gathers the same rotations into v, so column i
                // of v belongs to values[i].
                for (size_t k = 0; k < 3; ++k) {
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (size_t k = 0; k < 3; ++k) {
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
                for (size_t k = 0; k < 3; ++k) {
                    const double vkp = v[k][p], vkq = v[k][q];
                    v[k][p] = c * vkp - s * vkq;
                    v[k][q] = s * vkp + c * vkq;
                }
            }
    }
    values = {a[0][0], a[1][1], a[2][2]};
}

std::string Kind(const Node& n) { return n.keyword; }

// Collects the output of one top-level object, apart from the result, so that the caller can drop
// it whole when the list has no room for it.
struct Builder {
    const PovImportOptions& options;
    const pov::ParsedScene& scene;
    PovImport& out;
    // records[i] and entries[i] describe the same list line, so whatever appends to one must
    // append to the other.
    std::vector<std::string> records;
    std::vector<std::string> entries;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<pov::Note> notes;
    int objects = 0, groups = 0, lights = 0;
    // Starts at the number of data files the import already holds, so names stay distinct across
    // Builders. A dropped Builder's numbers are used again.
    int fileCount = 0;
    std::string sceneDir;

    void Say(const Node& n, const std::string& text) {
        notes.push_back(pov::Note{n.file, n.line, text});
    }

    // Keeps the content in memory and returns the name for the record to cite; nothing is written
    // to disk here. With two files already taken, the next mesh is the data base name plus _3.raw.
    std::string DataFile(const std::string& extension, std::string content) {
        const std::string name = options.dataBase + "_" + std::to_string(++fileCount) + extension;
        files.emplace_back(name, std::move(content));
        return name;
    }

    void Add(const std::string& record, const std::string& entry) {
        records.push_back(record);
        entries.push_back(entry);
        ++objects;
    }

    // The nine numbers that end a record, in the order rotation, translation, scale.
    std::string Transform(const Placement& p, const Point& t) {
        return Vec(p.rotation) + " " + Vec(t) + " " + Vec(p.scale);
    }

    // With `apply` null the points stay in the shape's own axes and the record must carry the
    // placement. Otherwise the matrix goes into the points, in double before the cast to float,
    // and the record must have an identity placement, or the matrix would act twice.
    std::string MeshFile(const std::vector<pov::MeshTriangle>& tris, const Affine* apply) {
        std::vector<Triangle> t;
        t.reserve(tris.size());
        for (const auto& tri : tris) {
            Triangle f;
            for (size_t k = 0; k < 3; ++k) {
                const Point p = apply ? apply->Apply(tri[k]) : tri[k];
                f[k] = Vec3{static_cast<float>(p[0]), static_cast<float>(p[1]),
                            static_cast<float>(p[2])};
            }
            t.push_back(f);
        }
        return DataFile(".raw", TriangleFileText(t, TriangleNumbers::Print));
    }

    // A shape whose matrix the record cannot hold, as triangles with the matrix applied.
    void AsMesh(const Node& n, const std::vector<pov::MeshTriangle>& local, const Affine& world,
                const std::string& entry, const std::string& why) {
        Say(n, Kind(n) + " becomes a mesh: " + why);
        Add("RAW " + MeshFile(local, &world) + " 0 0 0 0 0 0 1 1 1", entry);
    }

    // Turns the profile about the y axis, with one band of `sides` quads between neighbouring
    // profile points.
    static std::vector<pov::MeshTriangle> Lathe(
        const std::vector<std::pair<double, double>>& profile, int sides) {
        // profile: (radius, y) points from bottom to top; closed at the axis where radius is 0.
        std::vector<pov::MeshTriangle> tris;
        for (size_t i = 0; i + 1 < profile.size(); ++i)
            for (int s = 0; s < sides; ++s) {
                const double a0 = 2 * Pi * s / sides, a1 = 2 * Pi * (s + 1) / sides;
                const auto at = [&](size_t k, double a) {
                    return Point{profile[k].first * std::cos(a), profile[k].second,
                                 profile[k].first * std::sin(a)};
                };
                const Point p00 = at(i, a0), p01 = at(i, a1), p10 = at(i + 1, a0),
                            p11 = at(i + 1, a1);
                // At radius 0 both points of that edge fall together and one triangle of the quad
                // has no area, so it is skipped. A cylinder's four-point profile with 32 sides
                // gives 32 + 64 + 32 = 128 triangles.
                if (profile[i].first != 0) tris.push_back({p00, p01, p11});
                if (profile[i + 1].first != 0) tris.push_back({p00, p11, p10});
            }
        return tris;
    }

    // The cube from -1 to 1 on each axis, two triangles a face, matching the half sizes that the
    // box case scales by.
    static std::vector<pov::MeshTriangle> CubeTriangles() {
        std::vector<pov::MeshTriangle> tris;
        for (int axis = 0; axis < 3; ++axis)
            for (int side = -1; side <= 1; side += 2) {
                const auto corner = [&](double u, double v) {
                    Point p{};
                    p[static_cast<size_t>(axis)] = side;
                    p[static_cast<size_t>((axis + 1) % 3)] = u;
                    p[static_cast<size_t>((axis + 2) % 3)] = v;
                    return p;
                };
                tris.push_back({corner(-1, -1), corner(1, -1), corner(1, 1)});
                tris.push_back({corner(-1, -1), corner(1, 1), corner(-1, 1)});
            }
        return tris;
    }

    // Writes one leaf, trying the exact record first and the fallbacks after it. `world` is the
    // full matrix from the shape's axes to the scene. The enum is still found as Shape:: in here,
    // because lookup before :: ignores functions.
    void Shape(const Node& n, const Affine& world, const std::string& entry) {
        const auto& p = n.p;
        Placement pl;
        switch (n.shape) {
            case Shape::Sphere: {
                const Point c = world.Apply({p[0], p[1], p[2]});
                const double r = std::fabs(p[3]);
                if (ScaleAfterRotation(world.m, pl) &&
                    std::fabs(std::fabs(pl.scale[0]) - std::fabs(pl.scale[1])) <=
                        Tight * std::fabs(pl.scale[0]) &&
                    std::fabs(std::fabs(pl.scale[0]) - std::fabs(pl.scale[2])) <=
                        Tight * std::fabs(pl.scale[0])) {
                    // With equal scales the sphere stays a sphere: the rotation is dropped and the
                    // scale goes into the radius, so radius 0.5 scaled by 2 is written as 1.
                    Add("SPH " + N(r * std::fabs(pl.scale[0])) + " 0 0 0 " + Vec(c) + " 1 1 1",
                        entry);
                    return;
                }
                Placement cols;
                if (RotationAfterScale(world.m, cols)) {
                    Add("ELI " + Vec(Times(cols.scale, r)) + " " + Vec(cols.rotation) + " " +
                            Vec(c) + " 1 1 1",
                        entry);
                    return;
                }
                // Any matrix turns a sphere into an ellipsoid: its axes are the eigenvectors of m
                // m^T.
                std::array<std::array<double, 3>, 3> mmt{};
                // m m^T does not depend on any rotation made before the scale. A sphere turned by
                // 45 degrees about z and then scaled by <1, 2, 3> gives the diagonal 1, 4, 9,
                // hence radii of r, 2r and 3r and no rotation.
                for (size_t i = 0; i < 3; ++i)
                    for (size_t j = 0; j < 3; ++j)
                        mmt[i][j] = Dot({world.m[i][0], world.m[i][1], world.m[i][2]},
                                        {world.m[j][0], world.m[j][1], world.m[j][2]});
                Point values;
                std::array<std::array<double, 3>, 3> u;
                Jacobi(mmt, values, u);
                const Point c0 = {u[0][0], u[1][0], u[2][0]}, c1 = {u[0][1], u[1][1], u[2][1]};
                // Eigenvectors have no fixed sign and may form a left-handed set, which Euler
                // cannot express. Flipping one leaves the ellipsoid the same.
                if (Dot(Cross(c0, c1), {u[0][2], u[1][2], u[2][2]}) < 0)
                    for (size_t i = 0; i < 3; ++i) u[i][2] = -u[i][2];
                // The eigenvalues are squared stretches, and rounding can leave a tiny negative
                // one, whose root would be NaN.
                const Point radii = {r * std::sqrt(std::max(0.0, values[0])),
                                     r * std::sqrt(std::max(0.0, values[1])),
                                     r * std::sqrt(std::max(0.0, values[2]))};
                Add("ELI " + Vec(radii) + " " + Vec(Euler(u)) + " " + Vec(c) + " 1 1 1", entry);
                return;
            }
            case Shape::Box: {
                const Point a = {p[0], p[1], p[2]}, b = {p[3], p[4], p[5]};
                const Point centre = Times({a[0] + b[0], a[1] + b[1], a[2] + b[2]}, 0.5);
                const Point half = {std::fabs(b[0] - a[0]) / 2, std::fabs(b[1] - a[1]) / 2,
                                    std::fabs(b[2] - a[2]) / 2};
                if (half[0] == 0 || half[1] == 0 || half[2] == 0) {
                    Say(n, "box left out: it is flat");
                    return;
                }
                // Maps the cube from -1 to 1 onto the box: corners <0, 0, 0> and <4, 2, 6> give
                // half sizes 2, 1, 3 around the centre <2, 1, 3>. The half sizes so become part of
                // the scale in the record.
                const Affine local = pov::Translation(centre).After(pov::Scaling(half));
                const Affine full = world.After(local);
                if (RotationAfterScale(full.m, pl)) {
                    Add("BOX " + Transform(pl, full.t), entry);
                    return;
                }
                AsMesh(n, CubeTriangles(), full, entry,
                       "its matrix is not a rotation, scale and translation");
                return;
            }
            case Shape::Cylinder:
            case Shape::Cone: {
                const bool cone = n.shape == Shape::Cone;
                Point base, top;
                double r, r2 = 0;
                if (cone) {
                    base = {p[0], p[1], p[2]};
                    r = p[3];
                    top = {p[4], p[5], p[6]};
                    r2 = p[7];
                    // The point of a cone must be its top, as the record has a single radius, at
                    // the base. If both radii are 0 the swap changes nothing and the test on r
                    // below leaves the cone out.
                    if (r == 0) {
                        std::swap(base, top);
                        std::swap(r, r2);
                    }
                } else {
                    base = {p[0], p[1], p[2]};
                    top = {p[3], p[4], p[5]};
                    r = p[6];
                }
                r = std::fabs(r);
                r2 = std::fabs(r2);
                const Point d = Minus(top, base);
                const double len = Length(d);
                if (len == 0 || r == 0) {
                    Say(n, Kind(n) + " left out: it is flat");
                    return;
                }
                // CYL and CON records stand along y, so the shape's axis is first turned from y to
                // its real direction.
                const auto align = Align({0, 1, 0}, Times(d, 1 / len));
                Affine placed = Multiply(world, align);
                // The record's origin is the cone's top or the cylinder's middle, so that point is
                // sent through the matrix; the translation of `world` alone would only place the
                // scene's origin.
                const Point at = world.Apply(
                    cone ? top
                         : Times({base[0] + top[0], base[1] + top[1], base[2] + top[2]}, 0.5));
                placed.t = at;
                const std::string code = cone ? "CON " : "CYL ";
                // A cone cut off before its point has a second radius the record cannot hold, so
                // it goes straight to the mesh.
                if (!cone || r2 == 0) {
                    if (ScaleAfterRotation(placed.m, pl)) {
                        Add(code + N(r) + " " + N(len) + " " + Transform(pl, at), entry);
                        return;
                    }
                    // Scaling before rotation fits too, provided the cross-section stays round,
                    // that is, x and z are scaled alike.
                    if (RotationAfterScale(placed.m, pl) &&
                        std::fabs(std::fabs(pl.scale[0]) - std::fabs(pl.scale[2])) <=
                            Tight * std::fabs(pl.scale[0])) {
                        // The scales move into the sizes: radius 0.5 and length 1 under <2, 3, 2>
                        // become radius 1 and length 3, and the record's scale stays 1.
                        const double across = std::fabs(pl.scale[0]),
                                     along = std::fabs(pl.scale[1]);
                        Placement folded;
                        folded.rotation = pl.rotation;
                        if (pl.scale[0] < 0 || pl.scale[1] < 0 || pl.scale[2] < 0)
                            folded.scale = {1, 1, 1};
                        // A negative product means a mirroring matrix, which goes on to the mesh.
                        if (pl.scale[0] * pl.scale[1] * pl.scale[2] > 0) {
                            Add(code + N(r * across) + " " + N(len * along) + " " +
                                    Transform(folded, at),
                                entry);
                            return;
                        }
                    }
                }
                // The shape in its own axes: along y, its base at the origin (the cylinder's
                // centre at the origin).
                std::vector<std::pair<double, double>> profile;
                // A cone runs from -len up to 0 because `at` is its top; a cylinder lies evenly
                // about 0 because `at` is its middle.
                if (cone)
                    profile = {{0, -len}, {r, -len}, {r2, 0}, {0, 0}};
                else
                    profile = {{0, -len / 2}, {r, -len / 2}, {r, len / 2}, {0, len / 2}};
                Affine toWorld = Multiply(world, align);
                toWorld.t = at;
                AsMesh(n, Lathe(profile, 32), toWorld, entry,
                       cone && r2 != 0 ? "VEXLOR's cones end in a point"
                                       : "its matrix is not a rotation, scale and translation");
                return;
            }
            case Shape::Torus: {
                if (ScaleAfterRotation(world.m, pl)) {
                    Add("TOR " + N(p[0]) + " " + N(std::fabs(p[1])) + " " + Transform(pl, world.t),
                        entry);
                    return;
                }
                std::vector<pov::MeshTriangle> tris;
                // 32 steps around the ring by 16 around the tube, two triangles each, make 1024
                // triangles.
                const int around = 32, tube = 16;
                for (int i = 0; i < around; ++i)
                    for (int j = 0; j < tube; ++j) {
                        const auto at = [&](int a, int b) {
                            const double u = 2 * Pi * a / around, v = 2 * Pi * b / tube;
                            const double rr = p[0] + p[1] * std::cos(v);
                            return Point{rr * std::cos(u), p[1] * std::sin(v), rr * std::sin(u)};
                        };
                        tris.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
                        tris.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
                    }
                AsMesh(n, tris, world, entry,
                       "its matrix is not a rotation, scale and translation");
                return;
            }
            case Shape::Plane: {
                Point normal = {p[0], p[1], p[2]};
                const double len = Length(normal);
                if (len == 0) {
                    Say(n, "plane left out: its normal is zero");
                    return;
                }
                normal = Times(normal, 1 / len);
                // The distance is measured along the unit normal: normal <0, 2, 0> with distance 4
                // gives the point <0, 4, 0>.
                const Point point = Times(normal, p[3]);
                // The axis nearest the normal, whatever its sign; a tie goes to x before y and y
                // before z. A normal of <0, -1, 0> is thus a Y plane turned over by Align.
                const auto letter = [](const Point& v) {
                    const double ax = std::fabs(v[0]), ay = std::fabs(v[1]), az = std::fabs(v[2]);
                    return ax >= ay && ax >= az ? 0 : ay >= az ? 1 : 2;
                };
                const char* names[] = {"X", "Y", "Z"};
                int axis = letter(normal);
                Point unit{0, 0, 0};
                unit[static_cast<size_t>(axis)] = 1;
                Affine placed = Multiply(world, Align(unit, normal));
                const Point at = world.Apply(point);
                if (ScaleAfterRotation(placed.m, pl)) {
                    Add(std::string("PLN ") + names[axis] + " " + Transform(pl, at), entry);
                    return;
                }
                // The plane the matrix makes: its normal goes with the inverse transpose.
                Affine inv;
                world.Inverse(inv);
                // The sums run down the columns of inv, which is the transpose; multiplying by inv
                // itself would tilt the plane wrongly under a shear or an uneven scale.
                Point nn = {
                    inv.m[0][0] * normal[0] + inv.m[1][0] * normal[1] + inv.m[2][0] * normal[2],
                    inv.m[0][1] * normal[0] + inv.m[1][1] * normal[1] + inv.m[2][1] * normal[2],
                    inv.m[0][2] * normal[0] + inv.m[1][2] * normal[1] + inv.m[2][2] * normal[2]};
                nn = Times(nn, 1 / Length(nn));
                axis = letter(nn);
                unit = {0, 0, 0};
                unit[static_cast<size_t>(axis)] = 1;
                // The scale stays 1: a plane has no edge, so its shape is fully given by its
                // normal and one point.
                Placement flat;
                flat.rotation = Euler(Align(unit, nn));
                Add(std::string("PLN ") + names[axis] + " " + Transform(flat, at), entry);
                return;
            }
            case Shape::HeightField: {
                std::string image = n.image;
                // A relative image name is taken from the scene's folder: hills.png in /work/a.pov
                // becomes /work/hills.png. The two checks below look at the joined path, so a
                // blank in the folder's name counts as well.
                if (!image.empty() && image[0] != '/' && !sceneDir.empty())
                    image = sceneDir + image;
                if (HasDoubleQuote(image)) {
                    Say(n,
                        "height_field left out: the image's name holds a double quote, which a "
                        "record cannot");
                    return;
                }
                if (image.find(' ') != std::string::npos) {
                    Say(n,
                        "height_field left out: the image's path holds a blank, which a record "
                        "cannot");
                    return;
                }
                if (ScaleAfterRotation(world.m, pl)) {
                    Add("HFL " + image + " " + Transform(pl, world.t), entry);
                    return;
                }
                Say(n,
                    "height_field left out: its matrix is not a rotation, scale and translation");
                return;
            }
            case Shape::Mesh: {
                if (ScaleAfterRotation(world.m, pl)) {
                    Add("RAW " + MeshFile(*n.triangles, nullptr) + " " + Transform(pl, world.t),
                        entry);
                    return;
                }
                // The triangles exist already, so only their points change; AsMesh would report
                // the shape as converted.
                Say(n, Kind(n) +
                           " keeps its matrix in its points: it is not a rotation, scale and "
                           "translation");
                Add("RAW " + MeshFile(*n.triangles, &world) + " 0 0 0 0 0 0 1 1 1", entry);
                return;
            }
            case Shape::Patches: {
                std::vector<Vec3> points;
                // The matrix always goes into the control points, so a patch record needs no split
                // and has an identity placement.
                for (const auto& patch : *n.patches)
                    for (const Point& q : patch) {
                        const Point w = world.Apply(q);
                        points.push_back(Vec3{static_cast<float>(w[0]), static_cast<float>(w[1]),
                                              static_cast<float>(w[2])});
                    }
                Add("BEZ " + DataFile(".bez", PointFileText(points, PointLayout::BlankSeparated)) +
                        " 0 0 0 0 0 0 1 1 1",
                    entry);
                return;
            }
            case Shape::Light: {
                const Point at = world.Apply({p[0], p[1], p[2]});
                // Appended without Add, so that a light counts under lights and not objects. Its
                // entry is its color, not the texture passed down.
                records.push_back("LTS 0 0 0 " + Vec(at) + " 1 1 1");
                entries.push_back(n.lightColor);
                ++lights;
                return;
            }
            // Emit takes groups apart itself and does not pass them here; the case completes the
            // switch.
            case Shape::Group:
                return;
        }
    }

    void Emit(const Node& n, const Affine& parent, const std::string& parentEntry, int depth) {
        // The node's own placement acts first, then that of the groups around it.
        const Affine world = parent.After(n.place);
        notes.insert(notes.end(), n.notes.begin(), n.notes.end());
        // A node's own texture replaces the inherited entry outright.
        const std::string entry = n.texture.set ? n.texture.entry : parentEntry;
        if (n.shape != Shape::Group) {
            Shape(n, world, entry);
            return;
        }
        // A group made only of patches is one patch object, as the program keeps several
        // patches in one file.
        bool patches = !n.members.empty();
        // One patch object has one entry, so a member with its own texture rules out joining. So
        // does a member with notes, since joined members never reach Emit and their notes would be
        // lost.
        for (const Node& m : n.members)
            patches = patches && m.shape == Shape::Patches && !m.texture.set && m.notes.empty();
        if (patches) {
            // The copy keeps the first member's keyword and line. It needs a new patch list,
            // because the copied pointer still shares the member's own, and appending there would
            // change the scene.
            Node joined = n.members.front();
            joined.patches = std::make_shared<std::vector<pov::PatchPoints>>();
            for (const Node& m : n.members) {
                const Affine mw = world.After(m.place);
                for (const auto& patch : *m.patches) {
                    pov::PatchPoints q;
                    for (size_t k = 0; k < 16; ++k) q[k] = mw.Apply(patch[k]);
                    joined.patches->push_back(q);
                }
            }
            // The points were already moved by `mw`, so the placement must be identity here and in
            // the call below.
            joined.place = Affine();
            Shape(joined, Affine(), entry);
            return;
        }
        if (n.members.empty()) {
            Say(n, n.keyword + " left out: it holds no shape VEXLOR has");
            return;
        }
        // A union whose members keep textures of their own, and that has none, is a composite.
        bool composite = n.keyword == "union" && !n.texture.set && depth == 0;
        // Only direct members count; a texture on a nested group does not make the union a
        // composite.
        bool ownTextures = false;
        for (const Node& m : n.members)
            ownTextures = ownTextures || (m.texture.set && m.shape != Shape::Group);
        composite = composite && ownTextures;
        // A group takes two records besides its members, this one and the closing one: three
        // spheres in a union fill five places.
        records.push_back(composite ? "COMPS" : n.group);
        entries.push_back("");
        ++groups;
        // The outermost group's texture is the group's own entry (on its ENDF), which the
        // members show unless they have their own; a nested group has no entry of its own, so
        // its members carry its texture.
        for (const Node& m : n.members) Emit(m, world, depth == 0 ? "" : entry, depth + 1);
        records.push_back(depth == 0 ? "ENDF" : "END");
        entries.push_back(depth == 0 ? entry : "");
    }
};

}  // namespace

// The lines of the two lights the 3.7 export adds to a scene that has none: they are the
// export's, not the scene's, and are not imported.
std::set<int> AddedLightLines(const std::string& path) {
    std::set<int> lines;
    const auto text = ReadWholeFile(path);
    // Without the text no lines are known, and the scene's lights are then all imported.
    if (!text) return lines;
    static const std::string mark = "// The scene has no light: a key light above and to the right";
    int line = 1;
    for (size_t at = 0; at < text->size();) {
        // A last line without a newline ends at the end of the text; `at` then passes the size and
        // the loop stops.
        const size_t end = std::min(text->find('\n', at), text->size());
        if (text->compare(at, mark.size(), mark) == 0) lines.insert({line + 1, line + 2});
        at = end + 1;
        ++line;
    }
    return lines;
}

PovImport ImportPovScene(const std::string& path, const PovImportOptions& options) {
    PovImport result;
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    pov::ParsedScene scene;
    std::string includeDir = options.includeDir;
    {
        // The parser stands outside the try so that the handler can still ask it for file names;
        // after a fault `scene` was never assigned.
        pov::Parser parser(includeDir, options.limits);
        try {
            scene = parser.Parse(path);
        } catch (const pov::Fault& fault) {
            const auto& files = parser.Files();
            const std::string where =
                fault.file >= 0 && static_cast<size_t>(fault.file) < files.size()
                    ? files[static_cast<size_t>(fault.file)].name
                    : name;
            result.report.push_back(where +
                                    (fault.line > 0 ? ":" + std::to_string(fault.line) : "") +
                                    ": " + fault.what());
            result.report.push_back("Nothing was imported from " + name + ".");
            return result;
        }
    }
    // Record fields are separated by blanks, so a name holding one would be split. This applies
    // even to a scene that would need no data files.
    if (options.dataBase.find(' ') != std::string::npos) {
        result.report.push_back(name + ": the data files' name \"" + options.dataBase +
                                "\" holds a blank, which a record cannot");
        result.report.push_back("Nothing was imported from " + name + ".");
        return result;
    }
    PovImport built;
    if (scene.camera.found) {
        const auto text = [](double v) { return N(v); };
        const pov::SceneCamera& c = scene.camera;
        CameraSettings& s = result.camera;
        s.CameraLocationX = text(c.location[0]), s.CameraLocationY = text(c.location[1]),
        s.CameraLocationZ = text(c.location[2]);
        s.CameraDirectionX = text(c.direction[0]), s.CameraDirectionY = text(c.direction[1]),
        s.CameraDirectionZ = text(c.direction[2]);
        s.CameraUpX = text(c.up[0]), s.CameraUpY = text(c.up[1]), s.CameraUpZ = text(c.up[2]);
        s.CameraRightX = text(c.right[0]), s.CameraRightY = text(c.right[1]),
        s.CameraRightZ = text(c.right[2]);
        s.CameraLookAtX = text(c.lookAt[0]), s.CameraLookAtY = text(c.lookAt[1]),
        s.CameraLookAtZ = text(c.lookAt[2]);
        s.CameraStatus = true;
        result.cameraFound = true;
    }
    std::vector<pov::Note> notes = scene.notes;
    // Room is counted in records, not objects.
    int room = options.room;
    size_t notImported = 0;
    std::string firstNotImported;
    const std::set<int> addedLights = AddedLightLines(path);
    for (const Node& node : scene.objects) {
        // The line numbers come from the scene file alone, so a light on the same line of an
        // include file must not match; hence the test on file 0.
        if (node.shape == Shape::Light && node.file == 0 && addedLights.count(node.line)) continue;
        // Filled by position: the values must follow the order of Builder's fields, so a field
        // added in the middle shifts those after it.
        Builder b{options,
                  scene,
                  built,
                  {},
                  {},
                  {},
                  {},
                  0,
                  0,
                  0,
                  static_cast<int>(result.dataFiles.size()),
                  {}};
        b.sceneDir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        b.Emit(node, Affine(), "", 0);
        // Once one object does not fit, the later ones are refused too, even if small enough, so
        // the list holds an unbroken first part of the scene. Five records still fit a room of 5.
        if (result.listFull || static_cast<int>(b.records.size()) > room) {
            // An object that made no records, such as a flat box, needed no place and does not
            // count as refused.
            if (!b.records.empty()) {
                result.listFull = true;
                if (notImported++ == 0)
                    firstNotImported = scene.files[static_cast<size_t>(node.file)].name + ":" +
                                       std::to_string(node.line) + ": " + node.keyword;
            }
            continue;
        }
        room -= static_cast<int>(b.records.size());
        result.records.insert(result.records.end(), b.records.begin(), b.records.end());
        result.entries.insert(result.entries.end(), b.entries.begin(), b.entries.end());
        result.dataFiles.insert(result.dataFiles.end(), b.files.begin(), b.files.end());
        notes.insert(notes.end(), b.notes.begin(), b.notes.end());
        result.objects += b.objects;
        result.groups += b.groups;
        result.lights += b.lights;
    }
    // Adds the objects the parser itself dropped, which never reached the loop.
    notImported += scene.dropped;
    if (scene.dropped > 0) result.listFull = true;
    // In the order of the scene: the scene's own lines, then each include file's.
    std::stable_sort(notes.begin(), notes.end(), [](const pov::Note& a, const pov::Note& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    // Objects built on the same scene line can give the same note many times; after the sort these
    // are neighbours and shrink to one line.
    std::vector<std::string> lines;
    for (const pov::Note& note : notes) {
        std::string line = scene.files[static_cast<size_t>(note.file)].name + ":" +
                           std::to_string(note.line) + ": " + note.text;
        if (lines.empty() || lines.back() != line) lines.push_back(std::move(line));
    }
    // Counts the distinct note lines, including those of shapes that were imported as a mesh.
    result.leftOut = static_cast<int>(lines.size());
    const auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    result.report.push_back("Imported from " + name + ": " +
                            count(result.objects, "object", "objects") + ", " +
                            count(result.groups, "group", "groups") + ", " +
                            count(result.lights, "light", "lights") + ".");
    result.report.insert(result.report.end(), lines.begin(), lines.end());
    if (result.listFull)
        result.report.push_back(
            firstNotImported +
            (notImported > 1 ? " and " + std::to_string(notImported - 1) + " objects after it"
                             : "") +
            " not imported: the object list is full");
    // The earlier returns leave before this line, so ok marks a scene that was read to its end,
    // even if it gave no objects.
    result.ok = true;
    return result;
}

// Ends each line with a newline, the last one too; an empty report gives an empty string.
std::string PovImportReportText(const PovImport& result) {
    std::string text;
    for (const std::string& line : result.report) text += line + "\n";
    return text;
}

}  // namespace vexlor
