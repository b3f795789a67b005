#pragma once
// The companion's ray tracer: a plain child process started from its argument vector, waited
// for before Start returns.

#include "core/ray_trace.h"

namespace vexlor::cli {

class SpawnRayTrace : public RayTraceProcess {
  public:
    void Start(const RayTraceJob& job, Progress progress, Done done) override;
    void Cancel() override {}
    bool Running() const override { return false; }
};

}  // namespace vexlor::cli
