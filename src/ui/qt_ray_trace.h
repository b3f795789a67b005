#pragma once
// The desktop program's ray tracer: a QProcess started from its argument vector, in the
// background, so the window answers while POV-Ray works; it is kept to the job's folders.

#include <QObject>
#include <QProcess>
#include <memory>

#include "core/ray_trace.h"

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
    // The process id while running, 0 otherwise.
    qint64 ProcessId() const;

  signals:
    // After each progress report and after the end, once the state has been told.
    void Changed();

  private:
    void Finish(const RayTraceResult& result);

    QProcess process_;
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
