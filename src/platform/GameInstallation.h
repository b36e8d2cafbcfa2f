#pragma once

#include "core/data/GameFiles.h"
#include "platform/files/HostPathMapper.h"
#include "platform/native/registry/GameRegistry.h"

#include <memory>

namespace sippora {

// The game's installation on this computer: its registry key, and its files
// reached through host paths and opened under the game's share rules
// (SharedFileAccess.h says what the locks do on Linux).
class GameInstallation : public GameFiles {
public:
    GameInstallation(std::unique_ptr<GameRegistry> registry, HostPathMapper paths);

    // The installation as this system has it: on Linux the Wine prefix of
    // $WINEPREFIX or ~/.wine, on Windows the real registry and paths.
    static std::unique_ptr<GameInstallation> forThisSystem();

    bool GameKeyExists() override;
    std::string ReadGameDirectory(std::string_view valueName) override;
    bool FileExists(const std::string& windowsPath) override;
    std::optional<Bytes> ReadFile(const std::string& windowsPath) override;
    WriteOutcome PatchFile(const std::string& windowsPath, const PatchFunction& patch) override;

    // Where a Windows path leads on this system, for the sound player and
    // other Qt-side readers.
    const HostPathMapper& paths() const { return paths_; }

private:
    std::unique_ptr<GameRegistry> registry_;
    HostPathMapper paths_;
};

} // namespace sippora
