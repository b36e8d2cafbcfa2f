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
    data.Texts = TextTable();
    data.BirthTimes = TextList();
    RegisterShape shape;
    // The album's names, while they are to be marked on the table read.
    std::vector<std::string> albumNames;
    {
        // The file's bytes are let go as soon as the table holds its texts.
        const auto bytes = files.ReadFile(data.MainDirectory + "The Register");
        if (!bytes)
            return {RegisterReadStatus::NotOpened, RegisterLayout::Empty, std::nullopt, {}};
        // The album is read first, so that its marks are given as the names
        // come and a name the marks replace everywhere is never kept.
        albumNames = ReadAlbumNames(files, data.MainDirectory);
        if (AlbumMarksInTableOrder::Possible(albumNames)) {
            AlbumMarksInTableOrder marks(albumNames);
            // Let go, not just emptied (= {} would keep the capacity).
            std::vector<std::string>().swap(albumNames);
            shape = ParseRegisterInto(*bytes, data, &marks);
        } else {
            shape = ParseRegisterInto(*bytes, data);
        }
    }
    if (!albumNames.empty()) {
        // The names as read, to tell the album's marks afterwards.
        std::vector<TextId> namesRead;
        namesRead.reserve(data.NornTable.size());
        for (const NornRecord& record : data.NornTable)
            namesRead.push_back(record.Name);
        MarkAlbumNorns(albumNames, data);
        // The marks are the only change to a Name since the read.
        for (std::size_t i = 0; i < data.NornTable.size(); ++i)
            data.Details[i].InAlbum = data.NornTable[i].Name != namesRead[i];
    }
    RegisterReadOutcome outcome{RegisterReadStatus::Read, shape.Layout, shape.Truncation, {}};
    if (shape.Truncation) {
        outcome.Status = RegisterReadStatus::Truncated;
        outcome.ErrorText = TruncationText(*shape.Truncation);
    }
    LinkParents(data);
    LevelSiblings(data);
    return outcome;
}

} // namespace sippora
