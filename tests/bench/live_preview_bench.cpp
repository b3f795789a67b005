// The live preview of the tour scene at 400 x 400 with the real POV-Ray, in the real window:
// the time from a change of view to the quick picture and to the full picture on screen, and a
// burst of 20 changes in one second (how many POV-Ray processes ran to a picture, and the time
// from the last change to its full picture). Beside them the bare work: a fresh POV-Ray process
// rendering the same scene at the same size and quality. Skipped without povray.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "core/ray_trace.h"
#include "export/render_preview.h"
#include "files/geometry_files.h"
#include "state/app.h"
#include "ui/form1.h"
#include "ui/qt_ray_trace.h"
#include "ui/render_preview_dialog.h"

namespace vexlor::bench {
namespace {

constexpr int Side = 400;

bool HavePovRay() { return !FindProgram("povray").empty(); }

// Serves events for the given time.
void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        Wait(1);
    }
    return true;
}

// The window with the tour scene open, the preview at 400 x 400 following every change.
class LiveTour {
  public:
    LiveTour() {
        form_.Platform().ShowDialog(RenderPreviewDialogName, false);
        Wait(20);
        App& app = form_.State();
        LoadGeometrySet(app, VEXLOR_EXAMPLES_DIR "/tour.cad");
        app.render.width = app.render.height = Side;
        form_.RunCommand("YXCMD");
        automatic_ = form_.findChild<QCheckBox*>("RenderAutomatic");
        automatic_->setChecked(true);
        Settle();
        // The moment each picture arrives, as the window is told of it.
        QObject::connect(&form_.Platform().RayTrace(), &ui::QtRayTrace::Changed, &form_, [this] {
            const RenderPreviewState& r = form_.State().render;
            if (r.imageCount == seen_) return;
            seen_ = r.imageCount;
            (r.imageQuick ? quickAt_ : fullAt_) = clock_.nsecsElapsed();
        });
    }
    ~LiveTour() {
        automatic_->setChecked(false);
        form_.RunCommand("RenderCancelCMD");
        WaitUntil([&] { return !form_.State().render.rendering; }, 10000);
        QSettings("vexlor", "vexlor").setValue(ui::RenderPreviewDialog::AutomaticSetting, false);
    }
    bool Settle() {
        const RenderPreviewState& r = form_.State().render;
        return WaitUntil([&] { return !r.rendering && !r.waiting; }, 20000);
    }
    // A change of view; returns false when its full picture did not come.
    bool Change(double& quickSeconds, double& fullSeconds) {
        // A user looks at the picture before the next change.
        Wait(1500);
        const int pictures = form_.State().render.imageCount;
        seen_ = pictures;
        quickAt_ = fullAt_ = -1;
        clock_.start();
        form_.RunCommand(next_ ? "ZXCMD" : "YXCMD");
        next_ = !next_;
        if (!WaitUntil([&] { return fullAt_ >= 0; }, 20000)) return false;
        quickSeconds = static_cast<double>(quickAt_) * 1e-9;
        fullSeconds = static_cast<double>(fullAt_) * 1e-9;
        return quickAt_ >= 0 && Settle();
    }
    App& State() { return form_.State(); }
    ui::Form1& Form() { return form_; }

  private:
    ui::Form1 form_;
    QCheckBox* automatic_ = nullptr;
    QElapsedTimer clock_;
    qint64 quickAt_ = -1, fullAt_ = -1;
    int seen_ = 0;
    bool next_ = true;
};

enum class Pass { Quick, Full };

void Live(benchmark::State& state, Pass pass) {
    if (!HavePovRay()) {
        state.SkipWithError("povray is not installed");
        return;
    }
    LiveTour tour;
    for (auto _ : state) {
        double quick = 0, full = 0;
        if (!tour.Change(quick, full)) {
            state.SkipWithError("the preview did not follow the change");
            return;
        }
        state.SetIterationTime(pass == Pass::Quick ? quick : full);
    }
}

// POV-Ray alone: a fresh process rendering the tour scene as the preview writes it.
void Fresh(benchmark::State& state, Pass pass) {
    if (!HavePovRay()) {
        state.SkipWithError("povray is not installed");
        return;
    }
    ui::Form1 form;
    App& app = form.State();
    LoadGeometrySet(app, VEXLOR_EXAMPLES_DIR "/tour.cad");
    form.RunCommand("YXCMD");
    TempFolder folder;
    const int side = pass == Pass::Quick ? Side / QuickPassDivisor : Side;
    const PreparedRender render =
        PrepareRender(app, folder.Path(), side, side,
                      pass == Pass::Quick ? RenderQuality::Quick : RenderQuality::Normal);
    QStringList arguments;
    for (size_t i = 1; i < render.job.arguments.size(); ++i)
        arguments << QString::fromStdString(render.job.arguments[i]);
    for (auto _ : state) {
        QProcess povray;
        povray.setWorkingDirectory(QString::fromStdString(folder.Path()));
        povray.setProcessChannelMode(QProcess::MergedChannels);
        povray.start("povray", arguments);
        if (!povray.waitForFinished(20000) || !PngComplete(render.imagePath)) {
            state.SkipWithError("povray did not render the tour");
            return;
        }
    }
}

// 20 changes 50 ms apart; counts the POV-Ray processes that ran to a picture.
void Burst(benchmark::State& state) {
    if (!HavePovRay()) {
        state.SkipWithError("povray is not installed");
        return;
    }
    LiveTour tour;
    RenderPreviewState& r = tour.State().render;
    double pictures = 0, started = 0, last = 0;
    for (auto _ : state) {
        const int picturesBefore = r.imageCount, startedBefore = r.started;
        QElapsedTimer clock;
        for (int i = 0; i < 20; ++i) {
            tour.Form().RunCommand(i % 2 ? "YXCMD" : "ZXCMD");
            if (i == 19) clock.start();
            Wait(50);
        }
        if (!tour.Settle() || r.imageView.ViewB != tour.State().view.ViewB || r.imageQuick) {
            state.SkipWithError("the burst did not end with the picture of the last state");
            return;
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
        // Each state's pictures come in two passes: a process per pass.
        pictures += r.imageCount - picturesBefore;
        started += r.started - startedBefore;
        last += 1;
    }
    state.counters["completed"] = pictures / last;
    state.counters["started"] = started / last;
}

const auto Ms = benchmark::kMillisecond;
void LiveQuick(benchmark::State& s) { Live(s, Pass::Quick); }
void LiveFull(benchmark::State& s) { Live(s, Pass::Full); }
void FreshQuick(benchmark::State& s) { Fresh(s, Pass::Quick); }
void FreshFull(benchmark::State& s) { Fresh(s, Pass::Full); }

BENCHMARK(LiveQuick)->Name("PreviewQuick/vexlor")->Unit(Ms)->UseManualTime()->Iterations(10);
BENCHMARK(FreshQuick)->Name("PreviewQuick/baseline")->Unit(Ms)->Iterations(10);
BENCHMARK(LiveFull)->Name("PreviewFull/vexlor")->Unit(Ms)->UseManualTime()->Iterations(10);
BENCHMARK(FreshFull)->Name("PreviewFull/baseline")->Unit(Ms)->Iterations(10);
BENCHMARK(Burst)->Name("PreviewBurst20/vexlor")->Unit(Ms)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace vexlor::bench
