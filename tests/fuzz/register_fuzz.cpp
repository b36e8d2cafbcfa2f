// The register reader on any bytes: both layouts and the ended-early path,
// and the linking passes on what it reads, checked against the literal
// all-pairs loops.
#include "core/data/FamilyLinking.h"
#include "core/data/ReferenceLinking.h"
#include "core/data/RegisterParser.h"
#include "support/TextRecords.h"

#include <cstdlib>

using namespace sippora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const ParsedRegister read = ParseRegister(bytes);
    for (const RegisterEntry& entry : read.Entries) {
        for (const TextField* field : {&entry.FatherField, &entry.MotherField})
            if (field->DataOffset + field->Length > size)
                std::abort();
        if (entry.MonikerOffset >= size || entry.Record.Moniker.size() > MonikerLength)
            std::abort();
    }
    if (read.Layout == RegisterLayout::Game && read.Truncation)
        std::abort();

    NornData table = ParseRegisterTable(bytes);
    if (table.NornTable.size() > 300) // the reference loops are quadratic
        return 0;
    std::vector<testing::TextRecord> reference = testing::TextRecordsOf(table);
    LinkParents(table);
    LevelSiblings(table);
    LinkGenerations(table);
    reference::LinkParents(reference);
    reference::LevelSiblings(reference);
    reference::LinkGenerations(reference);
    if (testing::TextRecordsOf(table) != reference)
        std::abort();
    return 0;
}
