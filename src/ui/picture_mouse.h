#pragma once
// The pointer on Picture1: moves and presses go to the pointer commands; the wheel zooms about
// the pointer and a drag with the middle button pans the window (a middle click without a drag
// is a press like the others).

#include <QObject>
#include <QPointF>
#include <functional>

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class PictureWidget;

class PictureMouse : public QObject {
    Q_OBJECT
  public:
    // `shown` runs after each event that may have changed the state.
    PictureMouse(App& app, PictureWidget* picture, std::function<void()> shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    App& app_;
    PictureWidget* picture_;
    std::function<void()> shown_;
    bool dragging_ = false;
    bool dragMoved_ = false;
    bool pressShift_ = false;
    QPointF dragFrom_;   // in surface units
    int wheelRest_ = 0;  // eighths of a degree not yet turned into a zoom step
};

}  // namespace vexlor::ui
