#pragma once
// The bare work each benchmark is measured against: one read of the file, std::from_chars for
// every number, std::to_chars into one buffer, one write; for pictures, QImage and QPainter
// without antialiasing drawing the same segments. No VEXLOR code is used here.

#include <string>
#include <vector>

namespace vexlor::bench {

// Triangle file in, the triangles of a POV-Ray union or a Polyray polygon set out.
bool BaselineExportPov(const std::string& triangles, const std::string& out);
bool BaselineExportPolyray(const std::string& triangles, const std::string& out);
// The same triangles as one POV-Ray 3.7 mesh2: each corner once, then three indices a triangle.
bool BaselineExportPov37(const std::string& triangles, const std::string& out);
// Reads and parses every number; returns their sum, so that the work cannot be left out.
double BaselineOpen(const std::string& triangles);
// The three edges of every triangle, projected as the iso view projects them, drawn in black
// on a white square of size pixels and saved as PNG; or written as SVG <line> elements.
bool BaselinePng(const std::string& triangles, const std::string& out, int size);
bool BaselineSvg(const std::string& triangles, const std::string& out);
// The segments of several triangle files drawn on one image, kept in memory: a window's picture.
int BaselineImage(const std::vector<std::string>& triangleFiles, int size);

}  // namespace vexlor::bench
