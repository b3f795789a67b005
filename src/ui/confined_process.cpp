/*
 * Turns a ray-trace job into a QProcess launch whose child confines itself before the program
 * starts.
 */
#include "ui/confined_process.h"

#include <unistd.h>

namespace vexlor::ui {

void StartConfined(QProcess& process, const RayTraceJob& job,
                   std::unique_ptr<ChildConfinement>& confinement) {
    QStringList arguments;
    // Element 0 is the program, which start takes separately, so job.arguments must not be empty.
    for (size_t i = 1; i < job.arguments.size(); ++i)
        arguments << QString::fromStdString(job.arguments[i]);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(QString::fromStdString(job.workingDirectory));
    QStringList environment;
    for (const std::string& e : JobEnvironment(job)) environment << QString::fromStdString(e);
    process.setEnvironment(environment);
    confinement = std::make_unique<ChildConfinement>(job.access, job.arguments[0]);
    // The modifier keeps this plain pointer, so the caller's confinement must stay alive until the
    // child has been forked.
    const ChildConfinement* rules = confinement.get();
    // In the child, between fork and exec; a child the kernel would not confine ends unrun.
    process.setChildProcessModifier([rules] {
        if (!rules->Enter()) ::_exit(127);
    });
    process.start(QString::fromStdString(job.arguments[0]), arguments);
}

}  // namespace vexlor::ui
