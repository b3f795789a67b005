#include "ui/picture_mouse.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cstdlib>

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
                dragFrom_ = user;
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
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton) return false;
            dragging_ = false;
            return true;
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            const QPointF user = picture_->ToUser(wheel->position());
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
    shown_();
    return true;
}

}  // namespace vexlor::ui
