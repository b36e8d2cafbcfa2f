#include "core/data/RegisterReader.h"

#include "core/data/AlbumMarks.h"
#include "core/data/FamilyLinking.h"
#include "core/data/GameFiles.h"

namespace sippora {

RegisterReadOutcome ReadRegister(GameFiles& files, NornData& data) {
    data.MainDirectory = files.ReadGameDirectory("Main Directory");
    data.NornTable.clear();
    data.Details.clear();
    const auto bytes = files.ReadFile(data.MainDirectory + "The Register");
    if (!bytes)
        return {RegisterReadStatus::NotOpened, RegisterLayout::Empty, std::nullopt, {}};

    const ParsedRegister parsed = ParseRegister(*bytes);
    data.NornTable = parsed.records();
    data.Details = parsed.details();
    RegisterReadOutcome outcome{RegisterReadStatus::Read, parsed.Layout, parsed.Truncation, {}};
    if (parsed.Truncation) {
        outcome.Status = RegisterReadStatus::Truncated;
        outcome.ErrorText = TruncationText(*parsed.Truncation);
    }

    MarkAlbumNorns(files, data);
    // The marks are the only change to a Name since the read.
    for (std::size_t i = 0; i < data.NornTable.size(); ++i)
        data.Details[i].InAlbum = data.NornTable[i].Name != parsed.Entries[i].Record.Name;
    LinkParents(data.NornTable);
    LevelSiblings(data.NornTable);
    return outcome;
}

} // namespace sippora
