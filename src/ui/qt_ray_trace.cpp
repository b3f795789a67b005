#include "ui/qt_ray_trace.h"

#include <QTimer>

#include "core/scene_gate.h"
#include "ui/confined_process.h"

namespace vexlor::ui {

QtRayTrace::QtRayTrace(QObject* parent) : QObject(parent), ahead_(this) {
    gate_.setInterval(20);
    connect(&gate_, &QTimer::timeout, this, [this] {
        if (OpenSceneGate(gateFolder_)) gate_.stop();
    });
}

void QtRayTrace::Adopt(QProcess* process) {
    if (process_) {
        process_->disconnect(this);
        // This may run inside the old process's own signal.
        process_->deleteLater();
    }
    process_ = process;
    connect(process_, &QProcess::readyRead, this, [this] {
        messages_ += process_->readAll().toStdString();
        const int percent = LastPercentage(messages_);
        // A cancelled render has nothing more to report, though POV-Ray may still be at work.
        if (percent >= 0 && progress_ && !cancelled_) progress_(percent);
        emit Changed();
    });
    connect(process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        messages_ += process_->readAll().toStdString();
        RemoveScratchFile(access_, startedPid_);
        RayTraceResult result;
        result.end = cancelled_ ? RayTraceEnd::Cancelled : RayTraceEnd::Finished;
        result.exitStatus = status == QProcess::NormalExit ? exitCode : 128;
        result.messages = messages_;
        Finish(result);
    });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || !running_) return;
        RayTraceResult result;
        result.end = RayTraceEnd::NotStarted;
        Finish(result);
    });
}

QtRayTrace::~QtRayTrace() {
    ahead_.EndAll();
    if (!process_) return;
    process_->disconnect(this);
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(3000);
        RemoveScratchFile(access_, startedPid_);
    }
}

void QtRayTrace::Start(const RayTraceJob& job, Progress progress, Done done) {
    if (running_ || job.arguments.empty()) return;
    progress_ = std::move(progress);
    done_ = std::move(done);
    messages_.clear();
    cancelled_ = false;
    running_ = true;
    access_ = job.access;
    // The process started ahead for this job goes on with it.
    if (WaitingRayTracers::Taken taken = ahead_.Take(job, this); taken.process) {
        confinement_ = std::move(taken.confinement);
        startedPid_ = taken.pid;
        messages_ = std::move(taken.messages);
        Adopt(taken.process);
        gateFolder_ = job.workingDirectory;
        if (!OpenSceneGate(gateFolder_)) gate_.start();
        return;
    }
    // A program that is not there is not started at all: the child would make its scratch
    // file before finding so, and nothing would remove it.
    if (FindProgram(job.arguments[0]).empty()) {
        QTimer::singleShot(0, this, [this] {
            RayTraceResult result;
            result.end = RayTraceEnd::NotStarted;
            Finish(result);
        });
        return;
    }
    Adopt(new QProcess(this));
    StartConfined(*process_, job, confinement_);
    startedPid_ = process_->processId();
}

void QtRayTrace::Cancel() {
    if (!running_ || !process_ || process_->state() == QProcess::NotRunning) return;
    cancelled_ = true;
    // One still at its scene gate does not heed SIGTERM, and is not let through any more.
    if (gate_.isActive()) {
        gate_.stop();
        process_->kill();
        return;
    }
    process_->terminate();
    // POV-Ray stops on the signal; one that does not is killed.
    QTimer::singleShot(2000, this, [this] {
        if (cancelled_ && process_ && process_->state() != QProcess::NotRunning) process_->kill();
    });
}

void QtRayTrace::EndNow() {
    if (!running_ || !process_ || process_->state() == QProcess::NotRunning) return;
    cancelled_ = true;
    process_->kill();
}

bool QtRayTrace::Running() const { return running_; }

qint64 QtRayTrace::ProcessId() const { return running_ && process_ ? process_->processId() : 0; }

bool QtRayTrace::StartAhead(const RayTraceJob& job) { return ahead_.Start(job); }

bool QtRayTrace::AheadWaits(const std::string& folder) const {
    return ahead_.ProcessId(folder) != 0;
}

void QtRayTrace::EndAhead(const std::string& folder) { ahead_.End(folder); }

qint64 QtRayTrace::AheadProcessId(const std::string& folder) const {
    return ahead_.ProcessId(folder);
}

void QtRayTrace::Finish(const RayTraceResult& result) {
    running_ = false;
    gate_.stop();
    // The callback may start the next render.
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(result);
    emit Changed();
}

}  // namespace vexlor::ui
