/*
 * Shows nine strings of the program state for editing and writes them back only on OK. The boxes
 * are refilled at each show, and both ways out run a command by name; hiding the dialog is left to
 * that command.
 */
#include "ui/nine_box_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlor::ui {

// `values` and the cancel command's characters are kept by reference and pointer, so they must
// outlive the dialog; the layout itself need not.
NineBoxDialog::NineBoxDialog(const NineBoxLayout& layout, std::array<std::string, 9>& values,
                             CommandRunner run, QWidget* parent)
    : QDialog(parent), values_(values), run_(run), cancelCommand_(layout.cancelCommand) {
    setObjectName(layout.name);
    setWindowTitle(layout.title);
    auto* groups = new QHBoxLayout;
    for (int g = 0; g < 3; ++g) {
        auto* group = new QGroupBox(layout.groupCaptions[static_cast<size_t>(g)], this);
        auto* grid = new QGridLayout(group);
        const char* axes[] = {"X", "Y", "Z"};
        for (int a = 0; a < 3; ++a) {
            // Groups follow one another in threes: Z of the second group is 1 * 3 + 2 = 5.
            const size_t index = static_cast<size_t>(g * 3 + a);
            auto* box = new QLineEdit(group);
            box->setObjectName(layout.boxNames[index]);
            grid->addWidget(new QLabel(axes[a], group), a, 0);
            grid->addWidget(box, a, 1);
            boxes_[index] = box;
        }
        groups->addWidget(group);
    }
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName(layout.okCommand);
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName(layout.cancelCommand);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(groups);
    whole->addLayout(buttons);

    const std::string okCommand = layout.okCommand;
    connect(ok, &QPushButton::clicked, this, [this, okCommand] {
        // The values are stored before the command runs, so that it reads what was typed.
        for (size_t i = 0; i < boxes_.size(); ++i) values_[i] = boxes_[i]->text().toStdString();
        run_(okCommand);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// QDialog::reject is not called, so the dialog stays open unless the command hides it.
void NineBoxDialog::reject() { run_(cancelCommand_); }

void NineBoxDialog::showEvent(QShowEvent* event) {
    // Text left over from a cancelled visit is overwritten here.
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(QString::fromStdString(values_[i]));
    QDialog::showEvent(event);
}

}  // namespace vexlor::ui
