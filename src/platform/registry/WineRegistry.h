#pragma once

#include "platform/native/registry/GameRegistry.h"

#include <QString>

namespace sippora {

class SystemRegKey;

// The game's registry key as Wine keeps it: HKEY_LOCAL_MACHINE lives in the
// prefix's system.reg, which wineserver rewrites as a whole (so it is read
// afresh for every question). The 32-bit view under Wow6432Node, where a
// 64-bit prefix keeps the game's key, is preferred to the plain path. A
// prefix without the file has no key.
class WineRegistry : public GameRegistry {
public:
    explicit WineRegistry(QString prefixDirectory);

    bool GameKeyExists() override;
    std::string ReadGameDirectory(std::string_view valueName) override;

private:
    std::optional<SystemRegKey> readGameKey() const;

    QString systemRegPath_;
};

} // namespace sippora
