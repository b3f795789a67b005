#pragma once
// A ray-tracer job started as a QProcess: its arguments, folder and environment set, and the
// child kept to the job's folders before the program runs.

#include <QProcess>
#include <memory>

#include "core/ray_trace.h"

namespace vexlor::ui {

// Starts `job` in `process`; `confinement` must outlive the start (the child enters it between
// fork and exec). The output channels are merged.
void StartConfined(QProcess& process, const RayTraceJob& job,
                   std::unique_ptr<ChildConfinement>& confinement);

}  // namespace vexlor::ui
