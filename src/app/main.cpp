// vexlor: the desktop program.

#include <QApplication>

#include "ui/form1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("VEXLOR");
    vexlor::ui::Form1 window;
    window.show();
    return QApplication::exec();
}
