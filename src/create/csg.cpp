/*
 * Appends group markers to the record list and keeps GroupDepth in step by changing it only after
 * AppendRecord succeeds.
 */
#include "create/csg.h"

#include "state/app.h"

namespace vexlor {

namespace {

// AppendRecord leaves no current object after a marker.
void OpenGroup(App& app, const char* marker) {
    if (AppendRecord(app, marker)) ++app.create.GroupDepth;
}

}  // namespace

void UnionCMD(App& app) { OpenGroup(app, "UNION"); }
void DifferenceCMD(App& app) { OpenGroup(app, "DIFFR"); }
void IntersectionCMD(App& app) { OpenGroup(app, "INTRS"); }
void CompositeCMD(App& app) { OpenGroup(app, "COMPS"); }

void CloseCMD(App& app) {
    if (app.create.GroupDepth <= 0) return;
    // From depth 2, one close writes END and leaves 1; the next writes ENDF and leaves 0.
    if (AppendRecord(app, app.create.GroupDepth == 1 ? "ENDF" : "END")) --app.create.GroupDepth;
}

}  // namespace vexlor
