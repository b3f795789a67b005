// vexlor: the desktop program.

#include <QApplication>
#include <QTimer>

#include "shell/program_files.h"
#include "ui/form1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("VEXLOR");
    // Desktops match the window to its installed entry by this name.
    QGuiApplication::setDesktopFileName("vexlor");
    vexlor::ui::Form1 window;
    window.State().exports.BundledCatalogs = vexlor::BundledCatalogDir(vexlor::RunningProgramDir());
    window.show();
    // Start-up runs once the window is on screen, as its first activation.
    QTimer::singleShot(0, &window, [&window] { window.StartUp(); });
    return QApplication::exec();
}
