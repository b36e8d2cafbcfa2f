/*
 * Turns an InstallationSource into a GameInstallation, recognises a player's folder as one of the
 * source kinds, and narrows the Wine prefix search to the prefixes whose registry holds the game's
 * key.
 */
#include "platform/InstallationSource.h"

#include "platform/GameInstallation.h"
#include "platform/registry/GameFolderRegistry.h"
#include "platform/registry/WineRegistry.h"

#include <QDir>
#include <QFileInfo>

namespace sippora {

std::unique_ptr<GameInstallation> OpenInstallation(const InstallationSource& source) {
    switch (source.kind) {
    case InstallationSource::Kind::WinePrefix:
        // The folder serves both as the registry's prefix and as the root for drive letters.
        return std::make_unique<GameInstallation>(std::make_unique<WineRegistry>(source.folder),
                                                  HostPathMapper(source.folder.toStdString()));
    case InstallationSource::Kind::GameFolder:
        // Its main directory is a host path, which needs no prefix.
        return std::make_unique<GameInstallation>(
            std::make_unique<GameFolderRegistry>(source.folder), HostPathMapper(std::string()));
    // System, and any value outside the listed kinds, falls through to forThisSystem below.
    case InstallationSource::Kind::System:
        break;
    }
    return GameInstallation::forThisSystem();
}

std::optional<InstallationSource> InstallationInFolder(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) {
        return std::nullopt;
    }
    const QString path = dir.absolutePath();
    // Checked first, so a folder holding both system.reg and The Register counts as a Wine prefix.
    if (QFileInfo(dir.filePath(QStringLiteral("system.reg"))).isFile()) {
        return InstallationSource{InstallationSource::Kind::WinePrefix, path};
    }
    // Hidden and System let a name carrying those flags still be seen in the listing.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (files.contains(QStringLiteral("The Register"), Qt::CaseInsensitive)) {
        return InstallationSource{InstallationSource::Kind::GameFolder, path};
    }
    return std::nullopt;
}

WinePrefixPlaces UsersWinePrefixPlaces() {
    return {QDir::homePath().toStdString(), qEnvironmentVariable("WINEPREFIX").toStdString(),
            qEnvironmentVariable("XDG_DATA_HOME").toStdString()};
}

std::vector<FoundWinePrefix> WinePrefixesWithTheGame(const WinePrefixPlaces& places) {
    std::vector<FoundWinePrefix> withTheGame;
    for (FoundWinePrefix& prefix : FindWinePrefixes(places)) {
        // Each prefix is asked through a fresh WineRegistry; the kept ones stay in
        // FindWinePrefixes' order.
        if (WineRegistry(QString::fromStdString(prefix.Folder.string())).GameKeyExists()) {
            withTheGame.push_back(std::move(prefix));
        }
    }
    return withTheGame;
}

} // namespace sippora
