#include "ui/picture_mouse.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cstdlib>

#include "commands/pointer_dispatch.h"
#include "commands/run_command.h"
#include "export/render_preview.h"
#include "ui/command_gate.h"
#include "ui/picture_widget.h"
#include "view/pointer_input.h"
#include "view/view_commands.h"

namespace vexlor::ui {

namespace {

// One notch of a common wheel.
constexpr int WheelStep = 120;

}  // namespace

PictureMouse::PictureMouse(App& app, PictureWidget* picture, CommandGate& gate,
                           std::function<void()> shown)
    : QObject(picture), app_(app), picture_(picture), gate_(gate), shown_(std::move(shown)) {
    picture_->setMouseTracking(true);
    picture_->installEventFilter(this);
}

void PictureMouse::SetLeftHeld(bool held) {
    if (held == leftHeld_) return;
    leftHeld_ = held;
    if (held)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool PictureMouse::eventFilter(QObject* watched, QEvent* event) {
    // No input arrives while a command lets the window answer; what does (paints, resizes)
    // passes on.
    if (gate_.Answering()) return false;
    bool handled = false;
    gate_.Run([&] { handled = Filter(watched, event); });
    return handled;
}

bool PictureMouse::Filter(QObject* watched, QEvent* event) {
    // While the left button is held every key comes here first, wherever the focus is. During
    // a drag no key runs a command (an Undo in mid-drag would undo under the drag's feet); Esc
    // ends the drag and puts the object back.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (key && leftHeld_ && PointerDragIsUnderWay(app_)) {
        // An accepted override keeps the key from every shortcut; it comes as a key press.
        event->accept();
        if (event->type() == QEvent::ShortcutOverride ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return true;
        // The button is still down, but the drag is over: later moves drag nothing.
        CancelDragPicture1(app_);
        SetLeftHeld(false);
        shown_();
        return true;
    }
    if (watched != picture_) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF user = picture_->ToUser(mouse->position());
            if (leftHeld_) {
                DragPicture1(app_, static_cast<float>(user.x()), static_cast<float>(user.y()));
                // The drag shows the pointer's position itself.
                if (PointerDragIsUnderWay(app_)) break;
            }
            if (dragging_) {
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
                pressShift_ = mouse->modifiers() & Qt::ShiftModifier;
                return true;
            }
            const PointerButton button = mouse->button() == Qt::LeftButton ? PointerButton::Left
                                         : mouse->button() == Qt::RightButton
                                             ? PointerButton::Right
                                             : PointerButton::Other;
            const Qt::KeyboardModifiers keys = mouse->modifiers();
            PressPicture1(app_, button,
                          keys & Qt::ShiftModifier     ? PointerKeys::Shift
                          : keys & Qt::ControlModifier ? PointerKeys::Ctrl
                                                       : PointerKeys::None,
                          static_cast<float>(user.x()), static_cast<float>(user.y()));
            SetLeftHeld(button == PointerButton::Left);
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && leftHeld_) {
                SetLeftHeld(false);
                const QPointF user = picture_->ToUser(mouse->position());
                ReleasePicture1(app_, static_cast<float>(user.x()), static_cast<float>(user.y()));
                break;
            }
            if (mouse->button() != Qt::MiddleButton || !dragging_) return false;
            dragging_ = false;
            // A middle click that did not drag is a press like any other button's: it places a
            // point or edits a patch when those modes are on.
            if (dragMoved_) {
                // The moved window is rendered once, when the drag ends.
                PreviewSceneChanged(app_);
                return true;
            }
            PressPicture1(app_, PointerButton::Other, pressShift_,
                          static_cast<float>(dragFrom_.x()), static_cast<float>(dragFrom_.y()));
            break;
        }
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            const QPointF user = picture_->ToUser(wheel->position());
            wheelRest_ += wheel->angleDelta().y();
            while (std::abs(wheelRest_) >= WheelStep) {
                const bool in = wheelRest_ > 0;
                wheelRest_ += in ? -WheelStep : WheelStep;
                ZoomNotchAtPointer(app_, in, static_cast<float>(user.x()),
                                   static_cast<float>(user.y()));
            }
            PreviewSceneChanged(app_);
            break;
        }
        default:
            return false;
    }
    shown_();
    return true;
}

}  // namespace vexlor::ui
