// One step of a drag on the RedrawAll scene in the window: a pointer move with the left button
// held over Picture1 (the record rewritten, the object erased and drawn again, the read-outs,
// scene tree and highlight brought up to date) and the widget painted. The dragged object is a
// Bezier set of 9,744 segments. Goal: 16 ms a step, one frame at 60 Hz.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "bench/bench_data.h"
#include "state/app.h"
#include "support/recording_surface.h"
#include "support/test_app.h"
#include "ui/form1.h"
#include "ui/picture_widget.h"
#include "view/draw_object.h"
#include "view/view_window.h"

namespace vexlor::bench {
namespace {

// The scene with the dragged set in the first Bezier set's place (that one goes last): a press
// at the middle of the picture picks it, the first pickable record there.
std::vector<std::string> DragRecords() {
    std::vector<std::string> records = RedrawRecords(BenchDataDir());
    records.back() = records[1];
    records[1] = "BEZ " + DragPatchFile(BenchDataDir()) + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";
    return records;
}

void Send(ui::PictureWidget* p, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent e(type, at, p->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(p, &e);
}

void DragStepWindow(benchmark::State& state) {
    ui::Form1 form;
    form.resize(1000, 800);
    form.show();
    App& app = form.State();
    for (const std::string& r : DragRecords()) AppendRecord(app, r);
    app.view.Bezier.MeshStatus = true;
    app.view.Bezier.MeshLines = 13;
    app.view.GridOn = 1;
    app.surface.Clear();
    RedrawAll(app);
    form.SyncFromState();
    QApplication::processEvents();
    ui::PictureWidget* picture = form.Picture();
    const QPointF middle(picture->width() / 2.0, picture->height() / 2.0);
    Send(picture, QEvent::MouseButtonPress, middle, Qt::LeftButton);
    if (app.objects.CurrentObject != 2)
        state.SkipWithError("the press did not pick the Bezier set");
    int step = 0;
    for (auto _ : state) {
        // Back and forth over a tenth of the picture.
        const double dx = 4.0 * (step++ % 12) + 20;
        Send(picture, QEvent::MouseMove, middle + QPointF(dx, dx / 2), Qt::LeftButton);
        picture->repaint();
    }
    Send(picture, QEvent::MouseButtonRelease, middle, Qt::NoButton);
    testing::RecordingSurface counted;
    DrawObject(app.objects.Record(2), app.view, counted);
    state.counters["segments"] = static_cast<double>(counted.lines.size());
}

// The bare work of a step: the object's segments, already projected, painted once in white and
// once in black on an image of Picture1's size, and that image painted onto another.
void DragStepBaseline(benchmark::State& state) {
    testing::FakePlatform platform;
    testing::RecordingSurface recorded;
    App app(platform, recorded);
    app.view.Bezier.MeshStatus = true;
    app.view.Bezier.MeshLines = 13;
    DrawObject(DragRecords()[1], app.view, recorded);
    QImage image(440, 440, QImage::Format_RGB32), screen(440, 440, QImage::Format_RGB32);
    image.fill(Qt::white);
    std::vector<QLineF> lines;
    for (const auto& l : recorded.lines)
        lines.emplace_back(l.x1 * 0.044, l.y1 * 0.044, l.x2 * 0.044, l.y2 * 0.044);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::white, 0));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        painter.end();
        QPainter blit(&screen);
        blit.drawImage(0, 0, image);
        blit.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
    state.counters["segments"] = static_cast<double>(lines.size());
}

const auto Ms = benchmark::kMillisecond;
BENCHMARK(DragStepWindow)->Name("DragStep/vexlor")->Unit(Ms);
BENCHMARK(DragStepBaseline)->Name("DragStep/baseline")->Unit(Ms);

}  // namespace
}  // namespace vexlor::bench
