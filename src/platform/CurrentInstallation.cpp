/*
 * Keeps the open game installation and a sound player built from its paths. File and game-key
 * calls go to the installation and sound calls go to the player. switchTo replaces both together,
 * so the two always belong to the same source.
 */
#include "platform/CurrentInstallation.h"

#include "platform/GameInstallation.h"
#include "platform/sound/QtSoundPlayer.h"

#include <utility>

namespace sippora {

// Opens the installation for `source` through the same path as a later switch.
CurrentInstallation::CurrentInstallation(InstallationSource source) {
    switchTo(source);
}

CurrentInstallation::~CurrentInstallation() = default;

void CurrentInstallation::switchTo(const InstallationSource& source) {
    switchTo(source, OpenInstallation(source));
}

void CurrentInstallation::switchTo(const InstallationSource& source,
                                   std::unique_ptr<GameInstallation> opened) {
    source_ = source;
    // The old player goes first: a sound it still plays ends with it.
    sound_.reset();
    installation_ = std::move(opened);
    // Built from the new installation's paths, so sounds resolve against the source just switched
    // to.
    sound_ = std::make_unique<QtSoundPlayer>(installation_->paths());
}

// Maps a Windows-style game path to a host path through the current installation's path mapping.
QString CurrentInstallation::hostPath(const std::string& windowsPath) const {
    return installation_->paths().toQtPath(windowsPath);
}

bool CurrentInstallation::GameKeyExists() {
    return installation_->GameKeyExists();
}

std::string CurrentInstallation::ReadGameDirectory(std::string_view valueName) {
    return installation_->ReadGameDirectory(valueName);
}

bool CurrentInstallation::FileExists(const std::string& windowsPath) {
    return installation_->FileExists(windowsPath);
}

std::optional<Bytes> CurrentInstallation::ReadFile(const std::string& windowsPath) {
    return installation_->ReadFile(windowsPath);
}

WriteOutcome CurrentInstallation::PatchFile(const std::string& windowsPath,
                                            const PatchFunction& patch) {
    return installation_->PatchFile(windowsPath, patch);
}

void CurrentInstallation::PlayAsync(const std::string& windowsPath) {
    sound_->PlayAsync(windowsPath);
}

void CurrentInstallation::PlaySync(const std::string& windowsPath) {
    sound_->PlaySync(windowsPath);
}

void CurrentInstallation::AlertSound() {
    sound_->AlertSound();
}

} // namespace sippora
