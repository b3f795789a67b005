#pragma once
// The companion's ray tracer: a plain child process started from its argument vector, kept to
// the job's folders, and waited for before Start returns.

#include "core/ray_trace.h"

namespace vexlor::cli {

class SpawnRayTrace : public RayTraceProcess {
  public:
    void Start(const RayTraceJob& job, Progress progress, Done done) override;
    void Cancel() override {}
    bool Running() const override { return false; }
};

// While it lives, SIGINT and SIGTERM do not end the companion at once: they end the running
// ray tracer (a second one kills it), so that its folder can be removed first. The render then
// ends Cancelled; Signal() tells which signal came, and Reraise ends the program with it.
class InterruptGuard {
  public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

    // The signal that came, 0 when none did.
    static int Signal();
    // Ends the process with the signal that came, as if it had not been caught.
    [[noreturn]] static void Reraise();
};

}  // namespace vexlor::cli
