#pragma once
// The status bar's word on a picture that is still being drawn: "Drawing..." with a Cancel
// button while the worker rasterises, and Esc stops it there, leaving the picture unfinished
// and saying so.

#include <QObject>

class QLabel;
class QShortcut;
class QStatusBar;
class QToolButton;
class QWidget;

namespace vexlor::ui {

class PictureWidget;

inline constexpr const char* DrawingText = "Drawing... (Esc stops)";
inline constexpr const char* DrawingStoppedText = "Drawing stopped: the picture is unfinished";

class DrawingStatus : public QObject {
    Q_OBJECT
  public:
    // The shortcut belongs to `window`, the label and the button to `bar`.
    DrawingStatus(PictureWidget* picture, QStatusBar* bar, QWidget* window);
    // Stops the drawing under way, as Esc and Cancel do.
    void StopDrawing();

  private:
    void Show(bool drawing);

    PictureWidget* picture_;
    QLabel* label_;
    QToolButton* cancel_;
    QShortcut* escape_;
};

}  // namespace vexlor::ui
