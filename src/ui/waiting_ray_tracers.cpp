/*
 * Keeps a list of started processes, one entry per job folder, and hands a process over when its
 * job is asked for. Start adds an entry through Launch; a 250 ms timer drives Refresh, which
 * replaces aged processes and drops ended or expired entries; Take moves a process out to its new
 * owner. A process that is not handed over ends through Stop, which has to run before its entry is
 * destroyed. The timer runs while the list has entries.
 */
#include "ui/waiting_ray_tracers.h"

#include <algorithm>

#include "ui/confined_process.h"

namespace vexlor::ui {

// Held through unique_ptr so that its address survives growth and erasure in the list: the lambda
// connected in Launch keeps a reference to it.
struct WaitingRayTracers::Waiting {
    RayTraceJob job;
    QProcess* process = nullptr;
    std::unique_ptr<ChildConfinement> confinement;
    qint64 pid = 0;
    std::string messages;
    QElapsedTimer started;  // the process
    QElapsedTimer asked;    // the job
};

WaitingRayTracers::WaitingRayTracers(QObject* parent) : QObject(parent) {
    refresh_.setInterval(250);
    connect(&refresh_, &QTimer::timeout, this, [this] { Refresh(); });
}

WaitingRayTracers::~WaitingRayTracers() { EndAll(); }

bool WaitingRayTracers::Start(const RayTraceJob& job) {
    if (job.arguments.empty() || FindProgram(job.arguments[0]).empty()) return false;
    // Comes after the program check, so a job whose program is not found leaves the process
    // already waiting in this folder alone.
    End(job.workingDirectory);
    auto waiting = std::make_unique<Waiting>();
    waiting->job = job;
    waiting->asked.start();
    if (!Launch(*waiting)) return false;
    waiting_.push_back(std::move(waiting));
    refresh_.start();
    return true;
}

bool WaitingRayTracers::Launch(Waiting& waiting) {
    waiting.process = new QProcess(this);
    QProcess* process = waiting.process;
    connect(process, &QProcess::readyRead, this,
            [process, &waiting] { waiting.messages += process->readAll().toStdString(); });
    waiting.messages.clear();
    StartConfined(*process, waiting.job, waiting.confinement);
    waiting.pid = process->processId();
    // Restarted at each launch, while asked runs on from Start, so replacing a process does not
    // prolong the two minutes its job is kept.
    waiting.started.start();
    if (waiting.pid == 0) {
        Stop(waiting);
        return false;
    }
    return true;
}

void WaitingRayTracers::Stop(Waiting& waiting) {
    // Clearing the pointer first makes a second Stop on the same entry do nothing.
    QProcess* process = std::exchange(waiting.process, nullptr);
    if (!process) return;
    // Must precede the wait below, which can emit readyRead, and the end of the entry that the
    // lambda refers to.
    process->disconnect(this);
    // POV-Ray at the gate does not heed SIGTERM.
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(3000);
    }
    // The scratch file is found by process id, so this has to happen before pid is cleared.
    if (waiting.pid) RemoveScratchFile(waiting.job.access, waiting.pid);
    waiting.pid = 0;
    process->deleteLater();
    waiting.confinement.reset();
}

void WaitingRayTracers::End(const std::string& folder) {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if ((*it)->job.workingDirectory == folder) {
            Stop(**it);
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    if (waiting_.empty()) refresh_.stop();
}

void WaitingRayTracers::EndAll() {
    for (auto& waiting : waiting_) Stop(*waiting);
    waiting_.clear();
    refresh_.stop();
}

void WaitingRayTracers::Refresh() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        Waiting& waiting = **it;
        // One that ended by itself would only end again: its job starts afresh when asked.
        const bool gone = !waiting.process || waiting.process->state() == QProcess::NotRunning;
        // Tested before the age of the process, so that a job past its two minutes is not launched
        // once more.
        if (gone || waiting.asked.elapsed() > KeepMilliseconds) {
            Stop(waiting);
            it = waiting_.erase(it);
            continue;
        }
        // With a tick every 250 ms, a process launched at 0 ms is replaced at the first tick after
        // 5000 ms, normally by about 5250 ms.
        if (waiting.started.elapsed() > RefreshMilliseconds) {
            Stop(waiting);
            if (!Launch(waiting)) {
                it = waiting_.erase(it);
                continue;
            }
        }
        ++it;
    }
    if (waiting_.empty()) refresh_.stop();
}

WaitingRayTracers::Taken WaitingRayTracers::Take(const RayTraceJob& job, QObject* owner) {
    Taken taken;
    const auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& waiting) {
        return waiting->job.workingDirectory == job.workingDirectory &&
               waiting->job.arguments == job.arguments;
    });
    if (it == waiting_.end()) return taken;
    std::unique_ptr<Waiting> waiting = std::move(*it);
    // The entry leaves the list whether or not its process proves usable; after a refusal the job
    // needs a new Start.
    waiting_.erase(it);
    if (waiting_.empty()) refresh_.stop();
    // The event loop may have been held up past the refresh: POV-Ray would give up as soon as
    // it went on.
    if (!waiting->process || waiting->process->state() != QProcess::Running ||
        waiting->started.elapsed() > TakeMilliseconds) {
        Stop(*waiting);
        return taken;
    }
    // The lambda refers to the entry, which is destroyed on return. Stop is not run on this path,
    // so ending the process and removing its scratch file pass to the taker.
    waiting->process->disconnect(this);
    waiting->process->setParent(owner);
    taken.process = waiting->process;
    taken.confinement = std::move(waiting->confinement);
    taken.pid = waiting->pid;
    taken.messages = std::move(waiting->messages) + taken.process->readAll().toStdString();
    return taken;
}

qint64 WaitingRayTracers::ProcessId(const std::string& folder) const {
    for (const auto& waiting : waiting_)
        if (waiting->job.workingDirectory == folder && waiting->process) return waiting->pid;
    return 0;
}

}  // namespace vexlor::ui
