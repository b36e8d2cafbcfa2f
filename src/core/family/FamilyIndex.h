#pragma once

#include "core/data/NornRecord.h"
#include "core/family/NornFamily.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sippora {

// Indexes of the norn table by parent moniker and by name, so that drawing a
// norn's family costs time in proportion to its relatives instead of a scan
// of the whole table per list.
//
// The index describes the table it was built from and refers to its texts:
// build it anew whenever a Name, a MotherMoniker or a FatherMoniker of the
// table changes (the parent entry) or records come and go. Parent names are
// read from the table when a family is drawn, so changes to them need no
// rebuild. Building sorts the table's positions three times; nothing is
// allocated per record.
class FamilyIndex {
public:
    FamilyIndex() = default;
    explicit FamilyIndex(const std::vector<NornRecord>& table);

    // The family of record `index` (1-based) of `table`, which must be the
    // table the index was built from.
    NornFamily FamilyOf(const std::vector<NornRecord>& table, std::int32_t index) const;

    // The first record (1-based, table order) whose Name equals `name`
    // exactly; nothing when no record carries it.
    std::optional<std::int32_t> FirstWithName(std::string_view name) const;

private:
    // A text of the table and the 0-based position of its record; sorted by
    // text, then position, so the records sharing a text form one run in
    // table order.
    struct Entry {
        std::string_view Text;
        std::int32_t Position;
        bool operator<(const Entry& other) const {
            return Text != other.Text ? Text < other.Text : Position < other.Position;
        }
    };
    using Entries = std::vector<Entry>;

    static Entries Sorted(const std::vector<NornRecord>& table, std::string NornRecord::*field);
    // The run of entries whose text equals `text`.
    static std::pair<Entries::const_iterator, Entries::const_iterator> Run(const Entries& entries,
                                                                           std::string_view text);

    // The texts are views into the table's records, which is why the index
    // must be built anew when the table changes.
    Entries byMotherMoniker_;
    Entries byFatherMoniker_;
    Entries byName_;
};

} // namespace sippora
