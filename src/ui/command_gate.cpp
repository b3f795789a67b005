#include "ui/command_gate.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

#include "core/platform.h"

namespace vexlor::ui {

CommandGate::CommandGate(Platform* platform) : platform_(platform) {
    clock_.start();
    // Each time the event loop takes up its events again the clock starts anew.
    if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
        awake_ = QObject::connect(loop, &QAbstractEventDispatcher::awake, [this] {
            if (!answering_) clock_.restart();
        });
}

CommandGate::~CommandGate() { QObject::disconnect(awake_); }

void CommandGate::Run(std::function<void()> command) {
    if (answering_) {
        kept_.push_back(std::move(command));
        return;
    }
    // What was kept while work outside any command let the window answer comes first.
    RunKept();
    RunNow(command);
    RunKept();
}

void CommandGate::RunNow(const std::function<void()>& command) {
    Platform* const before = platform_ ? SetAnsweringPlatform(platform_) : nullptr;
    clock_.restart();
    command();
    if (platform_) SetAnsweringPlatform(before);
}

void CommandGate::RunKept() {
    // The kept commands run one after another from the outermost Run; one that is kept while
    // they run joins the end of the queue.
    if (runningKept_) return;
    runningKept_ = true;
    while (!kept_.empty() && !answering_) {
        std::function<void()> next = std::move(kept_.front());
        kept_.pop_front();
        RunNow(next);
    }
    runningKept_ = false;
}

void CommandGate::KeepAnswering() {
    if (answering_ || clock_.elapsed() < interval_.count()) return;
    answering_ = true;
    ++answered_;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    answering_ = false;
    clock_.restart();
}

}  // namespace vexlor::ui
