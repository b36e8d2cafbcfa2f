#include "platform/registry/GameFolderRegistry.h"

#include "core/text/Windows1252.h"

#include <QDir>
#include <QFileInfo>

namespace sippora {

GameFolderRegistry::GameFolderRegistry(QString folder)
    : folder_(QFileInfo(folder).absoluteFilePath()) {}

bool GameFolderRegistry::GameKeyExists() {
    return QFileInfo(folder_).isDir();
}

std::string GameFolderRegistry::ReadGameDirectory(std::string_view valueName) {
    const QString name = QString::fromLatin1(valueName.data(), valueName.size());
    if (name.compare(QStringLiteral("Main Directory"), Qt::CaseInsensitive) == 0) {
        QString folder = QDir::toNativeSeparators(folder_);
        if (!folder.endsWith(QDir::separator())) {
            folder += QDir::separator();
        }
        return Utf8ToWindows1252(folder.toStdString());
    }
    if (name.compare(QStringLiteral("Palette Directory"), Qt::CaseInsensitive) == 0) {
        return subfolderValue(QStringLiteral("Palettes"));
    }
    if (name.compare(QStringLiteral("Sound Directory"), Qt::CaseInsensitive) == 0) {
        return subfolderValue(QStringLiteral("Sounds"));
    }
    return {};
}

// The game's own relative value for the subfolder when the folder has it
// (in any case of its letters), else the empty value, which names the main
// directory.
std::string GameFolderRegistry::subfolderValue(const QString& name) const {
    const QStringList folders = QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders) {
        if (folder.compare(name, Qt::CaseInsensitive) == 0) {
            return name.toStdString() + '\\';
        }
    }
    return {};
}

} // namespace sippora
