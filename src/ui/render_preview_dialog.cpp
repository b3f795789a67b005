#include "ui/render_preview_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "export/render_preview.h"
#include "state/app.h"
#include "ui/qt_ray_trace.h"
#include "ui/render_overlay.h"

namespace vexlor::ui {

namespace {

// $XDG_CONFIG_HOME/vexlor/vexlor.conf
QSettings ProgramSettings() { return QSettings("vexlor", "vexlor"); }

}  // namespace

RenderPreviewDialog::RenderPreviewDialog(App& app, CommandRunner run, QtRayTrace& rayTrace,
                                         QWidget* parent)
    : QDialog(parent), app_(app) {
    setObjectName(RenderPreviewDialogName);
    setWindowTitle(RenderTitle);
    setModal(false);
    image_ = new QLabel(this);
    image_->setObjectName("RenderImage");
    image_->setAlignment(Qt::AlignCenter);
    // Small enough for the window's dock on a small screen; the render fills what it gets.
    image_->setMinimumSize(160, 160);
    image_->setStyleSheet("background: white");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("RenderProgress");
    progress_->setRange(0, 100);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("RenderCancelCMD");
    cancel_->setAutoDefault(false);
    overlay_ = new QCheckBox("Wireframe over the render", this);
    overlay_->setObjectName("RenderOverlay");
    automatic_ = new QCheckBox("Update automatically", this);
    automatic_->setObjectName("RenderAutomatic");
    automatic_->setToolTip("Render the preview again after every change");
    resized_ = new QTimer(this);
    resized_->setSingleShot(true);
    resized_->setInterval(250);
    auto* again = new QPushButton("Render Again", this);
    again->setObjectName("RenderAgainCMD");
    again->setAutoDefault(false);
    note_ = new QLabel(this);
    note_->setObjectName("RenderNote");
    note_->setWordWrap(true);

    // The switches are stacked, so the preview fits the narrow column under the scene tree and
    // the picture is rendered at the width it is shown.
    auto* row = new QHBoxLayout;
    row->addWidget(cancel_);
    row->addWidget(again);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(image_, 1);
    layout->addWidget(progress_);
    layout->addLayout(row);
    layout->addWidget(overlay_);
    layout->addWidget(automatic_);
    layout->addWidget(note_);

    connect(cancel_, &QPushButton::clicked, this, [run] { run("RenderCancelCMD"); });
    connect(again, &QPushButton::clicked, this, [run] { run("RenderPreviewCMD"); });
    connect(overlay_, &QCheckBox::toggled, this, [this](bool on) {
        app_.render.overlay = on;
        Refresh();
    });
    connect(automatic_, &QCheckBox::toggled, this, [this](bool on) {
        ProgramSettings().setValue(AutomaticSetting, on);
        SetAutomaticPreview(app_, on);
        Refresh();
    });
    connect(resized_, &QTimer::timeout, this, [this] {
        PreviewSceneChanged(app_);
        Refresh();
    });
    connect(&rayTrace, &QtRayTrace::Changed, this, &RenderPreviewDialog::Refresh);

    app_.render.automatic = ProgramSettings().value(AutomaticSetting, false).toBool();
    Refresh();
}

void RenderPreviewDialog::Refresh() {
    const RenderPreviewState& r = app_.render;
    if (r.rendering && r.parsing) {
        // A busy bar until POV-Ray says how far it has rendered.
        progress_->setRange(0, 0);
        progress_->setFormat(ParsingNote);
    } else {
        progress_->setRange(0, 100);
        progress_->setFormat("%p%");
        progress_->setValue(r.percent);
    }
    cancel_->setEnabled(r.rendering);
    note_->setText(QString::fromStdString(r.note));
    if (overlay_->isChecked() != r.overlay) overlay_->setChecked(r.overlay);
    if (automatic_->isChecked() != r.automatic) {
        // The state turned it off (no POV-Ray); the setting stays as the user left it.
        QSignalBlocker block(automatic_);
        automatic_->setChecked(r.automatic);
    }
    if (r.imagePath.empty()) {
        picture_ = QImage();
    } else if (r.imageCount != shownCount_) {
        picture_ = QImage(QString::fromStdString(r.imagePath));
        shownCount_ = r.imageCount;
    }
    if (picture_.isNull()) {
        image_->clear();
        return;
    }
    // The quick pass is shown at the size of the full picture that follows it.
    const QImage sized = r.imageQuick
                             ? picture_.scaled(picture_.size() * QuickPassDivisor,
                                               Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             : picture_;
    const QImage shown = r.overlay ? WithWireframe(sized, r.imageView, r.imageRecords) : sized;
    image_->setPixmap(QPixmap::fromImage(shown));
}

void RenderPreviewDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Beside the views: right of the tool column when the screen has room, else at its edge.
    if (!placed_ && isWindow() && parentWidget()) {
        QWidget* main = parentWidget();
        const QWidget* column = main->findChild<QWidget*>("ToolColumn");
        int left = column ? column->mapToGlobal(QPoint(column->width(), 0)).x() + 8
                          : main->geometry().right() - frameGeometry().width();
        if (const QScreen* screen = main->screen())
            left = std::min(left, screen->availableGeometry().right() - frameGeometry().width());
        move(std::max(0, left), main->geometry().top() + 40);
        placed_ = true;
    }
    Refresh();
}

void RenderPreviewDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The next render fills the picture area, square like the views.
    const int side = std::max(64, std::min(image_->width(), image_->height()));
    const bool changed = app_.render.width != side || app_.render.height != side;
    app_.render.width = side;
    app_.render.height = side;
    if (changed && app_.render.automatic) resized_->start();
}

}  // namespace vexlor::ui
