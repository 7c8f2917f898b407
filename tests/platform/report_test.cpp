/*
 * Prints a small report to PDF files in a temporary folder and expects a Failure when the file
 * cannot be created or is cut short.
 */
#include "platform/report.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <csignal>

namespace {

TEST(Report, PdfThatWasNotWrittenWholeIsAFailure) {
    const QTemporaryDir folder;
    const auto printTo = [&folder](const char* name) {
        QPrinter printer;
        printer.setOutputFileName(folder.filePath(name));
        printReport(printer, {"report", {}, {360, {{"Заголовок", 0, 3000, {}}}}, {}, {}}, {},
                    Numbers(QLocale::c()));
    };
    EXPECT_NO_THROW(printTo("whole.pdf"));
    EXPECT_THROW(printTo("no such folder/list.pdf"), Failure);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto restore = qScopeGuard([&usual] { setrlimit(RLIMIT_FSIZE, &usual); });
    // Only the soft limit drops, to 1000 bytes: an unprivileged process could not raise a lowered
    // hard limit again.
    const rlimit small{1000, usual.rlim_max};
    // By default this signal ends the process; once it is ignored, the write past the limit
    // returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(printTo("cut.pdf"), Failure);
}

}  // namespace
