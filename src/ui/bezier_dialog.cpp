/*
 * Edits app_.view.Bezier in place: a toggle or a scroll writes straight into the shared state, so
 * OK has nothing to copy and only runs its command. Load carries the state the other way, into the
 * controls, and showEvent calls it before the dialog appears.
 */
#include "ui/bezier_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "bezier/bezier_options.h"
#include "state/app.h"

namespace vexlor::ui {

BezierDialog::BezierDialog(App& app, CommandRunner run, QWidget* parent)
    : QDialog(parent), app_(app) {
    setObjectName(BezierDialogName);
    setWindowTitle("Bezier Patch Options");
    setModal(false);
    mesh_ = new QCheckBox("Draw Bezier Patch", this);
    mesh_->setObjectName("MeshStatus");
    grid_ = new QCheckBox("Draw Control Grid", this);
    grid_->setObjectName("ControlGridStatus");
    auto* label = new QLabel("Number of Divisions Per Patch:", this);
    label->setObjectName("Label1");
    lines_ = new QScrollBar(Qt::Horizontal, this);
    lines_->setObjectName("MeshLines");
    // Set before valueChanged is connected: the range lifts the bar from its initial 0 to the
    // minimum, and that move must not overwrite the stored count or run the command.
    lines_->setRange(MinMeshLines, MaxMeshLines);
    lines_->setSingleStep(1);
    lines_->setPageStep(1);
    lines_->setMinimumWidth(160);
    linesText_ = new QLabel(this);
    linesText_->setObjectName("MeshLinesText");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("BezierOptionsOKCMD");
    ok->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(mesh_, 0, 0, 1, 2);
    grid->addWidget(grid_, 1, 0, 1, 2);
    grid->addWidget(label, 2, 0, 1, 2);
    grid->addWidget(lines_, 3, 0);
    grid->addWidget(linesText_, 3, 1);
    grid->addWidget(ok, 4, 1);

    connect(mesh_, &QCheckBox::toggled, this,
            [this](bool on) { app_.view.Bezier.MeshStatus = on; });
    connect(grid_, &QCheckBox::toggled, this,
            [this](bool on) { app_.view.Bezier.ControlGridStatus = on; });
    connect(lines_, &QScrollBar::valueChanged, this, [this, run](int value) {
        // Stored before the command runs, so that the command finds the new count; the label is
        // read from the form only afterwards.
        app_.view.Bezier.MeshLines = static_cast<int16_t>(value);
        run("MeshLines");
        linesText_->setText(QString::fromStdString(app_.form.Get("MeshLinesText")));
    });
    connect(ok, &QPushButton::clicked, this, [run] { run("BezierOptionsOKCMD"); });
}

void BezierDialog::Load() {
    // Without the blockers, setting a changed value here would run the MeshLines command merely
    // because the dialog was shown. They also silence the handler that refreshes the label, so
    // Load sets it itself.
    const QSignalBlocker blockLines(lines_);
    const QSignalBlocker blockMesh(mesh_);
    const QSignalBlocker blockGrid(grid_);
    mesh_->setChecked(app_.view.Bezier.MeshStatus);
    grid_->setChecked(app_.view.Bezier.ControlGridStatus);
    lines_->setValue(app_.view.Bezier.MeshLines);
    linesText_->setText(QString::fromStdString(app_.form.Get("MeshLinesText")));
}

void BezierDialog::showEvent(QShowEvent* event) {
    Load();
    QDialog::showEvent(event);
}

}  // namespace vexlor::ui
