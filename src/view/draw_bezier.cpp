// Bezier patch objects: the evaluated surface mesh and the control net of every patch.

#include <algorithm>
#include <cmath>

#include "files/data_file_cache.h"
#include "view/draw_object.h"

namespace vexlor {

// Rows run from the cubic term down to the constant, the order in which Powers fills its vector.
// The matrix is symmetric, so it can stand on both sides of a patch matrix with no transpose.
const Mat4 BezierBasis = {{{-1, 3, -3, 1}, {3, -6, 3, 0}, {-3, 3, 0, 0}, {1, 0, 0, 0}}};

namespace {

// At most 14 x 14 evaluated points per patch.
constexpr int MaxMeshPoints = 14;

// Turns a parameter step into points a side: 0.25 gives 4 + 1 = 5, while 0.05 gives 21, cut to 14
// to fit the fixed array in DrawBezierSurface. The floor of 2 keeps the divisor n - 1 there above
// zero.
int MeshPointsFor(float step) {
    // Written as a negation so that a NaN step ends here too.
    if (!(step > 0)) return 2;
    const long n = std::lround(1.0 / step) + 1;
    return static_cast<int>(std::clamp(n, 2L, static_cast<long>(MaxMeshPoints)));
}

float Evaluate(const Mat4& q, const Vec4& u, const Vec4& v) {
    const Vec4 qv = MatVec4(q, v);
    return u[0] * qv[0] + u[1] * qv[1] + u[2] * qv[2] + u[3] * qv[3];
}

Vec4 Powers(float t) { return {t * t * t, t * t, t, 1}; }

}  // namespace

void DrawBezierSurface(const Pen& pen, const Mat4& gx, const Mat4& gy, const Mat4& gz, float du,
                       float dv) {
    // du and dv are equal in every call: the mesh is square.
    const int n = std::min(MeshPointsFor(du), MeshPointsFor(dv));
    // Folding both basis factors in once per axis leaves only a vector-matrix-vector product for a
    // mesh point.
    const Mat4 qx = MatMul4(MatMul4(BezierBasis, gx), BezierBasis);
    const Mat4 qy = MatMul4(MatMul4(BezierBasis, gy), BezierBasis);
    const Mat4 qz = MatMul4(MatMul4(BezierBasis, gz), BezierBasis);

    Vec3 s[MaxMeshPoints][MaxMeshPoints];
    for (int k = 0; k < n; ++k) {
        const Vec4 u = Powers(static_cast<float>(k) / static_cast<float>(n - 1));
        for (int j = 0; j < n; ++j) {
            const Vec4 v = Powers(static_cast<float>(j) / static_cast<float>(n - 1));
            s[j][k] = {Evaluate(qx, u, v), Evaluate(qy, u, v), Evaluate(qz, u, v)};
        }
    }

    pen.surface.SetColor(BrightBlue);
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n - 1; ++j) {
            // The first line runs along v, the second along u. One pair of loops serves both only
            // because the mesh is square: n = 5 draws 2 * 5 * 4 = 40 lines.
            pen.Line(s[j][k], s[j + 1][k]);
            pen.Line(s[k][j], s[k][j + 1]);
        }
    // The control net is drawn after the mesh and sets no line colour itself, so it relies on
    // this.
    pen.surface.SetColor(Black);
}

DrawOutcome DrawBezierFile(const Pen& pen, const std::string& name) {
    if (name.empty()) return DrawOutcome::Drawn;
    auto patches = SharedDataFiles().Patches(name);
    if (!patches) return DrawOutcome::MissingFile;
    DrawBezierPatches(pen, *patches);
    return DrawOutcome::Drawn;
}

void DrawBezierPatches(const Pen& pen, const std::vector<Patch>& patches) {
    const BezierDisplay& options = pen.view.Bezier;
    const auto mark = [&](const Vec3& point) {
        pen.surface.SetColor(Red);
        pen.Marker(point);
        pen.surface.SetColor(Black);
    };

    for (size_t p = 0; p < patches.size(); ++p) {
        const Patch& patch = patches[p];
        const auto at = [&](int i, int j) { return patch[static_cast<size_t>(i * 4 + j)]; };
        Mat4 gx, gy, gz;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                gx[static_cast<size_t>(i)][static_cast<size_t>(j)] = at(i, j).x;
                gy[static_cast<size_t>(i)][static_cast<size_t>(j)] = at(i, j).y;
                gz[static_cast<size_t>(i)][static_cast<size_t>(j)] = at(i, j).z;
            }

        if (options.MeshStatus) {
            const float d = 1.0f / static_cast<float>(options.MeshLines - 1);
            DrawBezierSurface(pen, gx, gy, gz, d, d);
        }
        if (!options.ControlGridStatus) continue;
        // Selection indices count through the whole file, 16 points a patch: row 1, column 3 of
        // patch 2 is 2 * 16 + 1 * 4 + 3 = 39.
        const int base = static_cast<int>(p) * 16;
        for (int j = 0; j <= 3; ++j)
            for (int i = 0; i <= 2; ++i) {
                pen.Line(at(i, j), at(i + 1, j));
                pen.Line(at(j, i), at(j, i + 1));
                // The net's loops reach row 3 only through i = 2.
                for (int selected : pen.bezSelection) {
                    if (selected == base + i * 4 + j) mark(at(i, j));
                    if (i == 2 && selected == base + 3 * 4 + j) mark(at(3, j));
                }
            }
    }
}

}  // namespace vexlor
