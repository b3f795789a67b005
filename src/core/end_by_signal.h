#pragma once
// Ending the program by a signal it caught, once its clean-up is done, so that whoever started
// it sees the signal (a shell's 130 for Ctrl+C) and not a plain exit.

namespace vexlor {

// Restores the signal's default action, unblocks it and raises it again.
[[noreturn]] void EndBySignal(int signal);

}  // namespace vexlor
