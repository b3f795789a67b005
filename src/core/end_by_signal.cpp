/*
 * Ends the process by the given signal, with an exit status to fall back on.
 */
#include "core/end_by_signal.h"

#include <signal.h>

#include <cstdlib>

namespace vexlor {

void EndBySignal(int sig) {
    ::signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(sig);
    // Reached only if raise returns; SIGINT, number 2, then gives 130.
    std::_Exit(128 + sig);
}

}  // namespace vexlor
