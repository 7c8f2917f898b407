#include <QApplication>

#include "application.h"

int main(int, char** argv) {
    int onlyTheName = 1;  // the program has no options, not even Qt's
    QApplication qt(onlyTheName, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    applyApplicationLook();

    // quit() would ask the windows to close, and they refuse.
    Application application(basesFolder(), QLocale::system(), [] { QApplication::exit(0); });
    QMetaObject::invokeMethod(
        &qt, [&application] { application.showMainWindow(); }, Qt::QueuedConnection);
    return QApplication::exec();
}
