#pragma once
// POV-Rays started ahead of need. Each waits at the scene gate of its job's folder (see
// core/scene_gate.h) until its job is started with the scene written, so that the quarter of a
// second POV-Ray takes to start is over before the change that needs it. POV-Ray gives up after
// about ten seconds at the gate, so one that has waited a few seconds is replaced by a fresh
// one, for as long as its job may still be asked for.

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "core/ray_trace.h"

namespace vexlor::ui {

class WaitingRayTracers : public QObject {
    Q_OBJECT
  public:
    explicit WaitingRayTracers(QObject* parent = nullptr);
    ~WaitingRayTracers() override;

    // Starts the program of `job`; one waiting in the same folder is ended first.
    bool Start(const RayTraceJob& job);
    // Ends the process waiting in `folder` and removes its scratch file.
    void End(const std::string& folder);
    void EndAll();

    // A waiting process handed over: its parent is the taker's, what it wrote so far is kept.
    struct Taken {
        QProcess* process = nullptr;
        std::unique_ptr<ChildConfinement> confinement;
        qint64 pid = 0;
        std::string messages;
    };
    // The process waiting for exactly this job; none when there is no such process or it may
    // have waited too long for POV-Ray to go on.
    Taken Take(const RayTraceJob& job, QObject* owner);

    // The id of the process waiting in `folder`, 0 when none waits there.
    qint64 ProcessId(const std::string& folder) const;

    // A process is replaced once it is this old ...
    static constexpr int RefreshMilliseconds = 5000;
    // ... and not handed over once it is this old.
    static constexpr int TakeMilliseconds = 7000;
    // A job not asked for this long is let go.
    static constexpr int KeepMilliseconds = 120000;

  private:
    struct Waiting;
    bool Launch(Waiting& waiting);
    void Stop(Waiting& waiting);
    void Refresh();

    std::vector<std::unique_ptr<Waiting>> waiting_;
    QTimer refresh_;
};

}  // namespace vexlor::ui
