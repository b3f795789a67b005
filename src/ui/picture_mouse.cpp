/*
 * Turns Qt mouse and wheel events on the picture into pointer commands. The constructor installs
 * an event filter on the widget; ToUser converts each event's pixel position before a command
 * receives it in surface units. A middle-button gesture is carried in the drag fields from press
 * through moves to release, where it ends as a pan or a click. Events that break out of the switch
 * run shown_ and are consumed.
 */
#include "ui/picture_mouse.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cstdlib>

#include "commands/pointer_dispatch.h"
#include "ui/picture_widget.h"
#include "view/pointer_input.h"
#include "view/view_commands.h"

namespace vexlor::ui {

namespace {

// One notch of a common wheel.
constexpr int WheelStep = 120;

}  // namespace

PictureMouse::PictureMouse(App& app, PictureWidget* picture, std::function<void()> shown)
    : QObject(picture), app_(app), picture_(picture), shown_(std::move(shown)) {
    // Without tracking, Qt reports moves only while a button is held, and the position read-out
    // would stand still.
    picture_->setMouseTracking(true);
    picture_->installEventFilter(this);
}

bool PictureMouse::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture_) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF user = picture_->ToUser(mouse->position());
            if (dragging_) {
                // One move event is enough to make the gesture a drag; there is no distance
                // threshold.
                dragMoved_ = true;
                DragWindow(app_, static_cast<float>(dragFrom_.x()),
                           static_cast<float>(dragFrom_.y()), static_cast<float>(user.x()),
                           static_cast<float>(user.y()));
                // The grabbed point now lies under the pointer.
                dragFrom_ = user;
            }
            ShowPointerPosition(app_, static_cast<float>(user.x()), static_cast<float>(user.y()));
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF user = picture_->ToUser(mouse->position());
            if (mouse->button() == Qt::MiddleButton) {
                dragging_ = true;
                dragMoved_ = false;
                dragFrom_ = user;
                // Whether this is a click is known only at release, so Shift is saved now: the key
                // may be up by then.
                pressShift_ = mouse->modifiers() & Qt::ShiftModifier;
                return true;
            }
            const PointerButton button = mouse->button() == Qt::LeftButton ? PointerButton::Left
                                         : mouse->button() == Qt::RightButton
                                             ? PointerButton::Right
                                             : PointerButton::Other;
            PointerPressed(app_, button, mouse->modifiers() & Qt::ShiftModifier,
                           static_cast<float>(user.x()), static_cast<float>(user.y()));
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || !dragging_)
                return false;
            dragging_ = false;
            // A middle click that did not drag is a press like any other button's: it places a
            // point or edits a patch when those modes are on.
            if (dragMoved_) return true;
            PointerPressed(app_, PointerButton::Other, pressShift_,
                           static_cast<float>(dragFrom_.x()), static_cast<float>(dragFrom_.y()));
            break;
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            const QPointF user = picture_->ToUser(wheel->position());
            // Fine wheels and touchpads send less than a notch at a time, so the remainder is kept
            // between events. A rest of 100 plus a delta of 50 gives 150: one zoom step, with 30
            // left over. A rest of -250 gives two steps outwards and leaves -10.
            wheelRest_ += wheel->angleDelta().y();
            while (std::abs(wheelRest_) >= WheelStep) {
                const bool in = wheelRest_ > 0;
                wheelRest_ += in ? -WheelStep : WheelStep;
                ZoomAtPointer(app_, in, static_cast<float>(user.x()), static_cast<float>(user.y()));
            }
            break;
        }
        default:
            return false;
    }
    // Called without a test, so the constructor must be given a callable function; an empty
    // std::function would throw here.
    shown_();
    return true;
}

}  // namespace vexlor::ui
