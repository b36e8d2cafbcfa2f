#pragma once

#ifdef _WIN32

#include "platform/native/registry/GameRegistry.h"
#include "platform/native/registry/GameRegistryKey.h"

#include <string>

namespace sippora {

// The game's key under HKEY_LOCAL_MACHINE in the real registry, always in the
// 32-bit view (the game is a 32-bit program; on 64-bit Windows its key lives
// under Wow6432Node, and a key only in the 64-bit view is not the game's).
// Names and values go through the wide calls, converted from and to
// Windows-1252 whatever the system's ANSI code page is. A REG_EXPAND_SZ
// value comes back unexpanded, as the game reads it.
class WindowsRegistry : public GameRegistry {
public:
    // `keyPath`: below HKEY_LOCAL_MACHINE, Windows-1252.
    explicit WindowsRegistry(std::string keyPath = GameKeyPath);

    bool GameKeyExists() override;
    std::string ReadGameDirectory(std::string_view valueName) override;

private:
    std::string keyPath_;
};

} // namespace sippora

#endif
