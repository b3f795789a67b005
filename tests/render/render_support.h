#pragma once
// What the render tests share: a geometry file set written from records, the render and the
// wireframe of `vexlor-cli` at one size, and pixel comparisons that allow a few pixels of slack.

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "support/have_povray.h"
#include "support/run_cli.h"
#include "support/test_app.h"

namespace vexlor::testing {

// Writes scene.cad and scene.tex in dir from records and their texture entries; no .wrl, so the
// world window is the start-up one, -1..1.
std::string WriteScene(const TempDir& dir,
                       const std::vector<std::pair<std::string, std::string>>& records);

struct Rendered {
    CliRun run;
    QImage picture;
    QImage wireframe;
};

// `vexlor-cli render` and `vexlor-cli draw` of the scene in one view at side x side pixels.
Rendered RenderAndDraw(const TempDir& dir, const std::string& scene, const std::string& view,
                       int side);

// The data files of the render tests: a tetrahedron (solid.tri), a strip of 600 triangles that
// is written as a mesh2 (strip.tri), a lifted patch (lifted.bez) and a grey pyramid for height
// fields (pyramid.png, pyramid.bmp and pyramid, a PNG without an extension).
void WriteShapeFiles(const TempDir& dir);

// The scene's background as POV-Ray renders it.
inline constexpr QRgb Background = 0xFFF1F3F7;
// A render pixel that is not the background.
bool IsObject(QRgb pixel);
// A pixel of an object's wireframe: drawn in black (the axes have colours of their own).
bool IsWire(QRgb pixel);

// Each check lists where it fails, empty when it holds.
// Every wireframe pixel has an object pixel within `slack`.
std::string WireCovered(const Rendered& r, int slack);
// Every object pixel lies within `slack` of the wireframe's outline or inside it.
std::string ObjectInsideWire(const Rendered& r, int slack);
// Every edge pixel of the rendered silhouette has a wireframe pixel within `slack`.
std::string OutlineOnWire(const Rendered& r, int slack);

// POV-Ray said nothing that is a warning (its option list names the warning stream).
::testing::AssertionResult NoWarning(const CliRun& run);

}  // namespace vexlor::testing
