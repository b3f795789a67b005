/*
 * Stores the chosen operation in CopyMoveOp before hiding the dialog, because Operate reads it
 * once ShowDialog returns; the empty text from Command3 ends Operate without a change.
 */
#include "state/app.h"
#include "xform/copy_move.h"

namespace vexlor {

namespace {
void Choose(App& app, const char* op) {
    app.copyMove.CopyMoveOp = op;
    app.platform.HideDialog(CopyMoveDialogName);
}
}  // namespace

void Command1(App& app) { Choose(app, "Move"); }
void Command2(App& app) { Choose(app, "Copy"); }
void Command3(App& app) { Choose(app, ""); }
void Command4(App& app) { Choose(app, "CopyRotate"); }
void Command5(App& app) { Choose(app, "CopyTranslate"); }
void RBDel(App& app) { Choose(app, "Delete"); }

}  // namespace vexlor
