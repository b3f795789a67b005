#pragma once
// The transform dialog: the current object's nine transform fields as text, replaced on OK.

#include "state/xform_state.h"

namespace vexlor {

struct App;

void XformCMD(App& app);
// Edit > Copy: a copy of the current object after it, shown in the transform dialog.
void CopyCMD(App& app);
void XformOKCMD(App& app);
void XformCancelCMD(App& app);

}  // namespace vexlor
