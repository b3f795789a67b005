#include "ui/status_bar.h"

#include <QLabel>
#include <QStatusBar>

#include "shell/status_texts.h"

namespace vexlor::ui {

void FormStatusBar::Show(const App& app) {
    for (const StatusField& field : StatusFields(app)) {
        QLabel*& label = labels_[field.name];
        if (!label) {
            // Fields are made when first shown, so a new field needs no code here.
            label = new QLabel(bar_);
            label->setObjectName(field.name);
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance("In UNION, depth 10"));
            label->setContentsMargins(4, 0, 12, 0);
            bar_->addWidget(label);
        }
        const QString text = QString::fromStdString(field.text);
        if (label->text() != text) label->setText(text);
    }
}

}  // namespace vexlor::ui
