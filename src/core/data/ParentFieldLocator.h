#pragma once

#include "core/data/ParentKind.h"
#include "core/data/RegisterTextReader.h"
#include "core/data/WriteOutcome.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace sippora {

// Finds, in the bytes of "The Register" or of an export file, the
// parent-moniker field that a parent entry overwrites.

// The field found, or why there is none: EmptyRegister (the register has
// size 0), NoRegisterEntry (also a count of 0), ExportOtherNorn,
// ExportTooSmall (no record of the game's shape and 82,000 bytes or less for
// the fallback rule), ExportNoRecord (no record of the game's shape and no
// moniker after the first 82,001 bytes), FileEndsEarly (the file ends inside
// the record before the field).
using FieldLookup = std::variant<TextField, WriteOutcome>;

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
