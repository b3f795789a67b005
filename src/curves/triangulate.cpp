#include "curves/triangulate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "curves/ear_rule.h"

namespace vexlor {

std::optional<std::vector<Triangle>> DecomposeOutline(const std::vector<Vec3>& outline) {
    auto prepared = PrepareOutline(outline);
    if (!prepared) return std::nullopt;
    return ClipEars(*prepared);
}

namespace {

// Buckets of vertex indices over the outline's extent, about one vertex per cell.
class VertexGrid {
  public:
    explicit VertexGrid(const std::vector<Vec3>& points) {
        minX_ = maxX_ = points[0].x;
        minY_ = maxY_ = points[0].y;
        for (const Vec3& p : points) {
            minX_ = std::min(minX_, double(p.x));
            maxX_ = std::max(maxX_, double(p.x));
            minY_ = std::min(minY_, double(p.y));
            maxY_ = std::max(maxY_, double(p.y));
        }
        side_ = std::max(1, static_cast<int>(std::sqrt(double(points.size()))));
        cells_.resize(static_cast<size_t>(side_ * side_));
        for (size_t k = 0; k < points.size(); ++k)
            cells_[Cell(Column(points[k].x), Row(points[k].y))].push_back(static_cast<int>(k));
    }
    int Column(double x) const { return Index(x, minX_, maxX_); }
    int Row(double y) const { return Index(y, minY_, maxY_); }
    const std::vector<int>& At(int column, int row) const { return cells_[Cell(column, row)]; }

  private:
    int Index(double v, double lo, double hi) const {
        if (!(hi > lo)) return 0;
        const double t = (v - lo) / (hi - lo) * side_;
        if (!(t > 0)) return 0;
        if (t >= side_) return side_ - 1;
        return static_cast<int>(t);
    }
    size_t Cell(int column, int row) const { return static_cast<size_t>(row * side_ + column); }

    double minX_, maxX_, minY_, maxY_;
    int side_ = 1;
    std::vector<std::vector<int>> cells_;
};

// The rule computed incrementally: each vertex keeps its ear status, and a vertex that is not
// an ear keeps the two vertices that stop it (one that the fast test StopsAtOnce holds on, and
// one inside its triangle by InsideByCrossings). Clipping a vertex changes only its two
// neighbours' triangles, and can only free the vertices it was stopping, so only those are
// tested again.
class EarClipper {
  public:
    explicit EarClipper(const std::vector<Vec3>& points)
        : pt_(points), grid_(points), n_(static_cast<int>(points.size())) {
        const size_t n = points.size();
        prev_.resize(n);
        next_.resize(n);
        for (int k = 0; k < n_; ++k) {
            prev_[static_cast<size_t>(k)] = (k + n_ - 1) % n_;
            next_[static_cast<size_t>(k)] = (k + 1) % n_;
        }
        removed_.assign(n, false);
        ear_.assign(n, false);
        convex_.assign(n, false);
        diagonal_.assign(n, 0);
        boxWitness_.assign(n, -1);
        oddWitness_.assign(n, -1);
        stopping_.resize(n);
        for (int k = 0; k < n_; ++k) byHeight_.push_back({points[Index(k)].y, k});
        std::sort(byHeight_.begin(), byHeight_.end());
        for (int k = 0; k < n_; ++k) Test(k);
    }

    std::vector<Triangle> Run() {
        std::vector<Triangle> triangles;
        triangles.reserve(static_cast<size_t>(n_ - 2));
        int remaining = n_;
        int first = 0;
        while (remaining >= 3) {
            int i = first;
            if (!ears_.empty())
                i = ears_.begin()->second;
            else if (!convexes_.empty())
                i = convexes_.begin()->second;
            const int p = Prev(i), s = Next(i);
            triangles.push_back({At(p), At(i), At(s)});
            Forget(i);
            removed_[Index(i)] = true;
            next_[Index(p)] = s;
            prev_[Index(s)] = p;
            if (i == first) first = s;
            if (--remaining < 3) break;
            Test(p);
            Test(s);
            std::vector<int> stopped = std::move(stopping_[Index(i)]);
            for (int j : stopped)
                if (!removed_[Index(j)] &&
                    (boxWitness_[Index(j)] == i || oddWitness_[Index(j)] == i))
                    Test(j);
        }
        return triangles;
    }

  private:
    static size_t Index(int k) { return static_cast<size_t>(k); }
    const Vec3& At(int k) const { return pt_[Index(k)]; }
    int Prev(int k) const { return prev_[Index(k)]; }
    int Next(int k) const { return next_[Index(k)]; }

