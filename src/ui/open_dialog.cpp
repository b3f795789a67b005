/*
 * Shows a file picker whose state lives in the program's Dialog record rather than in the widgets.
 * Refresh and ChangeDirectory rebuild the lists from that record, and each Fill method asks
 * DialogDirectory for the current directory, so the record must be updated before they run.
 * Confirm writes the chosen name back and then runs the OK command, while Cancel runs its own
 * command and writes nothing here.
 */
#include "ui/open_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

#include "files/open_file_dialog.h"
#include "state/app.h"
#include "ui/twips.h"

namespace vexlor::ui {

namespace {
// List rows show an indented short name, so the full path travels beside it under this role.
constexpr int PathRole = Qt::UserRole;
}

OpenDialog::OpenDialog(App& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(OpenDialogName);
    setFixedSize(Twips(5520), Twips(2220));

    file1_ = new QListWidget(this);
    file1_->setObjectName("File1");
    file1_->setGeometry(TwipsRect(120, 120, 1695, 1980));

    drive1_ = new QComboBox(this);
    drive1_->setObjectName("Drive1");
    drive1_->setGeometry(TwipsRect(2160, 120, 2175, 315));

    dir1_ = new QListWidget(this);
    dir1_->setObjectName("Dir1");
    dir1_->setGeometry(TwipsRect(2160, 600, 2175, 1455));

    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("OKCMD");
    ok_->setGeometry(TwipsRect(4680, 120, 735, 375));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);

    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("CancelCMD");
    cancel_->setGeometry(TwipsRect(4680, 720, 735, 375));
    cancel_->setAutoDefault(false);

    connect(ok_, &QPushButton::clicked, this, &OpenDialog::Confirm);
    connect(cancel_, &QPushButton::clicked, this, [this] { OpenDialogCancelCMD(app_); });
    connect(file1_, &QListWidget::itemDoubleClicked, this, &OpenDialog::Confirm);
    // toString() makes a separate string, which outlives the item when FillDirectories clears the
    // list.
    connect(dir1_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ChangeDirectory(item->data(PathRole).toString()); });
    // The activated signal comes only from a user's choice, so setCurrentIndex in FillDrives does
    // not lead back into ChangeDirectory.
    connect(drive1_, &QComboBox::activated, this,
            [this](int index) { ChangeDirectory(drive1_->itemData(index).toString()); });
    Refresh();
}

void OpenDialog::showEvent(QShowEvent* event) {
    Refresh();
    QDialog::showEvent(event);
}

void OpenDialog::Refresh() {
    setWindowTitle(QString::fromStdString(app_.files.Dialog.Caption));
    FillDrives();
    FillDirectories();
    FillFiles();
}

// An empty or nonexistent path leaves the record and the lists as they were. Otherwise the
// selected file is dropped, since it belonged to the directory being left.
void OpenDialog::ChangeDirectory(const QString& directory) {
    if (directory.isEmpty() || !QDir(directory).exists()) return;
    app_.files.Dialog.Directory = QDir(directory).absolutePath().toStdString();
    app_.files.Dialog.SelectedFile.clear();
    FillDrives();
    FillDirectories();
    FillFiles();
}

void OpenDialog::FillDrives() {
    // On Linux the drives are the file-system roots and mount points.
    const QString current = QString::fromStdString(DialogDirectory(app_.files.Dialog));
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
    // The root path is added by hand and is usually a mounted volume too.
    roots.removeDuplicates();
    roots.sort();
    drive1_->clear();
    int best = 0;
    for (int i = 0; i < roots.size(); ++i) {
        drive1_->addItem(roots[i], roots[i]);
        const QString root = roots[i].endsWith('/') ? roots[i] : roots[i] + "/";
        // The longest matching root wins. The added slashes make whole names match: for
        // /mnt/data2, the roots / and /mnt fit, but /mnt/data does not.
        if ((current + "/").startsWith(root) && roots[i].size() >= roots[best].size()) best = i;
    }
    drive1_->setCurrentIndex(best);
}

void OpenDialog::FillDirectories() {
    // The path from the root down to the current directory, then its subdirectories, indented.
    const QDir current(QString::fromStdString(DialogDirectory(app_.files.Dialog)));
    QStringList chain;
    // Climbs from the current directory, prepending each step so the root ends up first; a failed
    // cdUp also ends the climb.
    for (QDir d = current;;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    dir1_->clear();
    int depth = 0;
    for (const QString& path : chain) {
        QString name = QDir(path).isRoot() ? path : QDir(path).dirName();
        // For /home/ann the indents are 0, 2 and 4 spaces, and the subdirectories below get 6.
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, dir1_);
        item->setData(PathRole, path);
        ++depth;
    }
    dir1_->setCurrentRow(static_cast<int>(chain.size()) - 1);
    for (const QString& sub : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + sub, dir1_);
        item->setData(PathRole, current.absoluteFilePath(sub));
    }
}

void OpenDialog::FillFiles() {
    const QDir current(QString::fromStdString(DialogDirectory(app_.files.Dialog)));
    const std::string pattern = app_.files.Dialog.Pattern;
    file1_->clear();
    for (const QString& name : current.entryList(QDir::Files, QDir::Name))
        if (MatchesPattern(name.toStdString(), pattern)) file1_->addItem(name);
}

void OpenDialog::Confirm() {
    QListWidgetItem* item = file1_->currentItem();
    // A current row can be unselected, so both are checked; without a selection the name is empty.
    app_.files.Dialog.SelectedFile = item && item->isSelected() ? item->text().toStdString() : "";
    // Fixes the directory that the lists were showing before the OK command reads the record.
    if (app_.files.Dialog.Directory.empty())
        app_.files.Dialog.Directory = DialogDirectory(app_.files.Dialog);
    OpenDialogOKCMD(app_);
}

}  // namespace vexlor::ui
