// Writes the program's icon as PNG files in the sizes of the hicolor icon
// theme: OUT/hicolor/NxN/apps/sippora.png. The icon is painted by the
// program's own code, so the installed icon is always the one its windows
// show.

#include "ui/common/ProgramPictures.h"

#include <cstdio>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

int main(int argc, char* argv[]) {
    // Painting needs no screen; the build may run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: make-program-icons OUTPUT-FOLDER\n");
        return 2;
    }
    const QString output = arguments.at(1);
    for (const int edge : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(output).arg(edge);
        const QString file = folder + QStringLiteral("/sippora.png");
        if (!QDir().mkpath(folder) ||
            !sippora::ProgramPicture(QSize(edge, edge)).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
