#pragma once

#include "core/data/ParentKind.h"
#include "core/data/RegisterTextReader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace sippora {

// Finds, in the bytes of "The Register" or of an export file, the
// parent-moniker field that a parent entry overwrites.

enum class FieldSearch {
    Found,
    // The register has size 0: nothing to change, nothing to report.
    EmptyRegister,
    // No register entry carries the child's moniker (also a count of 0).
    NoEntry,
    // The export file's record belongs to another norn.
    OtherNorn,
    // The export file has no record of the game's shape and is too small for
    // the fallback rule (82,000 bytes or less).
    ExportTooSmall,
    // The export file has no record of the game's shape and no moniker after
    // its first 82,001 bytes.
    NoRecord,
    // The file ends inside the record before the field is reached.
    FileEndsEarly,
};

struct FieldLookup {
    FieldSearch Result = FieldSearch::NoEntry;
    // Valid when Result is Found.
    TextField Field;
};

// The first entry whose Moniker equals childMoniker, read as at start-up.
FieldLookup LocateRegisterParentField(std::span<const std::uint8_t> registerBytes,
                                      std::string_view childMoniker, ParentKind kind);

// The norn's record in an export file: the ten texts ending exactly where the
// first genome tag begins, their first text 8 long; without such a record the
// first byte 8 after offset 82,000. Its moniker must equal childMoniker.
FieldLookup LocateExportParentField(std::span<const std::uint8_t> exportBytes,
                                    std::string_view childMoniker, ParentKind kind);

// Bytes that the fallback rule passes over before it looks for the record.
inline constexpr std::size_t ExportSkippedBytes = 82001;

} // namespace sippora
