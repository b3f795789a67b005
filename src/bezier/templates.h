#pragma once
// The six built-in patch sets and the commands that make a Bezier patch object: from a template
// written to a file the user names, or from an existing patch file.

#include <string>

namespace vexlor {

struct App;

enum class BezierTemplate { Flat, Cylinder2, Cylinder4, Ellipsoid, Cone, Torus };

// The template's data file: one control point per line, patch by patch, CR LF line ends.
std::string BezierTemplateText(BezierTemplate kind);

void BezierFlatCMD(App& app);
void Bezier2PatchCMD(App& app);
void Bezier4PatchCMD(App& app);
void BezierSphereCMD(App& app);
void BezierConeCMD(App& app);
void BezierTorusCMD(App& app);

// An object for a patch file chosen in the open-file dialog; the geometry file name is kept.
void BezierFileReadCMD(App& app);

inline constexpr const char* BezierFileReadCaption = "Load Bezier Data File";
inline constexpr const char* BezierFilePattern = "*.bez";
inline constexpr const char* TemplateNamePrompt = "File Name:";

// The record of a patch object: the file name and the identity transform, which the drawing
// and the export never apply.
std::string BezierRecord(const std::string& path);

}  // namespace vexlor
