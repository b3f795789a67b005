/*
 * Shows nine text boxes for rotation, scale and translation, and passes their contents on as plain
 * text. The texts live in app.bezierXform.Boxes: showing the dialog fills the boxes from there,
 * and OK writes them back before its command runs. The boxes, their object names and the stored
 * texts all share one index.
 */
#include "ui/bezier_xform_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bezier/bezier_xform.h"
#include "program/app.h"

namespace vexlor::ui {

BezierXformDialog::BezierXformDialog(App& app, CommandRunner run, QWidget* parent)
    : QDialog(parent), app_(app) {
    setObjectName(BezierXformDialogName);
    setWindowTitle(BezierXformTitle);
    auto* groups = new QHBoxLayout;
    const char* captions[] = {"Rotate", "Scale", "Trans"};
    for (int g = 0; g < 3; ++g) {
        auto* group = new QGroupBox(captions[g], this);
        auto* grid = new QGridLayout(group);
        const char* axes[] = {"X", "Y", "Z"};
        for (int a = 0; a < 3; ++a) {
            // Three boxes per group in the order X, Y, Z: Scale is group 1 and Y is axis 1, so its
            // box is 1 * 3 + 1 = 4. Reordering the captions would put the wrong label on the
            // stored values.
            const size_t index = static_cast<size_t>(g * 3 + a);
            auto* box = new QLineEdit(group);
            box->setObjectName(BezXformBoxNames[index]);
            grid->addWidget(new QLabel(axes[a], group), a, 0);
            grid->addWidget(box, a, 1);
            boxes_[index] = box;
        }
        groups->addWidget(group);
    }
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("BezXformOKCMD");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("BezXformCancelCMD");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);

    // The texts must be copied before the command is run, since the boxes write nothing to App
    // while they are being edited.
    connect(ok, &QPushButton::clicked, this, [this, run] {
        for (size_t i = 0; i < boxes_.size(); ++i)
            app_.bezierXform.Boxes[i] = boxes_[i]->text().toStdString();
        run("BezXformOKCMD");
    });
    connect(cancel, &QPushButton::clicked, this, [run] { run("BezXformCancelCMD"); });
}

void BezierXformDialog::showEvent(QShowEvent* event) {
    // Text typed but not confirmed with OK is replaced here at the next showing.
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(QString::fromStdString(app_.bezierXform.Boxes[i]));
    QDialog::showEvent(event);
}

}  // namespace vexlor::ui
