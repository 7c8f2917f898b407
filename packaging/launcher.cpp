// Gives a new user the supplied bases, then becomes the program. Both lie beside the launcher.

#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>

#include "data/bases.h"
#include "platform/failure.h"

int main(int argc, char** argv) {
    const QCoreApplication qt(argc, argv);
    const QDir home(QCoreApplication::applicationDirPath());

    // The program is started all the same: it has a window in which to say that its bases are missing.
    if (const auto failure = attempt([&home] { placeSuppliedBases(home.filePath("bases"), basesFolder()); }))
        std::fprintf(stderr, "%s\n", failure->what());

    const QByteArray program = QFile::encodeName(home.filePath("veltranova"));
    execl(program, program.constData(), nullptr);
    std::perror(program);
    return 1;
}
