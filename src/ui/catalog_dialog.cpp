#include "ui/catalog_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "program/app.h"

namespace vexlor::ui {

CatalogDialog::CatalogDialog(App& app, CatalogDialogState& state, const CatalogDialogNames& names,
                             Handler ok, Handler cancel, QWidget* parent)
    : QDialog(parent), app_(app), state_(state), ok_(ok), cancel_(cancel) {
    setObjectName(names.dialog);
    setWindowTitle(names.caption);
    auto* layout = new QVBoxLayout(this);

    // Names that are not in the catalogue can be typed as well.
    combo_ = new QComboBox(this);
    combo_->setObjectName(names.combo);
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMinimumContentsLength(24);
    layout->addWidget(combo_);

    auto* buttons = new QHBoxLayout;
    auto* okButton = new QPushButton("OK", this);
    okButton->setObjectName(names.ok);
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton("Cancel", this);
    cancelButton->setObjectName(names.cancel);
    cancelButton->setAutoDefault(false);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &CatalogDialog::Choose);
    connect(combo_, &QComboBox::activated, this, &CatalogDialog::Choose);
    connect(cancelButton, &QPushButton::clicked, this, &CatalogDialog::reject);
}

void CatalogDialog::showEvent(QShowEvent* event) {
    // The list is taken once, as the command filled it the first time.
    if (!listed_ && state_.Filled) {
        for (const std::string& name : state_.Items) combo_->addItem(QString::fromStdString(name));
        listed_ = true;
    }
    combo_->setEditText(QString::fromStdString(state_.Text));
    QDialog::showEvent(event);
}

void CatalogDialog::reject() { cancel_(app_); }

void CatalogDialog::Choose() {
    state_.Text = combo_->currentText().toStdString();
    ok_(app_);
}

}  // namespace vexlor::ui
