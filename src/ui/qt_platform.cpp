#include "ui/qt_platform.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTime>

#include "core/file_write.h"
#include "ui/picture_widget.h"
#include "ui/qt_ray_trace.h"

namespace vexlor::ui {

QString WindowTitleOr(const std::string& title) {
    return title.empty() ? QStringLiteral("VEXLOR") : QString::fromStdString(title);
}

QtPlatform::QtPlatform(QWidget* mainWindow)
    : mainWindow_(mainWindow),
      rayTrace_(std::make_unique<QtRayTrace>()),
      finalRayTrace_(std::make_unique<QtRayTrace>()),
      gate_(this) {
    SetAnsweringPlatform(this);
}

QtPlatform::~QtPlatform() { ForgetAnsweringPlatform(this); }

void QtPlatform::KeepAnswering() { gate_.KeepAnswering(); }

RayTraceProcess* QtPlatform::RayTracing() { return rayTrace_.get(); }
QtRayTrace& QtPlatform::RayTrace() { return *rayTrace_; }
RayTraceProcess* QtPlatform::FinalRayTracing() { return finalRayTrace_.get(); }
QtRayTrace& QtPlatform::FinalRayTrace() { return *finalRayTrace_; }

void QtPlatform::RegisterDialog(const std::string& name, QDialog* dialog) {
    dialogs_[name] = dialog;
}

QDialog* QtPlatform::Dialog(const std::string& name) const {
    auto it = dialogs_.find(name);
    return it == dialogs_.end() ? nullptr : it->second.data();
}

std::string QtPlatform::InputBox(const std::string& message, const std::string& title,
                                 const std::string& defaultText) {
    QInputDialog dialog(mainWindow_);
    dialog.setObjectName("InputBox");
    dialog.setWindowTitle(WindowTitleOr(title));
    dialog.setLabelText(QString::fromStdString(message));
    dialog.setTextValue(QString::fromStdString(defaultText));
    // Wide enough that the window manager shows the whole title beside its buttons (the
    // dialog's layout sets its own size from its children, so the text box is made wide).
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMinimumWidth(
            dialog.fontMetrics().horizontalAdvance(QString::fromStdString(title)) + 160);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

MessageResult QtPlatform::MessageBox(const std::string& text, const std::string& title,
                                     MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(mainWindow_);
    box.setObjectName("MessageBox");
    box.setWindowTitle(WindowTitleOr(title));
    box.setText(QString::fromStdString(text));
    box.setIcon(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    if (buttons == MessageButtons::SaveDontSaveCancel) {
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.button(QMessageBox::Save)->setText(MessageResultCaption(MessageResult::Save));
        box.button(QMessageBox::Discard)->setText(MessageResultCaption(MessageResult::DontSave));
        box.button(QMessageBox::Cancel)->setText(MessageResultCaption(MessageResult::Cancel));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
            case QMessageBox::Save:
                return MessageResult::Save;
            case QMessageBox::Discard:
                return MessageResult::DontSave;
            default:
                return MessageResult::Cancel;
        }
    }
    if (buttons != MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Every question of the program is destructive: Enter and Escape both keep the scene.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageResult::Ok;
}

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::ShowDialog(const std::string& name, bool modal) {
    QDialog* dialog = Dialog(name);
    if (!dialog) return;
    if (auto* refilled = dynamic_cast<RefillsWhenShown*>(dialog)) refilled->Refill();
    // A dialog that lives in a dock of the main window shows with its dock.
    QDockWidget* dock = nullptr;
    for (QWidget* w = dialog->parentWidget(); w && !dock; w = w->parentWidget())
        dock = qobject_cast<QDockWidget*>(w);
    if (dock && !modal) {
        dialog->show();
        dock->show();
        dock->raise();
        return;
    }
    if (modal) {
        // exec() returns when a button's command hides the dialog again.
        dialog->exec();
    } else {
        dialog->show();
        dialog->raise();
    }
}

void QtPlatform::HideDialog(const std::string& name) {
    QDialog* dialog = Dialog(name);
    if (!dialog) return;
    // done() hides the dialog and, when it was shown modally, ends its exec().
    dialog->done(QDialog::Accepted);
}

std::string QtPlatform::ShortDate() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string QtPlatform::ShortTime() {
    // The locale's short time form, with the seconds that the scene header shows.
    const QLocale locale = QLocale::system();
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (!format.contains('s')) format.replace("mm", "mm:ss");
    return locale.toString(QTime::currentTime(), format).toStdString();
}

void QtPlatform::MaximiseWindow() {
    if (!mainWindow_) return;
    // Without a window manager showMaximized() alone leaves the size as it was.
    if (QScreen* screen = mainWindow_->screen())
        mainWindow_->setGeometry(screen->availableGeometry());
    mainWindow_->showMaximized();
}

namespace {

// The picture as large as the page allows, keeping its proportions.
void DrawOnPage(QPainter& painter, const QPixmap& picture) {
    const QRect page = painter.viewport();
    QSize size = picture.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(picture.rect());
    painter.drawPixmap(0, 0, picture);
}

// Without a printer the page becomes a PDF file, written as every file of the program is.
std::string PrintToPdf(const QPixmap& picture) {
    const std::string pdf = QDir::current().absoluteFilePath("VEXLOR-print.pdf").toStdString();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter;
        if (!painter.begin(&writer)) return "Could not write " + pdf + ".";
        DrawOnPage(painter, picture);
    }
    const WriteOutcome outcome =
        WriteFileAtomically(pdf, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (!outcome) return WriteFailureText(outcome);
    return "No printer is installed. The page was written to " + pdf;
}

}  // namespace

std::string QtPlatform::PrintMainWindow() {
    if (!mainWindow_) return {};
    // The client area: the drawing surface with the tool column and read-outs, not the menus.
    QWidget* client = mainWindow_;
    if (auto* window = qobject_cast<QMainWindow*>(mainWindow_.data());
        window && window->centralWidget())
        client = window->centralWidget();
    // A picture still being drawn is finished first: the page shows what the commands drew.
    if (auto* surface = client->findChild<PictureWidget*>()) surface->Image();
    const QPixmap picture = client->grab();
    if (QPrinterInfo::defaultPrinterName().isEmpty()) return PrintToPdf(picture);

    QPrinter printer(QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer)) return "The printer could not be started.";
    DrawOnPage(painter, picture);
    return {};
}

void QtPlatform::Quit() {
    quitting_ = true;
    if (mainWindow_) mainWindow_->close();
    QApplication::quit();
}

}  // namespace vexlor::ui
