#pragma once

#include "core/data/FamilyLinking.h"
#include "core/data/NornData.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace sippora::testing {

// A record written with its texts, the way tests state tables and the
// reference loops work on them; the table holds the same as numbers in its
// TextTable (TableOf, TextRecordsOf).
struct TextRecord {
    std::string Name;
    std::string Moniker;
    std::string FatherMoniker;
    std::string FatherName;
    std::string MotherMoniker;
    std::string MotherName;
    std::int32_t Generation = 1;
    bool IsFather = false;
    bool IsMother = false;

    bool operator==(const TextRecord&) const = default;
};

// A record as the register reader leaves it: name, moniker and the parents'
// monikers, nothing linked yet.
inline TextRecord Unlinked(std::string name, std::string moniker, std::string mother = "",
                           std::string father = "") {
    TextRecord r;
    r.Name = std::move(name);
    r.Moniker = std::move(moniker);
    r.MotherMoniker = std::move(mother);
    r.FatherMoniker = std::move(father);
    return r;
}

inline NornRecord RecordOf(TextTable& texts, const TextRecord& r) {
    NornRecord record;
    record.Name = texts.add(r.Name);
    record.Moniker = texts.add(r.Moniker);
    record.FatherMoniker = texts.add(r.FatherMoniker);
    record.FatherName = texts.add(r.FatherName);
    record.MotherMoniker = texts.add(r.MotherMoniker);
    record.MotherName = texts.add(r.MotherName);
    record.Generation = r.Generation;
    record.IsFather = r.IsFather;
    record.IsMother = r.IsMother;
    return record;
}

inline TextRecord TextRecordOf(const NornData& data, const NornRecord& record) {
    return {std::string(data.text(record.Name)),
            std::string(data.text(record.Moniker)),
            std::string(data.text(record.FatherMoniker)),
            std::string(data.text(record.FatherName)),
            std::string(data.text(record.MotherMoniker)),
            std::string(data.text(record.MotherName)),
            record.Generation,
            record.IsFather,
            record.IsMother};
}

// The table of the records, in order, without details.
inline NornData TableOf(const std::vector<TextRecord>& records) {
    NornData data;
    data.NornTable.reserve(records.size());
    for (const TextRecord& r : records)
        data.NornTable.push_back(RecordOf(data.Texts, r));
    return data;
}

inline std::vector<TextRecord> TextRecordsOf(const NornData& data) {
    std::vector<TextRecord> records;
    records.reserve(data.NornTable.size());
    for (const NornRecord& record : data.NornTable)
        records.push_back(TextRecordOf(data, record));
    return records;
}

// The records alone, for what reads no texts (pedigree, kinship): their
// numbers are those TableOf gives the same records.
inline std::vector<NornRecord> RecordsOf(const std::vector<TextRecord>& records) {
    return TableOf(records).NornTable;
}

// The table after the start's passes, LinkParents and LevelSiblings.
inline std::vector<TextRecord> Linked(const std::vector<TextRecord>& records) {
    NornData data = TableOf(records);
    LinkParents(data);
    LevelSiblings(data);
    return TextRecordsOf(data);
}

// The table's record `index` (1-based) with its texts.
inline TextRecord TextRecordAt(const NornData& data, std::int32_t index) {
    return TextRecordOf(data, data.record(index));
}

// A table stated in tests: converts to the NornData the core takes, and
// gives its records back with their texts.
class TestTable {
public:
    TestTable() = default;
    TestTable(std::initializer_list<TextRecord> records) : data_(TableOf(records)) {}
    TestTable(const std::vector<TextRecord>& records) : data_(TableOf(records)) {}
    explicit TestTable(NornData data) : data_(std::move(data)) {}

    operator NornData&() { return data_; }
    operator const NornData&() const { return data_; }
    NornData& data() { return data_; }
    const NornData& data() const { return data_; }

    // Record i (0-based) with its texts.
    TextRecord operator[](std::size_t i) const { return TextRecordOf(data_, data_.NornTable[i]); }
    std::size_t size() const { return data_.NornTable.size(); }
    bool empty() const { return data_.NornTable.empty(); }
    std::vector<TextRecord> records() const { return TextRecordsOf(data_); }

private:
    NornData data_;
};

} // namespace sippora::testing
