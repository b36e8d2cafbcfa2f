#include "core/data/ParentFieldLocator.h"

#include "core/data/NornRecord.h"
#include "core/data/RegisterParser.h"

#include <algorithm>
#include <array>
#include <optional>

namespace sippora {

namespace {

constexpr int RecordTexts = 10;

// The archive tag that opens the genome object following the norn's record.
constexpr std::array<std::uint8_t, 13> GenomeTag = {0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00, 'C',
                                                    'G',  'e',  'n',  'o',  'm',  'e'};

std::string_view MonikerAt(std::span<const std::uint8_t> bytes, std::size_t lengthOffset) {
    return {reinterpret_cast<const char*>(bytes.data()) + lengthOffset + 1, MonikerLength};
}

// True when ten texts start at `start`, the first one 8 long, and the last
// ends exactly at `end`.
bool IsRecordEndingAt(std::span<const std::uint8_t> bytes, std::size_t start, std::size_t end) {
    if (bytes[start] != MonikerLengthByte)
        return false;
    RegisterTextReader reader(bytes.first(end), start);
    for (int i = 0; i < RecordTexts; ++i)
        if (!reader.readText())
            return false;
    return reader.atEnd();
}

// The record's start by the genome tag, or nothing.
std::optional<std::size_t> RecordBeforeGenome(std::span<const std::uint8_t> bytes) {
    const auto tag = std::search(bytes.begin(), bytes.end(), GenomeTag.begin(), GenomeTag.end());
    if (tag == bytes.end())
        return std::nullopt;
    const auto end = static_cast<std::size_t>(tag - bytes.begin());
    // The nearest start wins: a start inside the record lands on its own text
    // boundaries and finds fewer than ten texts, so the first fit walking back
    // from the tag is the record itself, not a chance fit in the creature data.
    constexpr std::size_t shortestRecord = 1 + MonikerLength + RecordTexts - 1;
    for (std::size_t start = end >= shortestRecord ? end - shortestRecord + 1 : 0; start-- > 0;)
        if (IsRecordEndingAt(bytes, start, end))
            return start;
    return std::nullopt;
}

// From the moniker's length byte: past the moniker and the name, and past
// the father's field for the mother, to the wanted field.
FieldLookup FieldAfterMoniker(std::span<const std::uint8_t> bytes, std::size_t recordOffset,
                              ParentKind kind) {
    RegisterTextReader reader(bytes, recordOffset);
    if (!reader.skip(1 + MonikerLength) || !reader.readText())
        return WriteOutcome::FileEndsEarly;
    auto field = reader.readText();
    if (field && kind == ParentKind::Mother)
        field = reader.readText();
    if (!field)
        return WriteOutcome::FileEndsEarly;
    return *field;
}

} // namespace

FieldLookup LocateRegisterParentField(std::span<const std::uint8_t> registerBytes,
                                      std::string_view childMoniker, ParentKind kind) {
    if (registerBytes.empty())
        return WriteOutcome::EmptyRegister;
    const ParsedRegister parsed = ParseRegister(registerBytes);
    for (const auto& entry : parsed.Entries) {
        if (entry.Record.Moniker != childMoniker)
            continue;
        const TextField& field = kind == ParentKind::Mother ? entry.MotherField : entry.FatherField;
        return field;
    }
    // An entry past the point where the file ends might have been the one.
    return parsed.Truncation ? WriteOutcome::FileEndsEarly : WriteOutcome::NoRegisterEntry;
}

FieldLookup LocateExportParentField(std::span<const std::uint8_t> exportBytes,
                                    std::string_view childMoniker, ParentKind kind) {
    std::size_t recordOffset = 0;
    if (const auto start = RecordBeforeGenome(exportBytes)) {
        recordOffset = *start;
    } else {
        if (exportBytes.size() < ExportSkippedBytes)
            return WriteOutcome::ExportTooSmall;
        RegisterTextReader reader(exportBytes, ExportSkippedBytes);
        if (!reader.seekByte(MonikerLengthByte))
            return WriteOutcome::ExportNoRecord;
        recordOffset = reader.position();
        if (exportBytes.size() - recordOffset < 1 + MonikerLength)
            return WriteOutcome::FileEndsEarly;
    }
    if (MonikerAt(exportBytes, recordOffset) != childMoniker)
        return WriteOutcome::ExportOtherNorn;
    return FieldAfterMoniker(exportBytes, recordOffset, kind);
}

} // namespace sippora
