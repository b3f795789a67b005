/*
 * Edits the final render's settings in place and shows how the render is getting on. Each input
 * writes its value into app_.finalRender as it changes, so the commands run by the buttons find
 * the settings there and get no arguments. In the other direction Refill() loads the inputs from
 * that state and ends with Refresh(), which updates only the progress, buttons, note and picture.
 * The ray tracer's Changed signal calls Refresh() alone, so a progress report never disturbs what
 * the user is typing.
 */
#include "ui/render_image_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "export/final_render.h"
#include "state/app.h"
#include "ui/qt_ray_trace.h"

namespace vexlor::ui {

namespace {

// The least size of the picture area; the layout may make it larger, and Refresh() scales to the
// actual size.
constexpr int PictureWidth = 480;
constexpr int PictureHeight = 270;

const char* const QualityCaptions[] = {"Draft", "Normal", "High"};
// Parallel to QualityCaptions: the combo box index picks from both, so their order must match.
// Refill() also counts these entries with a literal 3.
const RenderQuality Qualities[] = {RenderQuality::Draft, RenderQuality::Normal,
                                   RenderQuality::High};

// The range also clamps values set from code, so a side below 1 shows as 1.
QSpinBox* SideBox(const char* name, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(1, MaxRenderSide);
    box->setSuffix(" px");
    return box;
}

}  // namespace

RenderImageDialog::RenderImageDialog(App& app, CommandRunner run, QtRayTrace& rayTrace,
                                     QWidget* parent)
    : QDialog(parent), app_(app) {
    setObjectName(RenderImageDialogName);
    setWindowTitle(RenderImageTitle);
    setModal(false);

    size_ = new QComboBox(this);
    size_->setObjectName("RenderImageSize");
    // Items follow the preset list, so a combo index is also a preset index and "Custom" sits at
    // presets.size(): with four presets, index 4.
    for (const RenderSizePreset& preset : RenderSizePresets()) size_->addItem(preset.caption);
    size_->addItem("Custom");
    width_ = SideBox("RenderImageWidth", this);
    height_ = SideBox("RenderImageHeight", this);
    quality_ = new QComboBox(this);
    quality_->setObjectName("RenderImageQuality");
    for (const char* caption : QualityCaptions) quality_->addItem(caption);
    output_ = new QLineEdit(this);
    output_->setObjectName("RenderImageOutput");
    auto* browse = new QPushButton("Browse...", this);
    browse->setObjectName("RenderImageBrowse");
    // Push buttons in a dialog are auto-default unless told otherwise; switching it off here and
    // on Cancel and Close keeps Enter on Render even when one of them has the focus.
    browse->setAutoDefault(false);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("RenderImageProgress");
    progress_->setRange(0, 100);
    render_ = new QPushButton("Render", this);
    render_->setObjectName("RenderImageOKCMD");
    render_->setDefault(true);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("RenderImageCancelCMD");
    cancel_->setAutoDefault(false);
    auto* close = new QPushButton("Close", this);
    close->setObjectName("RenderImageClose");
    close->setAutoDefault(false);
    picture_ = new QLabel(this);
    picture_->setObjectName("RenderImagePicture");
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(PictureWidth, PictureHeight);
    picture_->setStyleSheet("background: white");
    note_ = new QLabel(this);
    note_->setObjectName("RenderImageNote");
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* sides = new QHBoxLayout;
    sides->addWidget(width_);
    sides->addWidget(new QLabel("x", this));
    sides->addWidget(height_);
    auto* file = new QHBoxLayout;
    file->addWidget(output_, 1);
    file->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow("Size:", size_);
    form->addRow("", sides);
    form->addRow("Quality:", quality_);
    form->addRow("PNG file:", file);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progress_, 1);
    buttons->addWidget(render_);
    buttons->addWidget(cancel_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(picture_, 1);
    layout->addWidget(note_);

    // activated fires only for the user's choice, not for setCurrentIndex(), so Refill() can
    // select an entry without running SizeChosen().
    connect(size_, &QComboBox::activated, this, &RenderImageDialog::SizeChosen);
    connect(width_, &QSpinBox::valueChanged, this,
            [this](int value) { app_.finalRender.width = value; });
    connect(height_, &QSpinBox::valueChanged, this,
            [this](int value) { app_.finalRender.height = value; });
    // Connected after the captions were added, since adding the first one selects index 0 and
    // would overwrite the stored quality with Draft. An index of -1 means no selection.
    connect(quality_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) app_.finalRender.quality = Qualities[index];
    });
    // textEdited ignores setText(), which is why the Browse handler below stores the path itself.
    connect(output_, &QLineEdit::textEdited, this,
            [this](const QString& text) { app_.finalRender.output = text.toStdString(); });
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getSaveFileName(this, RenderImageTitle, output_->text(),
                                                            "PNG pictures (*.png)");
        if (chosen.isEmpty()) return;
        app_.finalRender.output = WithPngExtension(chosen.toStdString());
        output_->setText(QString::fromStdString(app_.finalRender.output));
    });
    // The command may change the settings, so all inputs are reloaded afterwards; Cancel needs
    // only the progress part.
    connect(render_, &QPushButton::clicked, this, [this, run] {
        run("RenderImageOKCMD");
        Refill();
    });
    connect(cancel_, &QPushButton::clicked, this, [this, run] {
        run("RenderImageCancelCMD");
        Refresh();
    });
    // Hiding does not cancel a render; the Changed connection keeps this dialog up to date
    // meanwhile.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(&rayTrace, &QtRayTrace::Changed, this, &RenderImageDialog::Refresh);
    Refill();
}

