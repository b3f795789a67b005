#pragma once
// The CSG menu: group markers appended at the end of the list. The records between an opening
// marker and its closing marker are the group's members.

namespace vexlor {

struct App;

void UnionCMD(App& app);
void DifferenceCMD(App& app);
void IntersectionCMD(App& app);
void CompositeCMD(App& app);
// "END" closes an inner group, "ENDF" the outermost one; with no open group nothing happens.
void CloseCMD(App& app);

}  // namespace vexlor
