/*
 * Runs `vexlor-cli` to get a render and a wireframe of one scene, then compares the two pictures
 * pixel by pixel. IsObject and IsWire classify single pixels, Near gives the comparisons their
 * slack, and OutsideWire floods the wireframe from its border to tell inside from outside. Each
 * comparison returns the failing coordinates as text, so a test can expect an empty string and
 * still print where it failed. The rest writes the scenes and the small geometry files that the
 * tests feed to the CLI.
 */
#include "render/render_support.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/vec3.h"
#include "files/data_files.h"

namespace vexlor::testing {

std::string WriteScene(const TempDir& dir,
                       const std::vector<std::pair<std::string, std::string>>& records) {
    // Both files get one quoted CRLF line per record, so line n of scene.tex belongs to line n of
    // scene.cad. An untextured record still needs its empty "" entry, or later textures would
    // shift to the wrong object.
    std::string cad, tex;
    for (const auto& [record, texture] : records) {
        cad += "\"" + record + "\"\r\n";
        tex += "\"" + texture + "\"\r\n";
    }
    WriteFile(dir.Path("scene.cad"), cad);
    WriteFile(dir.Path("scene.tex"), tex);
    return dir.Path("scene.cad");
}

Rendered RenderAndDraw(const TempDir& dir, const std::string& scene, const std::string& view,
                       int side) {
    Rendered r;
    const std::string size = std::to_string(side);
    // The names carry the view but not the scene, so a second scene drawn in the same directory
    // and view reuses them. Results stay apart because both images are loaded before returning.
    const std::string picture = dir.Path("render-" + view + ".png");
    const std::string wireframe = dir.Path("wire-" + view + ".png");
    r.run = RunCli({"render", "--view", view, "--size", size, size, scene, picture}, dir.Dir());
    const CliRun draw =
        RunCli({"draw", "--view", view, "--size", size, scene, wireframe}, dir.Dir());
    // Only the draw is checked here; the render's status goes back in r.run for the caller to
    // assert.
    EXPECT_EQ(draw.status, 0) << draw.err;
    r.picture = QImage(QString::fromStdString(picture)).convertToFormat(QImage::Format_RGB32);
    r.wireframe = QImage(QString::fromStdString(wireframe)).convertToFormat(QImage::Format_RGB32);
    return r;
}

std::string Tetrahedron() {
    const Vec3 a{-.5f, -.4f, -.3f}, b{.6f, -.3f, -.2f}, c{0, .6f, 0}, d{.1f, -.1f, .6f};
    return TriangleFileText({{a, b, c}, {a, b, d}, {b, c, d}, {a, c, d}}, TriangleNumbers::Exp);
}

// 600 triangles: written as a mesh2.
std::string Strip() {
    std::vector<Triangle> strip;
    for (int i = 0; i < 600; ++i) {
        // Two triangles share each cell: i = 0 and i = 1 both start at x = -.9 and split the cell
        // along its diagonal. The 300 cells of .006 end at x = .9.
        const float x = -.9f + .006f * static_cast<float>(i / 2), next = x + .006f;
        strip.push_back(i % 2 ? Triangle{Vec3{next, -.3f, 0}, Vec3{next, .3f, 0}, Vec3{x, .3f, 0}}
                              : Triangle{Vec3{x, -.3f, 0}, Vec3{next, -.3f, 0}, Vec3{x, .3f, 0}});
    }
    return TriangleFileText(strip, TriangleNumbers::Print);
}

std::string LiftedPatch() {
    std::vector<Vec3> points;
    // k walks a 4 by 4 grid row by row, and the two middle columns are raised. k = 6 is column 2,
    // row 1: the point (.25, -.25, .5).
    for (int k = 0; k < 16; ++k)
        points.push_back({-.75f + .5f * static_cast<float>(k % 4),
                          -.75f + .5f * static_cast<float>(k / 4),
                          (k % 4 == 1 || k % 4 == 2) ? .5f : 0.0f});
    return PointFileText(points, PointLayout::BlankSeparated);
}

// A grey pyramid: the height field it makes has the shape the view draws for it.
void WritePyramidImage(const std::string& path) {
    QImage image(33, 33, QImage::Format_Grayscale8);
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 33; ++x) {
            // d counts square rings from the centre pixel (16,16); the odd side of 33 gives a
            // single peak. Brightness falls from 255 at d = 0 through 128 at d = 8 to 0 on the
            // border, so it never leaves the uchar range.
            const int d = std::max(std::abs(x - 16), std::abs(y - 16));
            image.scanLine(y)[x] = static_cast<uchar>(255 - d * 255 / 16);
        }
    ASSERT_TRUE(image.save(QString::fromStdString(path)));
}

void WriteShapeFiles(const TempDir& dir) {
    WriteFile(dir.Path("solid.tri"), Tetrahedron());
    WriteFile(dir.Path("lifted.bez"), LiftedPatch());
    WriteFile(dir.Path("strip.tri"), Strip());
    WritePyramidImage(dir.Path("pyramid.png"));
    WritePyramidImage(dir.Path("pyramid.bmp"));
    std::error_code ec;
    std::filesystem::copy_file(dir.Path("pyramid.png"), dir.Path("pyramid"), ec);
}

