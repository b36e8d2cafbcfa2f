#pragma once

#include "platform/native/registry/GameRegistry.h"

#include <QString>

namespace sippora {

// The game's registry key as it would read for a folder that holds the
// game's files without an installation around it (a copy or a backup of a
// world): "Main Directory" is the folder itself; the palette and sound
// folders are its "Palettes" and "Sounds" subfolders where it has them and
// the folder itself otherwise. The key exists while the folder does.
//
// The main directory is the folder's host path in Windows-1252 ending in a
// separator; the host path mapper keeps such a path as it is. A character of
// the path outside Windows-1252 cannot be written so (it becomes '?'), and
// the folder's files are then not found.
class GameFolderRegistry : public GameRegistry {
public:
    explicit GameFolderRegistry(QString folder);

    bool GameKeyExists() override;
    std::string ReadGameDirectory(std::string_view valueName) override;

private:
    std::string subfolderValue(const QString& name) const;

    QString folder_;
};

} // namespace sippora
