#include "ui/qt_ray_trace.h"

#include <unistd.h>

#include <QTimer>

namespace vexlor::ui {

QtRayTrace::QtRayTrace(QObject* parent) : QObject(parent) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    connect(&process_, &QProcess::readyRead, this, [this] {
        messages_ += process_.readAll().toStdString();
        const int percent = LastPercentage(messages_);
        if (percent >= 0 && progress_) progress_(percent);
        emit Changed();
    });
    connect(&process_, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) {
                messages_ += process_.readAll().toStdString();
                RemoveScratchFile(access_, startedPid_);
                RayTraceResult result;
                result.end = cancelled_ ? RayTraceEnd::Cancelled : RayTraceEnd::Finished;
                result.exitStatus = status == QProcess::NormalExit ? exitCode : 128;
                result.messages = messages_;
                Finish(result);
            });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || !running_) return;
        RayTraceResult result;
        result.end = RayTraceEnd::NotStarted;
        Finish(result);
    });
}

QtRayTrace::~QtRayTrace() {
    process_.disconnect();
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(3000);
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
    QStringList arguments;
    for (size_t i = 1; i < job.arguments.size(); ++i)
        arguments << QString::fromStdString(job.arguments[i]);
    process_.setWorkingDirectory(QString::fromStdString(job.workingDirectory));
    QStringList environment;
    for (const std::string& e : JobEnvironment(job)) environment << QString::fromStdString(e);
    process_.setEnvironment(environment);
    confinement_ = std::make_unique<ChildConfinement>(job.access, job.arguments[0]);
    const ChildConfinement* confinement = confinement_.get();
    // In the child, between fork and exec; a child the kernel would not confine ends unrun.
    process_.setChildProcessModifier([confinement] {
        if (!confinement->Enter()) ::_exit(127);
    });
    access_ = job.access;
    process_.start(QString::fromStdString(job.arguments[0]), arguments);
    startedPid_ = process_.processId();
}

void QtRayTrace::Cancel() {
    if (!running_ || process_.state() == QProcess::NotRunning) return;
    cancelled_ = true;
    process_.terminate();
    // POV-Ray stops on the signal; one that does not is killed.
    QTimer::singleShot(2000, this, [this] {
        if (cancelled_ && process_.state() != QProcess::NotRunning) process_.kill();
    });
}

void QtRayTrace::EndNow() {
    if (!running_ || process_.state() == QProcess::NotRunning) return;
    cancelled_ = true;
    process_.kill();
}

bool QtRayTrace::Running() const { return running_; }

qint64 QtRayTrace::ProcessId() const { return running_ ? process_.processId() : 0; }

void QtRayTrace::Finish(const RayTraceResult& result) {
    running_ = false;
    // The callback may start the next render.
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(result);
    emit Changed();
}

}  // namespace vexlor::ui
