#pragma once
// File > Open and Merge: the geometry file set is read, then the scene is drawn again.

namespace vexlor {

struct App;

void OpenCMD(App& app);
void MergeCMD(App& app);

}  // namespace vexlor
