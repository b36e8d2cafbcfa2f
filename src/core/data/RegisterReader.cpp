#include "core/data/RegisterReader.h"

#include "core/data/AlbumMarks.h"
#include "core/data/FamilyLinking.h"
#include "core/data/GameFiles.h"

#include <string>
#include <utility>
#include <vector>

namespace sippora {

RegisterReadOutcome ReadRegister(GameFiles& files, NornData& data) {
    data.MainDirectory = files.ReadGameDirectory("Main Directory");
    data.NornTable.clear();
    data.Details.clear();
    const auto bytes = files.ReadFile(data.MainDirectory + "The Register");
    if (!bytes)
        return {RegisterReadStatus::NotOpened, RegisterLayout::Empty, std::nullopt, {}};

    ParsedRegister parsed = ParseRegister(*bytes);
    // The entries' records and details move into the table; only the names
    // are kept aside, to tell the album's marks afterwards.
    const std::size_t count = parsed.Entries.size();
    std::vector<std::string> namesRead;
    namesRead.reserve(count);
    data.NornTable.reserve(count);
    data.Details.reserve(count);
    for (RegisterEntry& entry : parsed.Entries) {
        namesRead.push_back(entry.Record.Name);
        data.NornTable.push_back(std::move(entry.Record));
        data.Details.push_back(std::move(entry.Details));
    }
    std::vector<RegisterEntry>().swap(parsed.Entries);
    RegisterReadOutcome outcome{RegisterReadStatus::Read, parsed.Layout, parsed.Truncation, {}};
    if (parsed.Truncation) {
        outcome.Status = RegisterReadStatus::Truncated;
        outcome.ErrorText = TruncationText(*parsed.Truncation);
    }

    MarkAlbumNorns(files, data);
    // The marks are the only change to a Name since the read.
    for (std::size_t i = 0; i < data.NornTable.size(); ++i)
        data.Details[i].InAlbum = data.NornTable[i].Name != namesRead[i];
    LinkParents(data.NornTable);
    LevelSiblings(data.NornTable);
    return outcome;
}

} // namespace sippora
