#pragma once
// A ray tracer that only records what it is asked to run; the test reports progress and ends
// the run when it likes.

#include <vector>

#include "core/ray_trace.h"

namespace vexlor::testing {

class FakeRayTrace : public RayTraceProcess {
  public:
    void Start(const RayTraceJob& job, Progress progress, Done done) override {
        jobs.push_back(job);
        progress_ = std::move(progress);
        done_ = std::move(done);
        running = true;
    }
    void Cancel() override { ++cancels; }
    bool Running() const override { return running; }

    void Report(int percent) { progress_(percent); }
    void Finish(const RayTraceResult& result) {
        running = false;
        done_(result);
    }

    std::vector<RayTraceJob> jobs;
    int cancels = 0;
    bool running = false;

  private:
    Progress progress_;
    Done done_;
};

}  // namespace vexlor::testing
