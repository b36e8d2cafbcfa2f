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

    const RegisterShape shape = ParseRegisterInto(*bytes, data.NornTable, data.Details);
    // The names as read, to tell the album's marks afterwards.
    std::vector<std::string> namesRead;
    namesRead.reserve(data.NornTable.size());
    for (const NornRecord& record : data.NornTable)
        namesRead.push_back(record.Name);
    RegisterReadOutcome outcome{RegisterReadStatus::Read, shape.Layout, shape.Truncation, {}};
    if (shape.Truncation) {
        outcome.Status = RegisterReadStatus::Truncated;
        outcome.ErrorText = TruncationText(*shape.Truncation);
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
