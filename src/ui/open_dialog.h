#pragma once
// OpenDialog ("Files"): the shared modal dialog that picks an existing file. Its values live in
// the program state, so the drive, directory, pattern and caption persist between uses.

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class OpenDialog : public QDialog {
    Q_OBJECT
  public:
    OpenDialog(App& app, QWidget* parent = nullptr);

    // Fills the three lists from the dialog's state.
    void Refresh();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ChangeDirectory(const QString& directory);
    void FillDrives();
    void FillDirectories();
    void FillFiles();
    void Confirm();

    App& app_;
    QListWidget* file1_;
    QComboBox* drive1_;
    QListWidget* dir1_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace vexlor::ui
