#pragma once
// Commands run one at a time, also while a long one lets the window answer. While the running
// command is in KeepAnswering, paints, timers and the window system's requests are served, but
// input is not; a command that a timer or a queued request starts meanwhile is kept and runs
// once the running one has ended, in the order they came. Commands that a running command's
// own modal dialog runs (its buttons) run at once, as they always did.

#include <QElapsedTimer>
#include <QObject>
#include <chrono>
#include <deque>
#include <functional>

namespace vexlor {
class Platform;
}

namespace vexlor::ui {

class CommandGate {
  public:
    // Long work without a platform at hand reaches `platform` while the gate runs a command.
    explicit CommandGate(Platform* platform = nullptr);
    ~CommandGate();
    CommandGate(const CommandGate&) = delete;
    CommandGate& operator=(const CommandGate&) = delete;

    // Runs the command now, or after the running one when that one is letting the window
    // answer; then whatever was kept meanwhile.
    void Run(std::function<void()> command);
    // True while a command lets the window answer: no command starts now.
    bool Answering() const { return answering_; }

    // Serves what the window has waiting, without input, once the event loop has gone the
    // interval without coming round (a command started, a modal prompt was answered, or the
    // window last answered that long ago). Small commands never get that far.
    void KeepAnswering();
    // A test's gate answers at every chance (0) or as the program does (30 ms).
    void SetInterval(std::chrono::milliseconds interval) { interval_ = interval; }
    // How many times the window answered.
    long Answered() const { return answered_; }

  private:
    void RunKept();

    void RunNow(const std::function<void()>& command);

    Platform* platform_;
    QElapsedTimer clock_;
    QMetaObject::Connection awake_;
    std::chrono::milliseconds interval_{30};
    bool answering_ = false;
    bool runningKept_ = false;
    long answered_ = 0;
    std::deque<std::function<void()>> kept_;
};

}  // namespace vexlor::ui
