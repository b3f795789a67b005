/*
 * Edits nine transform texts as a working copy of the program state. Showing the dialog fills the
 * boxes from the state, OK writes them back and then runs its command, and Cancel runs its own
 * command without writing anything.
 */
#include "ui/xform_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "program/app.h"

namespace vexlor::ui {

XformDialog::XformDialog(App& app, CommandRunner run, QWidget* parent)
    : QDialog(parent), app_(app), run_(run) {
    setObjectName(XformDialogName);
    setWindowTitle("XFORM");
    auto* groups = new QHBoxLayout;
    const char* captions[] = {"Rotate", "Trans", "Scale"};
    for (int g = 0; g < 3; ++g) {
        auto* group = new QGroupBox(captions[g], this);
        auto* grid = new QGridLayout(group);
        const char* axes[] = {"X", "Y", "Z"};
        for (int a = 0; a < 3; ++a) {
            // Three boxes per group: Trans is group 1 and Z is axis 2, so its box is 1 * 3 + 2 =
            // 5. XformBoxNames and the state's Boxes must keep this same order.
            const size_t index = static_cast<size_t>(g * 3 + a);
            auto* box = new QLineEdit(group);
            box->setObjectName(XformBoxNames[index]);
            grid->addWidget(new QLabel(axes[a], group), a, 0);
            grid->addWidget(box, a, 1);
            boxes_[index] = box;
        }
        groups->addWidget(group);
    }
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("XformOKCMD");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("XformCancelCMD");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this, run] {
        // Copied before the command runs, so that it finds the typed texts in the state.
        for (size_t i = 0; i < boxes_.size(); ++i)
            app_.xform.Boxes[i] = boxes_[i]->text().toStdString();
        run("XformOKCMD");
    });
    connect(cancel, &QPushButton::clicked, this, [run] { run("XformCancelCMD"); });
}

// The base class is not called, so hiding the window is not done here.
void XformDialog::reject() { run_("XformCancelCMD"); }

void XformDialog::showEvent(QShowEvent* event) {
    // Reloading replaces whatever an earlier Cancel left in the boxes.
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(QString::fromStdString(app_.xform.Boxes[i]));
    QDialog::showEvent(event);
}

}  // namespace vexlor::ui
