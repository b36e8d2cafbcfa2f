#include "platform/modules/ProgramModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace sippora {

QStringList ProgramModuleDirectories() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(QStringLiteral(SIPPORA_INSTALLED_MODULES))),
            program.filePath(QStringLiteral("sippora-modules"))};
}

QObject* LoadProgramModule(const QString& name, QString& error) {
    QStringList failures;
    for (const QString& directory : ProgramModuleDirectories()) {
        // Without prefix and suffix the loader tries the platform's own
        // ("lib" and ".so", ".dll"...) in that folder.
        QPluginLoader loader(QDir(directory).filePath(name));
        if (loader.fileName().isEmpty()) {
            continue; // not in this folder
        }
        // The loader is only a handle: the library and its root object stay
        // loaded when it goes.
        if (QObject* root = loader.instance()) {
            return root;
        }
        failures << loader.errorString();
    }
    error = failures.isEmpty()
                ? QStringLiteral("%1 not found in %2")
                      .arg(name, ProgramModuleDirectories().join(QStringLiteral(", ")))
                : failures.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace sippora