bool IsObject(QRgb p) {
    // One channel that differs by more than 3 is enough. The background's red is 241, so reds from
    // 238 to 244 still count as background.
    return std::abs(qRed(p) - qRed(Background)) > 3 ||
           std::abs(qGreen(p) - qGreen(Background)) > 3 ||
           std::abs(qBlue(p) - qBlue(Background)) > 3;
}
bool IsWire(QRgb p) { return qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0; }

namespace {

template <typename Test>
bool Near(const QImage& image, int x, int y, int slack, Test test) {
    // Searches a square, diagonals included: slack 2 looks at up to 25 pixels. Positions off the
    // image are skipped and so never count as a match.
    for (int dy = -slack; dy <= slack; ++dy)
        for (int dx = -slack; dx <= slack; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() &&
                test(image, nx, ny))
                return true;
        }
    return false;
}

// For each pixel: true when the border reaches it without crossing the wireframe's lines, so
// false where the wireframe is or what its lines enclose.
struct Mask {
    int width = 0, height = 0;
    // char rather than bool, because OutsideWire takes a reference to an element and vector<bool>
    // has no plain ones.
    std::vector<char> on;
    bool At(int x, int y) const { return on[static_cast<size_t>(y * width + x)] != 0; }
};

Mask OutsideWire(const QImage& wire) {
    Mask outside{wire.width(), wire.height(),
                 std::vector<char>(static_cast<size_t>(wire.width() * wire.height()), 0)};
    std::vector<QPoint> todo;
    const auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= wire.width() || y >= wire.height()) return;
        char& seen = outside.on[static_cast<size_t>(y * wire.width() + x)];
        if (seen || IsWire(wire.pixel(x, y))) return;
        // Marked when pushed, not when popped, so no pixel enters the list twice.
        seen = 1;
        todo.emplace_back(x, y);
    };
    // The whole border is seeded, not one corner: a wireframe that touches the edge may cut the
    // outside into separate regions.
    for (int x = 0; x < wire.width(); ++x) visit(x, 0), visit(x, wire.height() - 1);
    for (int y = 0; y < wire.height(); ++y) visit(0, y), visit(wire.width() - 1, y);
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // Only the four straight neighbours are followed. A diagonal step would slip between the
        // pixels of a slanting line one pixel wide and flood the inside.
        visit(p.x() + 1, p.y()), visit(p.x() - 1, p.y()), visit(p.x(), p.y() + 1),
            visit(p.x(), p.y() - 1);
    }
    return outside;
}

std::string Where(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ") "; }

std::string Limited(std::string text) {
    // Empty text stays empty, which the callers' comparison with "" relies on.
    return text.size() > 400 ? text.substr(0, 400) + "..." : text;
}

}  // namespace

std::string WireCovered(const Rendered& r, int slack) {
    std::string fails;
    for (int y = 0; y < r.wireframe.height(); ++y)
        for (int x = 0; x < r.wireframe.width(); ++x)
            if (IsWire(r.wireframe.pixel(x, y)) &&
                !Near(r.picture, x, y, slack,
                      [](const QImage& i, int nx, int ny) { return IsObject(i.pixel(nx, ny)); }))
                fails += Where(x, y);
    return Limited(fails);
}

std::string ObjectInsideWire(const Rendered& r, int slack) {
    const Mask outside = OutsideWire(r.wireframe);
    std::string fails;
    for (int y = 0; y < r.picture.height(); ++y)
        for (int x = 0; x < r.picture.width(); ++x)
            if (IsObject(r.picture.pixel(x, y)) &&
                !Near(r.picture, x, y, slack,
                      [&](const QImage&, int nx, int ny) { return !outside.At(nx, ny); }))
                fails += Where(x, y);
    return Limited(fails);
}

std::string OutlineOnWire(const Rendered& r, int slack) {
    std::string fails;
    const QImage& p = r.picture;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            if (!IsObject(p.pixel(x, y))) continue;
            // An edge pixel is an object pixel with background among its eight neighbours. An
            // object cut off by the picture's border has no edge there, since Near skips what lies
            // outside.
            const bool edge = Near(p, x, y, 1, [](const QImage& i, int nx, int ny) {
                return !IsObject(i.pixel(nx, ny));
            });
            if (edge && !Near(r.wireframe, x, y, slack, [](const QImage& i, int nx, int ny) {
                    return IsWire(i.pixel(nx, ny));
                }))
                fails += Where(x, y);
        }
    return Limited(fails);
}

::testing::AssertionResult NoWarning(const CliRun& run) {
    // Looks at the error text only, so callers assert the exit status separately.
    if (run.err.find("Warning") == std::string::npos &&
        run.err.find("Possible Parse Error") == std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "POV-Ray warned:\n" << run.err;
}

}  // namespace vexlor::testing
