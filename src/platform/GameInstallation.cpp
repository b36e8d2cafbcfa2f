/*
 * Answers the GameFiles questions for one installation. Registry questions go straight to the
 * GameRegistry it owns. Each file question first turns the game's Windows path into a host path
 * through the HostPathMapper, then hands that path to the shared-file functions. Nothing is
 * cached, so every call looks at the disk or the registry afresh.
 */
#include "platform/GameInstallation.h"

#include "platform/native/files/SharedFileAccess.h"

#ifdef _WIN32
#include "platform/native/registry/WindowsRegistry.h"
#else
#include "platform/files/WinePrefix.h"
#include "platform/registry/WineRegistry.h"
#endif

#include <utility>

namespace sippora {

GameInstallation::GameInstallation(std::unique_ptr<GameRegistry> registry, HostPathMapper paths)
    : registry_(std::move(registry)), paths_(std::move(paths)) {}

std::unique_ptr<GameInstallation> GameInstallation::forThisSystem() {
#ifdef _WIN32
    return std::make_unique<GameInstallation>(std::make_unique<WindowsRegistry>(),
                                              HostPathMapper(std::string()));
#else
    // The one prefix string feeds both the registry and the path mapper, so keys and files come
    // from the same prefix.
    const QString prefix = currentWinePrefix();
    return std::make_unique<GameInstallation>(std::make_unique<WineRegistry>(prefix),
                                              HostPathMapper(prefix.toStdString()));
#endif
}

bool GameInstallation::GameKeyExists() {
    return registry_->GameKeyExists();
}

std::string GameInstallation::ReadGameDirectory(std::string_view valueName) {
    return registry_->ReadGameDirectory(valueName);
}

bool GameInstallation::FileExists(const std::string& windowsPath) {
    return isExistingFile(paths_.toHostPath(windowsPath));
}

std::optional<Bytes> GameInstallation::ReadFile(const std::string& windowsPath) {
    return readSharedFile(paths_.toHostPath(windowsPath));
}

WriteOutcome GameInstallation::PatchFile(const std::string& windowsPath,
                                         const PatchFunction& patch) {
    return patchSharedFile(paths_.toHostPath(windowsPath), patch);
}

} // namespace sippora