    void Forget(int j) {
        const size_t x = Index(j);
        if (ear_[x]) ears_.erase({diagonal_[x], j});
        if (convex_[x]) convexes_.erase({diagonal_[x], j});
        ear_[x] = convex_[x] = false;
        boxWitness_[x] = oddWitness_[x] = -1;
    }

    void Test(int j) {
        Forget(j);
        const size_t x = Index(j);
        const int p = Prev(j), s = Next(j);
        diagonal_[x] = DiagonalLength2(At(p), At(s));
        // A diagonal that is not a finite length (a coordinate read as infinite) is never the
        // shortest, and must not reach the ordered sets.
        if (!(diagonal_[x] < std::numeric_limits<double>::infinity())) return;
        if (!IsConvexCorner(At(p), At(j), At(s))) return;
        convex_[x] = true;
        convexes_.insert({diagonal_[x], j});
        const EarBox box = BoxOf(At(p), At(j), At(s));
        const int inBox = FindInBox(box, p, j, s);
        const int odd = inBox < 0 ? -1 : FindOddCrossing(box, p, j, s);
        if (odd < 0) {
            ear_[x] = true;
            ears_.insert({diagonal_[x], j});
            return;
        }
        boxWitness_[x] = inBox;
        oddWitness_[x] = odd;
        stopping_[Index(inBox)].push_back(j);
        if (odd != inBox) stopping_[Index(odd)].push_back(j);
    }

    bool IsOther(int k, int p, int j, int s) const {
        return k != p && k != j && k != s && !removed_[Index(k)];
    }

    // A vertex strictly inside the triangle's box or on its edges: without one the vertex is an
    // ear at once.
    int FindInBox(const EarBox& box, int p, int j, int s) const {
        for (int r = grid_.Row(box.minY); r <= grid_.Row(box.maxY); ++r)
            for (int c = grid_.Column(box.minX); c <= grid_.Column(box.maxX); ++c)
                for (int k : grid_.At(c, r))
                    if (IsOther(k, p, j, s) && StopsAtOnce(box, At(k), At(p), At(j), At(s)))
                        return k;
        return -1;
    }

    // First the vertices near the triangle, then those to its left near a corner's height;
    // those exactly at it are outside (their ray runs through the corner).
    int FindOddCrossing(const EarBox& box, int p, int j, int s) const {
        const double m = CrossingMargin(box);
        auto odd = [&](int k) {
            return IsOther(k, p, j, s) && InsideByCrossings(At(k), At(p), At(j), At(s), box);
        };
        for (int r = grid_.Row(box.minY - m); r <= grid_.Row(box.maxY + m); ++r)
            for (int c = grid_.Column(box.minX - m); c <= grid_.Column(box.maxX + m); ++c)
                for (int k : grid_.At(c, r))
                    if (odd(k)) return k;
        const auto below = [](const auto& e, double v) { return e.first < v; };
        const auto above = [](double v, const auto& e) { return v < e.first; };
        const auto left = [&](auto from, auto to) {
            for (auto e = from; e != to; ++e)
                if (At(e->second).x < box.minX - m && odd(e->second)) return e->second;
            return -1;
        };
        for (int corner : {p, j, s}) {
            const double y = At(corner).y;
            const auto b = byHeight_.begin(), end = byHeight_.end();
            const auto from = std::lower_bound(b, end, y - m, below);
            const auto level = std::lower_bound(from, end, y, below);
            const auto past = std::upper_bound(level, end, y, above);
            const auto to = std::upper_bound(past, end, y + m, above);
            if (const int k = left(from, level); k >= 0) return k;
            if (const int k = left(past, to); k >= 0) return k;
        }
        return -1;
    }

    const std::vector<Vec3>& pt_;
    VertexGrid grid_;
    int n_;
    std::vector<int> prev_, next_;
    std::vector<bool> removed_, ear_, convex_;
    std::vector<double> diagonal_;
    std::vector<int> boxWitness_, oddWitness_;
    // stopping_[k]: the vertices that named k as a witness (some entries may be stale).
    std::vector<std::vector<int>> stopping_;
    // (y, index) of every vertex, removed ones included, lowest first.
    std::vector<std::pair<float, int>> byHeight_;
    // (diagonal, index): the first is the shortest, the earliest on ties.
    std::set<std::pair<double, int>> ears_, convexes_;
};

}  // namespace

std::vector<Triangle> ClipEars(const std::vector<Vec3>& prepared) {
    if (prepared.size() < 3) return {};
    return EarClipper(prepared).Run();
}

}  // namespace vexlor
