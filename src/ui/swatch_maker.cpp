/*
 * Turns names into icons by way of a disk cache. Request announces the names that have a cached
 * picture and queues the others; each free worker then takes a name, renders it in a temporary
 * folder of its own and copies the picture into the cache. When a render ends, the worker
 * schedules its own next StartNext, so the queue drains by itself. If a render cannot start, the
 * queue is emptied and this maker renders no more.
 */
#include "ui/swatch_maker.h"

#include <QPixmap>
#include <filesystem>

#include "core/file_write.h"
#include "core/text_file.h"
#include "export/render_preview.h"
#include "ui/qt_ray_trace.h"

namespace vexlor::ui {

namespace {
bool rendering = true;
}  // namespace

void SwatchMaker::SetRendering(bool on) { rendering = on; }

// One render slot. The callback in StartNext refers to it across a render, so it must keep its
// address, which the unique_ptr ensures.
struct SwatchMaker::Worker {
    QtRayTrace process;
    std::unique_ptr<TempFolder> folder;
    std::string name;
    std::string target;
};

SwatchMaker::SwatchMaker(CatalogKind kind, int parallel, QObject* parent)
    : QObject(parent), kind_(kind) {
    for (int i = 0; i < parallel; ++i) workers_.push_back(std::make_unique<Worker>());
}

SwatchMaker::~SwatchMaker() = default;

bool SwatchMaker::Idle() const {
    if (!waiting_.empty()) return false;
    for (const auto& worker : workers_)
        if (worker->process.Running()) return false;
    return true;
}

void SwatchMaker::Request(const std::string& catalogue, const std::vector<std::string>& names) {
    waiting_.clear();
    cacheDir_ = SwatchCacheDir();
    const auto text = ReadWholeFile(catalogue);
    catalogueText_ = text ? *text : std::string();
    std::error_code ec;
    // create_directories also returns false for a folder that already exists; only false with an
    // error ends the request.
    if (cacheDir_.empty() || (!std::filesystem::create_directories(cacheDir_, ec) && ec)) return;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        const std::string path =
            (std::filesystem::path(cacheDir_) / SwatchFileName(kind_, name, catalogueText_))
                .string();
        if (FileExists(path))
            Announce(name, path);
        else if (!noPovRay_ && rendering)
            waiting_.push_back(name);
    }
    // With 16 free workers and 20 uncached names, 16 start here and four wait; busy workers take
    // from the new queue once they finish.
    for (auto& worker : workers_)
        if (!worker->process.Running()) StartNext(*worker);
}

void SwatchMaker::Announce(const std::string& name, const std::string& path) {
    QPixmap picture(QString::fromStdString(path));
    if (!picture.isNull()) emit Ready(QString::fromStdString(name), QIcon(picture));
}

void SwatchMaker::StartNext(Worker& worker) {
    // The last render's folder is kept until here because the callback still reads the picture
    // from it.
    worker.folder.reset();
    while (!waiting_.empty() && !noPovRay_) {
        worker.name = waiting_.front();
        waiting_.pop_front();
        worker.target =
            (std::filesystem::path(cacheDir_) / SwatchFileName(kind_, worker.name, catalogueText_))
                .string();
        // Another request may have asked for it again while it was rendered.
        if (FileExists(worker.target)) {
            Announce(worker.name, worker.target);
            continue;
        }
        worker.folder = std::make_unique<TempFolder>();
        const RayTraceJob job = PrepareSwatch(kind_, worker.name, worker.folder->Path());
        // A job without arguments cannot be run, so the name is passed over.
        if (job.arguments.empty()) continue;
        ++started_;
        worker.process.Start(job, nullptr, [this, &worker](const RayTraceResult& result) {
            if (result.end == RayTraceEnd::NotStarted) {
                // Without POV-Ray the names stay plain.
                noPovRay_ = true;
                waiting_.clear();
            } else if (result.end == RayTraceEnd::Finished && result.exitStatus == 0) {
                const std::string made =
                    (std::filesystem::path(worker.folder->Path()) / SwatchPicture).string();
                // FileExists alone decides that a swatch is cached, so a half-written picture must
                // not appear under the target name.
                if (const auto bytes = ReadWholeFile(made);
                    bytes && WriteFileAtomically(worker.target, *bytes))
                    Announce(worker.name, worker.target);
            }
            // Leaves the callback before the next start reuses the process.
            QMetaObject::invokeMethod(
                this, [this, &worker] { StartNext(worker); }, Qt::QueuedConnection);
        });
        return;
    }
}

}  // namespace vexlor::ui
