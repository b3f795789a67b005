#pragma once
// The common form of TextureDialog and ColorDialog: a combo box of catalogue names, each with a
// swatch of the texture or colour when POV-Ray has made one, OK and Cancel. OK and a click on a
// listed name both choose; the logic handlers do the rest.

#include <QDialog>

class QComboBox;
class QLabel;

namespace vexlor {
struct App;
struct CatalogDialogState;
enum class CatalogKind;
}  // namespace vexlor

namespace vexlor::ui {

class SwatchMaker;

struct CatalogDialogNames {
    const char* dialog;
    const char* caption;
    const char* combo;
    const char* ok;
    const char* cancel;
};

class CatalogDialog : public QDialog {
    Q_OBJECT
  public:
    using Handler = void (*)(App&);
    CatalogDialog(App& app, CatalogDialogState& state, CatalogKind kind,
                  const CatalogDialogNames& names, Handler ok, Handler cancel, QWidget* parent);

    SwatchMaker& Swatches() { return *swatches_; }

    // Escape and the close box run the Cancel command, as the Cancel button does.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Choose();

    App& app_;
    CatalogDialogState& state_;
    Handler ok_;
    Handler cancel_;
    QComboBox* combo_;
    QLabel* notice_;
    SwatchMaker* swatches_;
};

}  // namespace vexlor::ui
