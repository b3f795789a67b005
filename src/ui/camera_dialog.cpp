/*
 * Lays out the camera block from the Rows table, binding each text box to one string of
 * app_.exports.Camera. Showing the dialog reloads the boxes and the option from that state, and OK
 * hands the whole App to CameraOKCMD.
 */
#include "ui/camera_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "export/camera_block.h"
#include "state/app.h"
#include "ui/text_box.h"

namespace vexlor::ui {

namespace {

// One vector of the block. names[i] and values[i] must describe the same component, X, Y, Z in
// order; a mismatch would make a box edit a different value from the one its name says.
struct VectorRow {
    const char* label;
    const char* names[3];
    std::string CameraSettings::*values[3];
};

const VectorRow Rows[] = {
    {"location  <",
     {"CameraLocationX", "CameraLocationY", "CameraLocationZ"},
     {&CameraSettings::CameraLocationX, &CameraSettings::CameraLocationY,
      &CameraSettings::CameraLocationZ}},
    {"direction <",
     {"CameraDirectionX", "CameraDirectionY", "CameraDirectionZ"},
     {&CameraSettings::CameraDirectionX, &CameraSettings::CameraDirectionY,
      &CameraSettings::CameraDirectionZ}},
    {"up          <",
     {"CameraUpX", "CameraUpY", "CameraUpZ"},
     {&CameraSettings::CameraUpX, &CameraSettings::CameraUpY, &CameraSettings::CameraUpZ}},
    {"right       <",
     {"CameraRightX", "CameraRightY", "CameraRightZ"},
     {&CameraSettings::CameraRightX, &CameraSettings::CameraRightY, &CameraSettings::CameraRightZ}},
    {"look_at   <",
     {"CameraLookAtX", "CameraLookAtY", "CameraLookAtZ"},
     {&CameraSettings::CameraLookAtX, &CameraSettings::CameraLookAtY,
      &CameraSettings::CameraLookAtZ}},
};

}  // namespace

CameraDialog::CameraDialog(App& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(CameraDialogName);
    setWindowTitle("Camera");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("camera {", this), 0, 0, 1, 5);
    int row = 1;
    for (const VectorRow& r : Rows) {
        grid->addWidget(new QLabel(r.label, this), row, 0);
        for (int i = 0; i < 3; ++i) {
            // The member pointer picks the string inside this App's settings: in the first row i =
            // 2 gives CameraLocationZ, placed at grid row 1, column 3.
            auto* box = new BoundTextBox(r.names[i], app_.exports.Camera.*r.values[i], this);
            boxes_.push_back(box);
            grid->addWidget(box, row, 1 + i);
        }
        grid->addWidget(new QLabel(">", this), row, 4);
        ++row;
    }
    // The five vectors fill grid rows 1 to 5, so the brace lands in row 6 and the increment leaves
    // row 7 for the option and OK.
    grid->addWidget(new QLabel("}", this), row++, 0);

    // Alone in its group, the option can be selected but not cleared again. Qt lets a lone
    // radio button be cleared, so it gets an exclusive group of its own.
    status_ = new QRadioButton("include camera ", this);
    status_->setObjectName("CameraStatus");
    (new QButtonGroup(this))->addButton(status_);
    connect(status_, &QRadioButton::toggled, this,
            [this](bool on) { app_.exports.Camera.CameraStatus = on; });
    grid->addWidget(status_, row, 0, 1, 3);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("CameraOKCMD");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { CameraOKCMD(app_); });
    grid->addWidget(ok, row, 3, 1, 2);
}

void CameraDialog::showEvent(QShowEvent* event) {
    for (BoundTextBox* box : boxes_) box->Load();
    // When this changes the button, toggled fires and writes back the value just read, so no
    // signal blocker is needed.
    status_->setChecked(app_.exports.Camera.CameraStatus);
    QDialog::showEvent(event);
}

}  // namespace vexlor::ui
