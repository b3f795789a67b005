#pragma once
// SIGINT and SIGTERM end the desktop program the way closing it does, not at once: the signal
// is taken in by the event loop, which then runs `onSignal`. The program lets its window go
// (the preview's POV-Ray is ended and its folder removed) and ends with the signal.

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace vexlor::ui {

class SignalExit : public QObject {
  public:
    explicit SignalExit(std::function<void(int)> onSignal, QObject* parent = nullptr);
    ~SignalExit() override;
    SignalExit(const SignalExit&) = delete;
    SignalExit& operator=(const SignalExit&) = delete;

    // The signal that came, 0 when none did.
    static int Signal();
    // Ends the process with the signal that came, as if it had not been caught.
    [[noreturn]] static void Reraise();

  private:
    std::function<void(int)> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace vexlor::ui
