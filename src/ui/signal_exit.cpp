/*
 * Carries a signal out of its handler through a pipe. The handler writes a byte, the notifier
 * wakes the event loop, and onSignal_ runs there as ordinary code. The pipe is shared by the whole
 * file, so only one SignalExit may exist at a time.
 */
#include "ui/signal_exit.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "core/end_by_signal.h"

namespace vexlor::ui {

namespace {

int pipeFds[2] = {-1, -1};
volatile sig_atomic_t caught = 0;
struct sigaction previousInt {};
struct sigaction previousTerm {};

void OnSignal(int sig) {
    // The first signal stays: SIGINT followed by SIGTERM is still reported as SIGINT.
    if (caught == 0) caught = sig;
    const char byte = static_cast<char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &byte, 1);
}

}  // namespace

SignalExit::SignalExit(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    caught = 0;
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(pipeFds[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Empties the non-blocking pipe, so signals that pile up give one call and old bytes do
        // not wake the notifier again.
        while (::read(pipeFds[0], bytes, sizeof bytes) > 0) {
        }
        if (onSignal_) onSignal_(caught);
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &previousInt);
    ::sigaction(SIGTERM, &action, &previousTerm);
}

SignalExit::~SignalExit() {
    if (pipeFds[0] < 0) return;
    ::sigaction(SIGINT, &previousInt, nullptr);
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    // The handlers are put back and the notifier dropped before the descriptors they use are
    // closed.
    notifier_.reset();
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    pipeFds[0] = pipeFds[1] = -1;
}

int SignalExit::Signal() { return caught; }

void SignalExit::Reraise() { EndBySignal(caught != 0 ? caught : SIGTERM); }

}  // namespace vexlor::ui
