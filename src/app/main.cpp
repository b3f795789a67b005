// vexlor: the desktop program.

#include <QApplication>
#include <QTimer>

#include "shell/program_files.h"
#include "ui/form1.h"
#include "ui/signal_exit.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("VEXLOR");
    // Desktops match the window to its installed entry by this name.
    QGuiApplication::setDesktopFileName("vexlor");
    int status = 0;
    {
        // SIGINT and SIGTERM leave the event loop; the window then goes as on a close, which
        // ends the preview's POV-Ray and removes its folder.
        vexlor::ui::SignalExit interrupts([](int) { QCoreApplication::exit(1); });
        vexlor::ui::Form1 window;
        window.State().exports.BundledCatalogs =
            vexlor::BundledCatalogDir(vexlor::RunningProgramDir());
        window.show();
        // Start-up runs once the window is on screen, as its first activation.
        QTimer::singleShot(0, &window, [&window] { window.StartUp(); });
        status = QApplication::exec();
    }
    if (vexlor::ui::SignalExit::Signal() != 0) vexlor::ui::SignalExit::Reraise();
    return status;
}
