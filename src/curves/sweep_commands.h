#pragma once
// Object > Sweep, Object > Extrude and Object > Raw: triangle-mesh objects from the created
// points, from a point file, or from an existing triangle file.

namespace vexlor {

struct App;

void SweepPointsCMD(App& app);
void SweepDataFileCMD(App& app);
void ExtrudePointsCMD(App& app);
void ExtrudeDataFileCMD(App& app);
void RawCMD(App& app);

}  // namespace vexlor
