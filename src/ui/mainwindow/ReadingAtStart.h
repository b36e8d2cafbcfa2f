#pragma once

#include "core/data/NornData.h"

#include <optional>

class QWidget;

namespace sippora {

class GameFiles;
class UserDialogs;

// The start's two readings of an installation and their messages, shared by
// the start of the program and the opening of another installation, so
// that the player sees the same in both.

// Whether the game's key is there; when it is not, "Creatures wurde nicht
// gefunden!!!" has been shown over `messageParent`.
bool GameFoundAsAtStart(GameFiles& files, UserDialogs& dialogs, QWidget* messageParent,
                        bool isGerman);

// The register read with the album marks and links. Nothing when it could
// not be opened ("Fehler beim Öffnen der Datei Nr.1!!!" has been shown); a
// register that ended early is reported and its complete entries are kept.
std::optional<NornData> ReadRegisterAsAtStart(GameFiles& files, UserDialogs& dialogs,
                                              QWidget* messageParent, bool isGerman);

} // namespace sippora
