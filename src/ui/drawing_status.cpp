/*
 * Ties the picture's drawing signals to a status-bar label, a Cancel button and an Esc shortcut.
 * DrawingChanged drives Show, which turns the two stop controls on and off, and both of them lead
 * to StopDrawing.
 */
#include "ui/drawing_status.h"

#include <QLabel>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

#include "ui/picture_widget.h"

namespace vexlor::ui {

DrawingStatus::DrawingStatus(PictureWidget* picture, QStatusBar* bar, QWidget* window)
    : QObject(window), picture_(picture) {
    label_ = new QLabel(bar);
    label_->setObjectName("DrawingStatus");
    cancel_ = new QToolButton(bar);
    cancel_->setObjectName("StopDrawingButton");
    cancel_->setText("Cancel");
    cancel_->setToolTip("Stops drawing the picture");
    cancel_->hide();
    bar->addPermanentWidget(label_);
    bar->addPermanentWidget(cancel_);
    // Only while a picture is drawn, so Esc keeps its meaning everywhere else.
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape_->setObjectName("StopDrawingKey");
    escape_->setEnabled(false);
    connect(escape_, &QShortcut::activated, this, &DrawingStatus::StopDrawing);
    connect(cancel_, &QToolButton::clicked, this, &DrawingStatus::StopDrawing);
    connect(picture_, &PictureWidget::DrawingChanged, this, &DrawingStatus::Show);
    // The next picture drawn is no longer the unfinished one.
    connect(picture_, &PictureWidget::Drawn, this, [this] {
        if (label_->text() == DrawingStoppedText) label_->clear();
    });
}

void DrawingStatus::Show(bool drawing) {
    escape_->setEnabled(drawing);
    cancel_->setVisible(drawing);
    if (drawing)
        label_->setText(DrawingText);
    else if (label_->text() == DrawingText)
        label_->clear();
}

// The result tells whether anything was really cut short; if not, the label is emptied. The text
// is set last, so it stands even if Show ran during the call.
void DrawingStatus::StopDrawing() {
    const bool stopped = picture_->StopDrawing();
    escape_->setEnabled(false);
    cancel_->hide();
    label_->setText(stopped ? DrawingStoppedText : "");
}

}  // namespace vexlor::ui
