/*
 * Builds the viewpoint form from a table, laid out like the text of the block it edits. Each box
 * entry pairs a name with a pointer to a string member of ViewpointSettings, which the constructor
 * applies to app_.exports.Viewpoint to bind the box to the live text. OK therefore collects
 * nothing and just runs its command, and showing the dialog reloads the boxes from the state.
 */
#include "ui/viewpoint_dialog.h"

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

using Value = std::string ViewpointSettings::*;

struct Box {
    const char* name;
    Value value;
};

// One row per line of the block: its label, one to three boxes, and whether it is a vector
// (closed by ">") or one of the lines left out while empty (marked "*").
struct Row {
    const char* label;
    std::vector<Box> boxes;
    bool vector = false;
    bool optional = false;
};

// Built once, on the first call. The order here is the order on screen, and the constructor needs
// no change for a new row.
const std::vector<Row>& Rows() {
    using V = ViewpointSettings;
    static const std::vector<Row> rows = {
        {"from  <",
         {{"viewpointfromX", &V::viewpointfromX},
          {"viewpointfromY", &V::viewpointfromY},
          {"viewpointfromZ", &V::viewpointfromZ}},
         true},
        {"at     <",
         {{"viewpointatX", &V::viewpointatX},
          {"viewpointatY", &V::viewpointatY},
          {"viewpointatZ", &V::viewpointatZ}},
         true},
        {"up    <",
         {{"viewpointupX", &V::viewpointupX},
          {"viewpointupY", &V::viewpointupY},
          {"viewpointupZ", &V::viewpointupZ}},
         true},
        {"angle", {{"viewpointangle", &V::viewpointangle}}},
        {"hither", {{"viewpointhither", &V::viewpointhither}}},
        {"resolution",
         {{"viewpointresH", &V::viewpointresH}, {"viewpointresV", &V::viewpointresV}}},
        {"aspect", {{"viewpointaspect", &V::viewpointaspect}}},
        {"yon", {{"viewpointyon", &V::viewpointyon}}},
        {"dither_rays", {{"viewpointditherrays", &V::viewpointditherrays}}, false, true},
        {"dither_objects", {{"viewpointditherobjects", &V::viewpointditherobjects}}, false, true},
        {"max_trace_depth", {{"viewpointmaxtracedepth", &V::viewpointmaxtracedepth}}},
        {"aperture", {{"viewpointaperture", &V::viewpointaperture}}},
        {"focal_distance", {{"viewpointfocaldistance", &V::viewpointfocaldistance}}, false, true},
    };
    return rows;
}

}  // namespace

ViewpointDialog::ViewpointDialog(App& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(ViewpointDialogName);
    setWindowTitle("Viewpoint");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("viewpoint {", this), 0, 0, 1, 5);
    // Row 0 is the heading, the 13 table rows take 1 to 13, the brace 14, the note 15, and the
    // option and OK share 16.
    int row = 1;
    for (const Row& r : Rows()) {
        grid->addWidget(new QLabel(r.label, this), row, 0);
        int column = 1;
        for (const Box& b : r.boxes) {
            // The box is given the state's own string by reference, so app_ must outlive the
            // dialog.
            auto* box = new BoundTextBox(b.name, app_.exports.Viewpoint.*b.value, this);
            boxes_.push_back(box);
            grid->addWidget(box, row, column++);
        }
        // The marks sit in column 4, past the three box columns, so they line up; resolution, with
        // two boxes, leaves column 3 empty. Both marks use the same cell, so a row may set vector
        // or optional, not both.
        if (r.vector) grid->addWidget(new QLabel(">", this), row, 4);
        if (r.optional) grid->addWidget(new QLabel("*", this), row, 4);
        ++row;
    }
    grid->addWidget(new QLabel("}", this), row++, 0);
    grid->addWidget(new QLabel("* leave empty to discard", this), row++, 0, 1, 5);

    // Alone in its group, the option can be selected but not cleared again. Qt lets a lone
    // radio button be cleared, so it gets an exclusive group of its own.
    status_ = new QRadioButton("include viewpoint", this);
    status_->setObjectName("ViewpointStatus");
    (new QButtonGroup(this))->addButton(status_);
    connect(status_, &QRadioButton::toggled, this,
            [this](bool on) { app_.exports.Viewpoint.ViewpointStatus = on; });
    grid->addWidget(status_, row, 0, 1, 3);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ViewpointOKCMD");
    // Enter in a text box presses OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { ViewpointOKCMD(app_); });
    grid->addWidget(ok, row, 3, 1, 2);
}

void ViewpointDialog::showEvent(QShowEvent* event) {
    // The texts may have changed in the state since the dialog was last shown.
    for (BoundTextBox* box : boxes_) box->Load();
    status_->setChecked(app_.exports.Viewpoint.ViewpointStatus);
    QDialog::showEvent(event);
}

}  // namespace vexlor::ui
