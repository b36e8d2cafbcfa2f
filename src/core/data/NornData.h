#pragma once

#include "core/data/NornDetails.h"
#include "core/data/NornRecord.h"
#include "core/text/TextTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sippora {

// The program's whole picture of the game: the norns of the register in its
// order, and the few values read or derived with them. Owned by the main
// window for the whole run; tests build it from fixtures.
//
// The records hold their texts as numbers in Texts, the one table of the
// texts of this data: a refresh or another installation makes a new NornData
// with a new table. Changing a record's text (the album marks, a parent
// entry) adds the new text to Texts; texts are never removed, so numbers and
// the views text() gives stay valid as long as the data.
struct NornData {
    // Record i of the register (counted from 1) is NornTable[i - 1].
    std::vector<NornRecord> NornTable;
    // Details[i] belongs to NornTable[i]; filled by the register read. Tables
    // built otherwise may leave it shorter: a record without one has none.
    std::vector<NornDetails> Details;
    // Every text of NornTable and Details but the birth times.
    TextTable Texts;
    // The Details' birth times, each norn's a number of its own: they hardly
    // ever repeat, so they stay out of Texts' hash table.
    TextList BirthTimes;
    // Highest Generation when the main window was created, at least 1 once set.
    std::int32_t MaxGeneration = 0;
    // The registry's "Main Directory", a Windows path in Windows-1252.
    std::string MainDirectory;

    std::int32_t NornCount() const { return static_cast<std::int32_t>(NornTable.size()); }

    // 1-based access, as the register counts its entries.
    NornRecord& record(std::int32_t index) {
        return NornTable[static_cast<std::size_t>(index - 1)];
    }
    const NornRecord& record(std::int32_t index) const {
        return NornTable[static_cast<std::size_t>(index - 1)];
    }

    // The text numbered `id` in Texts.
    std::string_view text(TextId id) const { return Texts.text(id); }
    // The birth time of `details`, one of Details.
    std::string_view birthTime(const NornDetails& details) const {
        return BirthTimes.text(details.BirthTime);
    }
};

} // namespace sippora
