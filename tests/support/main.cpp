/*
 * Sets up one Qt application without a screen for all tests and then runs them.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/look.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Qt reads this when the application object is created, so it must be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        // What Qt says of having no desktop around it is noise.
        if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    });
    const QApplication qt(argc, argv);
    // Tests close and reopen windows, which must not ask the shared application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    applyApplicationLook();
    return RUN_ALL_TESTS();
}
