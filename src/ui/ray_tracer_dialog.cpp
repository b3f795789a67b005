/*
 * Shows the stored ray tracer choice as two radio buttons and writes each change straight into the
 * program state, so the OK button carries no value and only runs its command.
 */
#include "ui/ray_tracer_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "state/app.h"

namespace vexlor::ui {

RayTracerDialog::RayTracerDialog(App& app, CommandRunner run, QWidget* parent)
    : QDialog(parent), app_(app) {
    setObjectName(RayTracerDialogName);
    setWindowTitle("VEXLOR: Select Raytracer");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    pov_ = new QRadioButton("POV", this);
    pov_->setObjectName("POVRayTracer");
    pov_->setChecked(app.exports.RayTracerChoice == RayTracer::PovRay);
    auto* polyray = new QRadioButton("POLYRAY", this);
    polyray->setObjectName("PolyRayTracer");
    // Any stored value other than PovRay shows as POLYRAY, so exactly one button starts checked.
    polyray->setChecked(app.exports.RayTracerChoice != RayTracer::PovRay);
    auto* label = new QLabel("* To change to a different Raytracer, re-run VEXLOR", this);
    label->setObjectName("Label1");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("SelRayTracerOKCMD");
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pov_);
    layout->addWidget(polyray);
    layout->addWidget(label);
    layout->addWidget(ok, 0, Qt::AlignRight);

    // Radio buttons with one parent exclude each other: picking POLYRAY unchecks pov_ and arrives
    // here as false. Connecting after the setChecked calls keeps construction from writing to the
    // state.
    connect(pov_, &QRadioButton::toggled, this, [this](bool on) {
        app_.exports.RayTracerChoice = on ? RayTracer::PovRay : RayTracer::Polyray;
    });
    connect(ok, &QPushButton::clicked, this, [run] { run("SelRayTracerOKCMD"); });
}

}  // namespace vexlor::ui
