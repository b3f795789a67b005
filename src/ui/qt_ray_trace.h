#pragma once
// The desktop program's ray tracer: a QProcess started from its argument vector, in the
// background, so the window answers while POV-Ray works; it is kept to the job's folders.

#include <QObject>
#include <QProcess>
#include <QTimer>
#include <memory>

#include "core/ray_trace.h"
#include "ui/waiting_ray_tracers.h"

namespace vexlor::ui {

class QtRayTrace : public QObject, public RayTraceProcess {
    Q_OBJECT
  public:
    explicit QtRayTrace(QObject* parent = nullptr);
    // Stops a running render without reporting it: the program state may be gone.
    ~QtRayTrace() override;

    void Start(const RayTraceJob& job, Progress progress, Done done) override;
    void Cancel() override;
    bool Running() const override;
    void EndNow() override;
    bool StartAhead(const RayTraceJob& job) override;
    bool AheadWaits(const std::string& folder) const override;
    void EndAhead(const std::string& folder) override;
    // The process id while running, 0 otherwise.
    qint64 ProcessId() const;
    // The id of the process started ahead in `folder` while it waits, 0 otherwise.
    qint64 AheadProcessId(const std::string& folder) const;

  signals:
    // After each progress report and after the end, once the state has been told.
    void Changed();

  private:
    void Finish(const RayTraceResult& result);
    // Makes `process` the one reported on; the one before is deleted once idle.
    void Adopt(QProcess* process);

    QProcess* process_ = nullptr;
    WaitingRayTracers ahead_;
    // Opens the gate of a process taken from ahead_ until it has gone on.
    QTimer gate_;
    std::string gateFolder_;
    // The running job's limits, entered by the child before POV-Ray starts.
    std::unique_ptr<ChildConfinement> confinement_;
    FileAccess access_;
    qint64 startedPid_ = 0;
    Progress progress_;
    Done done_;
    std::string messages_;
    bool cancelled_ = false;
    bool running_ = false;
};

}  // namespace vexlor::ui