// A preset fills both side boxes, whose valueChanged handlers store the numbers; "Custom" only
// unlocks the boxes and keeps the current numbers.
void RenderImageDialog::SizeChosen(int index) {
    const auto& presets = RenderSizePresets();
    const bool custom = index < 0 || static_cast<size_t>(index) >= presets.size();
    width_->setEnabled(custom);
    height_->setEnabled(custom);
    if (custom) return;
    width_->setValue(presets[static_cast<size_t>(index)].width);
    height_->setValue(presets[static_cast<size_t>(index)].height);
}

// The state holds only width and height, not which entry was picked. Custom sides that equal a
// preset therefore come back as that preset, with the boxes locked.
void RenderImageDialog::Refill() {
    const FinalRenderState& f = app_.finalRender;
    const auto& presets = RenderSizePresets();
    int chosen = static_cast<int>(presets.size());
    // No match leaves chosen on "Custom"; if two presets had the same sides, the later one would
    // win.
    for (size_t i = 0; i < presets.size(); ++i)
        if (presets[i].width == f.width && presets[i].height == f.height)
            chosen = static_cast<int>(i);
    // Set the sides before the choice: each box writes its value back into the state.
    const int width = f.width, height = f.height;
    width_->setValue(width);
    height_->setValue(height);
    size_->setCurrentIndex(chosen);
    width_->setEnabled(chosen == static_cast<int>(presets.size()));
    height_->setEnabled(chosen == static_cast<int>(presets.size()));
    for (int i = 0; i < 3; ++i)
        if (Qualities[i] == f.quality) quality_->setCurrentIndex(i);
    output_->setText(QString::fromStdString(f.output));
    Refresh();
}

void RenderImageDialog::Refresh() {
    const FinalRenderState& f = app_.finalRender;
    progress_->setValue(f.percent);
    render_->setEnabled(!f.rendering);
    cancel_->setEnabled(f.rendering);
    note_->setText(QString::fromStdString(f.note));
    // The counter, not the path, tells a new picture from an old one, so progress reports do not
    // reload the file and a render to the same path is still noticed.
    if (f.pictureCount == shownCount_) return;
    // Recorded before loading: a file that cannot be read clears the area once and is not tried
    // again until the counter changes.
    shownCount_ = f.pictureCount;
    const QImage picture(QString::fromStdString(f.picturePath));
    if (picture.isNull()) {
        picture_->clear();
        return;
    }
    // Fits the picture inside the label without distortion: 800 x 600 in a 480 x 270 label is
    // scaled by 0.45 to 360 x 270.
    picture_->setPixmap(QPixmap::fromImage(
        picture.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void RenderImageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Refresh();
}

}  // namespace vexlor::ui
