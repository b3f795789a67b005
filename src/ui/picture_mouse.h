#pragma once
// The pointer on Picture1: moves and presses go to the pointer commands; the wheel zooms about
// the pointer and a drag with the middle button pans the window (a middle click without a drag
// is a press like the others). A left press followed by moves with the button held drags what it
// picked; Esc during the drag puts it back.

#include <QObject>
#include <QPointF>
#include <functional>

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class CommandGate;
class PictureWidget;

class PictureMouse : public QObject {
    Q_OBJECT
  public:
    // `shown` runs after each event that may have changed the state. The commands of the
    // pointer go through `gate` like every other command.
    PictureMouse(App& app, PictureWidget* picture, CommandGate& gate, std::function<void()> shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Held, every key event passes here first, so Esc ends a drag wherever the focus is.
    void SetLeftHeld(bool held);
    bool Filter(QObject* watched, QEvent* event);

    App& app_;
    PictureWidget* picture_;
    CommandGate& gate_;
    std::function<void()> shown_;
    bool leftHeld_ = false;  // the left button is down after a press on the picture
    bool dragging_ = false;
    bool dragMoved_ = false;
    bool pressShift_ = false;
    QPointF dragFrom_;   // in surface units
    int wheelRest_ = 0;  // eighths of a degree not yet turned into a zoom step
};

}  // namespace vexlor::ui
