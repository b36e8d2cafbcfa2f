#pragma once

#include "core/data/NornData.h"
#include "core/data/RegisterTextReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sippora {

// The texts of one entry of "The Register", as views into the bytes read:
// the record's (Name cut to NameLength, the monikers to MonikerLength) and
// the details of the game's layout (whole; empty for an entry found by
// scanning).
struct EntryTexts {
    std::string_view Name;
    std::string_view Moniker;
    std::string_view FatherMoniker;
    std::string_view MotherMoniker;

    bool operator==(const EntryTexts&) const = default;
};

struct EntryDetails {
    std::string_view BirthTime;
    std::string_view Birthplace;
    std::array<std::string_view, 4> OwnerTexts;

    bool operator==(const EntryDetails&) const = default;
};

// One entry of "The Register" as read: the texts it gives the table and where
// its parent-moniker fields sit in the file, for the in-place updates.
struct RegisterEntry {
    EntryTexts Record;
    // The moniker's length byte, where the entry's texts begin.
    std::size_t MonikerOffset = 0;
    TextField FatherField;
    TextField MotherField;
    EntryDetails Details;
};

// How the entries were found.
enum class RegisterLayout {
    // A file of size 0: no entries.
    Empty,
    // The game's own layout: the count, then exactly count entries of ten
    // texts (moniker, name, father, mother, birth time, birthplace, four
    // owner texts), every moniker text 8 long (a parent's also empty), the
    // last one ending the file.
    Game,
    // Any other file: before each entry every byte up to the first byte of
    // value 8 is skipped; an entry is that moniker, the name and the two
    // parent monikers; bytes after the last entry are not read.
    Scanned,
};

// Where a register ended before all the entries its count promises.
struct RegisterTruncation {
    // The entry that could not be read completely, counted from 1; 0 when the
    // file ends inside the count itself.
    std::int32_t EntryNumber = 0;
    // The entries the count promises (0 when the count is cut off).
    std::int32_t EntryCount = 0;
    // Where the unfinished entry (or the count) began, and the file's size,
    // which is where the data ran out.
    std::size_t EntryOffset = 0;
    std::size_t FileSize = 0;

    bool operator==(const RegisterTruncation&) const = default;
};

// The entries' texts are views into the bytes parsed, valid while they are.
struct ParsedRegister {
    RegisterLayout Layout = RegisterLayout::Empty;
    // Only the entries that were read completely, in file order.
    std::vector<RegisterEntry> Entries;
    std::optional<RegisterTruncation> Truncation;
};

// Reads the register by the game's layout where the whole file fits it, so an
// owner's text of length 8 is never taken for a moniker; any other file by
// scanning for each moniker's length byte.
ParsedRegister ParseRegister(std::span<const std::uint8_t> bytes);
// The entries would view bytes about to go.
ParsedRegister ParseRegister(std::vector<std::uint8_t>&& bytes) = delete;

// The two readings on their own. ParseGameLayout gives nothing unless the
// whole file fits the game's layout (a file of size 0 does not).
std::optional<ParsedRegister> ParseGameLayout(std::span<const std::uint8_t> bytes);
ParsedRegister ParseScannedLayout(std::span<const std::uint8_t> bytes);
std::optional<ParsedRegister> ParseGameLayout(std::vector<std::uint8_t>&& bytes) = delete;
ParsedRegister ParseScannedLayout(std::vector<std::uint8_t>&& bytes) = delete;

// How a register was read, without its entries.
struct RegisterShape {
    RegisterLayout Layout = RegisterLayout::Empty;
    std::optional<RegisterTruncation> Truncation;
};

class AlbumMarksInTableOrder;

// ParseRegister straight into a table (replacing its records, details and
// texts): each entry's record and details, in file order, without the
// entries' places in the file (the start and the live refresh need none, and
// the table is the whole memory they keep). Nothing is linked yet. With
// `marks`, each Name goes in as they mark it (and InAlbum says whether they
// did); without, no record is marked.
RegisterShape ParseRegisterInto(std::span<const std::uint8_t> bytes, NornData& data,
                                AlbumMarksInTableOrder* marks = nullptr);

// The table ParseRegisterInto reads from the bytes.
NornData ParseRegisterTable(std::span<const std::uint8_t> bytes);

// The message shown for a register that ends too early (the start goes on
// with the entries read). German, like every message of the start, and
// ASCII only.
std::string TruncationText(const RegisterTruncation& truncation);

} // namespace sippora
