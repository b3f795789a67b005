#pragma once
// The Path menu's generators and Load. Each generator asks its prompts in order (an answer
// that meets its ending condition ends the command without change), writes the point file in
// the zone layout, appends the PTH record and redraws the view.

namespace vexlor {

struct App;

// The created points as they are; at least one is needed.
void FreehandCMD(App& app);
// Straight from the first created point to the second.
void LinearCMD(App& app);
void CircularCMD(App& app);
void ParabolicCMD(App& app);
void HelixCMD(App& app);
// Adds a PTH record for an existing point file; the file is not opened here.
void LoadPathCMD(App& app);

inline constexpr const char* LoadPathCaption = "Load Data File";

}  // namespace vexlor
