// Every control of the window is bound to a registered command, and every registered command
// belongs to a control that a user can reach.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <set>

#include "commands/command_registry.h"
#include "ui/command_table.h"
#include "ui/form1.h"
#include "ui/form_layout.h"

namespace vexlor::ui {
namespace {

TEST(CommandBinding, EveryMenuItemAndButtonHasACommand) {
    for (const CommandRow& row : CommandTable()) {
        // A submenu row opens a menu instead of running something, so it needs no command of its
        // own.
        if (row.submenu) continue;
        EXPECT_TRUE(FindCommand(row.name)) << row.name;
    }
    // Only the two button kinds are checked; a layout entry of another kind passes here without a
    // command.
    for (const ControlPlace& c : Form1Layout()) {
        if (c.kind == ControlKind::Button || c.kind == ControlKind::PictureButton) {
            EXPECT_TRUE(FindCommand(c.name)) << c.name;
        }
    }
}

TEST(CommandBinding, EveryCommandHasAControlInTheWindowOrItsDialogs) {
    Form1 form;
    // Names from the window and the dialogs go into one set, so a control that is found twice does
    // no harm.
    std::set<std::string> controls;
    for (QObject* child : form.findChildren<QObject*>())
        controls.insert(child->objectName().toStdString());
    // A command whose only control sits in a dialog that is neither listed here nor found under
    // the window fails the last check, so a new dialog may have to be added.
    for (const char* dialog :
         {"OpenDialog", "SessionDialog", "XformDialog", "RayTracerDialog", "CameraDialog",
          "ViewpointDialog", "TextureDialog", "ColorDialog", "CopyMoveDialog"}) {
        QDialog* d = form.Platform().Dialog(dialog);
        ASSERT_TRUE(d) << dialog;
        for (QObject* child : d->findChildren<QObject*>())
            controls.insert(child->objectName().toStdString());
    }
    // The match is by object name: a control reaches a command only when both carry exactly the
    // same name.
    for (const std::string& name : CommandNames()) EXPECT_TRUE(controls.count(name)) << name;
}

}  // namespace
}  // namespace vexlor::ui
