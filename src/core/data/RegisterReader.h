#pragma once

#include "core/data/NornData.h"
#include "core/data/RegisterParser.h"

#include <optional>
#include <string>

namespace sippora {

class GameFiles;

enum class RegisterReadStatus {
    // The register was read whole (a file of size 0 included).
    Read,
    // "Fehler beim Öffnen der Datei Nr.1!!!": the program ends. The table is
    // left empty and nothing else has run.
    NotOpened,
    // The file ended before all its entries: the entries read completely are
    // in the table, marked and linked, and ErrorText says where it ended. The
    // window shows it and the start goes on.
    Truncated,
};

struct RegisterReadOutcome {
    RegisterReadStatus Status = RegisterReadStatus::Read;
    RegisterLayout Layout = RegisterLayout::Empty;
    std::optional<RegisterTruncation> Truncation;
    std::string ErrorText;
};

// The start-up read: MainDirectory := the registry's "Main Directory"; the
// table := the entries of MainDirectory + "The Register"; then the album
// marks, LinkParents and LevelSiblings, in this order, on what was read. The
// album is read before the register's texts go into the table, and its marks
// are given as they go in where they can be (AlbumMarksInTableOrder).
RegisterReadOutcome ReadRegister(GameFiles& files, NornData& data);

} // namespace sippora
