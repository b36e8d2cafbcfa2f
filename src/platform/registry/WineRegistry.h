#pragma once

#include "platform/native/registry/GameRegistry.h"

#include <QString>

namespace sippora {

class SystemRegKey;

// The game's registry key as Wine keeps it: HKEY_LOCAL_MACHINE lives in the
// prefix's system.reg, which wineserver rewrites as a whole (so it is read
// afresh for every question). The game is a 32-bit program and sees the
// 32-bit view only, as on Windows: under Wow6432Node in a 64-bit prefix
// ("#arch=win64"), under the plain path in a 32-bit one. A key only in a
// 64-bit prefix's plain path (its 64-bit view) is not the game's. A prefix
// without the file has no key.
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
