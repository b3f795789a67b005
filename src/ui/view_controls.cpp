/*
 * Builds the view, zoom, pan and limit controls from rows of names, captions and design positions.
 * Each helper makes one widget, names it, places it and, unless it is a label, connects it to the
 * form. A click runs the command of the control's name; typing first stores the text in the form
 * state and then reports the change under the same name.
 */
#include "ui/view_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <string>

#include "ui/form1.h"
#include "ui/twips.h"

namespace vexlor::ui {

namespace {

// Measures are in twips from the parent's top left corner. The name is both the object name and
// the command, so renaming a row also changes what it runs.
struct ControlRow {
    const char* name;
    const char* caption;  // the design caption; "" when the program state sets it
    int left, top, width, height;
};

void AddButton(QWidget* parent, Form1& form, const ControlRow& row) {
    auto* button = new QPushButton(QString::fromUtf8(row.caption), parent);
    button->setObjectName(row.name);
    button->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
    // The lambda keeps its own copy of the name, because the row may be a temporary that is gone
    // once the control is built, as in the calls for the pan step and the arrows.
    const std::string name = row.name;
    QObject::connect(button, &QPushButton::clicked, &form,
                     [&form, name] { form.RunCommand(name); });
}

// A text box whose edits go into the form texts and run the command of its name, if any.
void AddTextBox(QWidget* parent, Form1& form, const ControlRow& row) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(row.name);
    edit->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
    const std::string name = row.name;
    // textEdited fires for the user's typing but not for setText, so showing a new value from the
    // program does not run the change command.
    QObject::connect(edit, &QLineEdit::textEdited, &form, [&form, name](const QString& text) {
        // Stored before the call, so that the change is handled with the new text in place.
        form.State().form[name] = text.toStdString();
        form.RunTextChange(name);
    });
}

void AddLabel(QWidget* parent, const ControlRow& row) {
    auto* label = new QLabel(QString::fromUtf8(row.caption), parent);
    label->setObjectName(row.name);
    label->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
}

void AddArrow(QWidget* parent, Form1& form, const ControlRow& row, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setObjectName(row.name);
    button->setArrowType(arrow);
    button->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
    const std::string name = row.name;
    QObject::connect(button, &QToolButton::clicked, &form,
                     [&form, name] { form.RunCommand(name); });
}

}  // namespace

void BuildViewControls(QWidget* client, Form1& form) {
    // At 15 twips a pixel, Redraw lands at (448, 32) and measures 57 by 17 pixels. The rows are
    // created in table order, which Qt also takes as the default tab order.
    static const ControlRow buttons[] = {
        {"RedrawIconCMD", "Redraw", 6720, 480, 855, 255},
        {"ClrScrCMD", "Clr Scr", 6720, 105, 855, 255},
        {"IsoIconCMD", "Iso View", 6720, 840, 855, 255},
        {"YXIconCMD", "YX View", 6720, 1080, 855, 255},
        {"YZIconCMD", "YZ View", 6720, 1320, 855, 255},
        {"ZXIcomCMD", "ZX View", 6720, 1560, 855, 255},
        {"ZoomInIcon", "in", 7560, 3240, 375, 330},
        {"ZoomOutIcon", "out", 8040, 3255, 375, 330},
        {"SnapCMD", "", 8610, 3255, 855, 330},
        {"AutoRedrawIcon", "", 6615, 3675, 1800, 330},
        {"GridCMD", "", 8610, 3675, 855, 330},
    };
    for (const ControlRow& row : buttons) AddButton(client, form, row);

    auto* frame = new QGroupBox("World Limits", client);
    frame->setObjectName("WorldFrame");
    frame->setGeometry(TwipsRect(7770, 105, 1695, 2010));
    // These positions count from the frame, not the client area: XminText is at (7, 21) inside a
    // frame at (518, 7), so it appears at (525, 28).
    static const ControlRow limits[] = {
        {"XminText", "", 105, 315, 1485, 330},
        {"YminText", "", 105, 735, 1485, 330},
        {"XmaxText", "", 105, 1155, 1485, 330},
        {"YmaxText", "", 105, 1575, 1485, 330},
    };
    for (const ControlRow& row : limits) AddTextBox(frame, form, row);

    AddLabel(client, {"Label2", "Pan Step Size", 6600, 2400, 1380, 225});
    AddTextBox(client, form, {"PanValueText", "", 6600, 2640, 1485, 330});
    AddArrow(client, form, {"LeftIcon", "", 8295, 2205, 540, 540}, Qt::LeftArrow);
    AddArrow(client, form, {"RightIcon", "", 8925, 2205, 540, 540}, Qt::RightArrow);
    AddArrow(client, form, {"DownIcon", "", 8295, 2730, 540, 540}, Qt::DownArrow);
    AddArrow(client, form, {"UpIcon", "", 8925, 2730, 540, 540}, Qt::UpArrow);
    AddLabel(client, {"Label7", "Zoom Factor", 6600, 3000, 1215, 255});
    AddTextBox(client, form, {"ZoomFactor", "", 6600, 3240, 855, 285});
}

}  // namespace vexlor::ui
