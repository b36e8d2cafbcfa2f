#pragma once

#include "core/data/GameFiles.h"
#include "platform/InstallationSource.h"
#include "platform/sound/SoundPlayer.h"

#include <memory>
#include <QString>

namespace sippora {

class GameInstallation;
class QtSoundPlayer;

// The installation the program works on, which the player can exchange
// while it runs ("Open installation"). The windows hold it as their
// GameFiles and their SoundPlayer; both follow an exchange, so the sounds
// come from the new installation's folders too.
class CurrentInstallation final : public GameFiles, public SoundPlayer {
public:
    explicit CurrentInstallation(InstallationSource source);
    ~CurrentInstallation() override;

    const InstallationSource& source() const { return source_; }
    // From now on the game's files and sounds come from `source`.
    void switchTo(const InstallationSource& source);
    // The same with `source` already opened (and read) by the caller.
    void switchTo(const InstallationSource& source, std::unique_ptr<GameInstallation> opened);
    // Where a game file (a Windows path) lies on this computer.
    QString hostPath(const std::string& windowsPath) const;

    bool GameKeyExists() override;
    std::string ReadGameDirectory(std::string_view valueName) override;
    bool FileExists(const std::string& windowsPath) override;
    std::optional<Bytes> ReadFile(const std::string& windowsPath) override;
    WriteOutcome PatchFile(const std::string& windowsPath, const PatchFunction& patch) override;

    void PlayAsync(const std::string& windowsPath) override;
    void PlaySync(const std::string& windowsPath) override;
    void AlertSound() override;

private:
    InstallationSource source_;
    std::unique_ptr<GameInstallation> installation_;
    std::unique_ptr<QtSoundPlayer> sound_;
};

} // namespace sippora
