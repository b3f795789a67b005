#include "ui/catalog_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/app.h"
#include "ui/swatch_maker.h"

namespace vexlor::ui {

CatalogDialog::CatalogDialog(App& app, CatalogDialogState& state, CatalogKind kind,
                             const CatalogDialogNames& names, Handler ok, Handler cancel,
                             QWidget* parent)
    : QDialog(parent),
      app_(app),
      state_(state),
      ok_(ok),
      cancel_(cancel),
      swatches_(new SwatchMaker(kind, SwatchMaker::Parallel, this)) {
    setObjectName(names.dialog);
    setWindowTitle(names.caption);
    auto* layout = new QVBoxLayout(this);

    // Names that are not in the catalogue can be typed as well.
    combo_ = new QComboBox(this);
    combo_->setObjectName(names.combo);
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMinimumContentsLength(24);
    combo_->setIconSize(QSize(32, 32));
    layout->addWidget(combo_);
    notice_ = new QLabel(this);
    notice_->setObjectName(QString(names.dialog) + "Notice");
    notice_->setWordWrap(true);
    layout->addWidget(notice_);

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
    // Enter on a name that is already the current item activates nothing, so it chooses here.
    connect(combo_->lineEdit(), &QLineEdit::returnPressed, this, &CatalogDialog::Choose);
    connect(cancelButton, &QPushButton::clicked, this, &CatalogDialog::reject);
    connect(swatches_, &SwatchMaker::Ready, this, [this](const QString& name, const QIcon& icon) {
        const int index = combo_->findText(name, Qt::MatchExactly);
        if (index >= 0) combo_->setItemIcon(index, icon);
    });
}

void CatalogDialog::showEvent(QShowEvent* event) {
    // The command has just read the catalogue again.
    combo_->clear();
    for (const std::string& name : state_.Items) combo_->addItem(QString::fromStdString(name));
    combo_->setEditText(QString::fromStdString(state_.Text));
    notice_->setText(QString::fromStdString(state_.Notice));
    notice_->setVisible(!state_.Notice.empty());
    // The notice wraps: the dialog grows to hold all of its lines.
    layout()->activate();
    adjustSize();
    // Only POV-Ray reads these names; the pictures come as they are made.
    if (app_.exports.RayTracerChoice == RayTracer::PovRay)
        swatches_->Request(state_.File, state_.Items);
    // Typing replaces the last name instead of adding to it.
    combo_->lineEdit()->selectAll();
    combo_->setFocus();
    QDialog::showEvent(event);
}

void CatalogDialog::reject() { cancel_(app_); }

void CatalogDialog::Choose() {
    // One Enter can both activate the item and press Return: the first choice closes.
    if (!isVisible()) return;
    state_.Text = combo_->currentText().toStdString();
    ok_(app_);
}

}  // namespace vexlor::ui
