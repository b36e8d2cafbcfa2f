#pragma once

#ifdef _WIN32

#include "platform/registry/GameRegistry.h"

namespace sippora {

// The game's registry key in the real registry, always in the 32-bit view
// (the game is a 32-bit program; on 64-bit Windows its key lives under
// Wow6432Node). Values come back in the ANSI code page, Windows-1252 on the
// systems the game runs on.
class WindowsRegistry : public GameRegistry {
public:
    bool GameKeyExists() override;
    std::string ReadGameDirectory(std::string_view valueName) override;
};

} // namespace sippora

#endif
