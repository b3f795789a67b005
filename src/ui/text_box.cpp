/*
 * Keeps a line edit and a caller's string equal; the string is held by reference and must outlive
 * the box.
 */
#include "ui/text_box.h"

namespace vexlor::ui {

BoundTextBox::BoundTextBox(const char* name, std::string& value, QWidget* parent)
    : QLineEdit(parent), value_(value) {
    setObjectName(name);
    Load();
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { value_ = text.toStdString(); });
}

void BoundTextBox::Load() {
    const QString text = QString::fromStdString(value_);
    // Setting equal text again would needlessly reset the cursor and the undo history.
    if (this->text() != text) setText(text);
}

}  // namespace vexlor::ui
