// Preloaded into any Qt program. Once the first paint is over it prints the time and the peak memory, and ends it.

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void reportAndExit() {
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    const QByteArrayList words = status.readAll().simplified().split(' ');
    std::printf("%f %s", now.count(), words.value(words.indexOf("VmHWM:") + 1).constData());
    std::fflush(stdout);
    std::_Exit(0);
}

class PaintWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, reportAndExit);
        return false;
    }
};

void watch() {
    QCoreApplication::instance()->installEventFilter(new PaintWatcher(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
