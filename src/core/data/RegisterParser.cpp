#include "core/data/RegisterParser.h"

#include <algorithm>

namespace sippora {

namespace {

NornRecord recordOf(const RegisterTextReader& reader, const TextField& moniker,
                    const TextField& name, const TextField& father, const TextField& mother) {
    NornRecord record;
    record.Moniker = CutText(reader.textOf(moniker), MonikerLength);
    record.Name = CutText(reader.textOf(name), NameLength);
    record.FatherMoniker = CutText(reader.textOf(father), MonikerLength);
    record.MotherMoniker = CutText(reader.textOf(mother), MonikerLength);
    return record;
}

// One entry of the game's layout, or nothing when the bytes from the reader's
// position are not one.
std::optional<RegisterEntry> readGameEntry(RegisterTextReader& reader) {
    TextField texts[6];
    for (auto& text : texts) {
        const auto field = reader.readText();
        if (!field)
            return std::nullopt;
        text = *field;
    }
    const auto& [moniker, name, father, mother, birthTime, birthplace] = texts;
    // A parent moniker may be an empty text (the scanning rule reads it as
    // an unknown parent as well); the entry still has the ten texts, so the
    // layout holds and the texts after the parents are read, not scanned.
    const auto isParentMoniker = [](const TextField& field) {
        return field.Length == MonikerLength || field.Length == 0;
    };
    if (moniker.Length != MonikerLength || !isParentMoniker(father) || !isParentMoniker(mother))
        return std::nullopt;
    NornDetails details;
    details.BirthTime = std::string(reader.textOf(birthTime));
    details.Birthplace = std::string(reader.textOf(birthplace));
    for (auto& owner : details.OwnerTexts) {
        const auto field = reader.readText();
        if (!field)
            return std::nullopt;
        owner = std::string(reader.textOf(*field));
    }
    return RegisterEntry{recordOf(reader, moniker, name, father, mother), moniker.LengthOffset,
                         father, mother, std::move(details)};
}

// One entry by the scanning rule, or nothing when the data ends first.
std::optional<RegisterEntry> readScannedEntry(RegisterTextReader& reader) {
    if (!reader.seekByte(MonikerLengthByte))
        return std::nullopt;
    // The byte 8 found is the moniker's length byte: the moniker is always
    // exactly 8 bytes, whatever longer form the byte would otherwise start.
    const TextField moniker{reader.position(), reader.position() + 1, MonikerLength};
    if (!reader.skip(1 + MonikerLength))
        return std::nullopt;
    const auto name = reader.readText();
    if (!name)
        return std::nullopt;
    const auto father = reader.readText();
    if (!father)
        return std::nullopt;
    const auto mother = reader.readText();
    if (!mother)
        return std::nullopt;
    return RegisterEntry{recordOf(reader, moniker, *name, *father, *mother),
                         moniker.LengthOffset,
                         *father,
                         *mother,
                         {}};
}

} // namespace

std::vector<NornRecord> ParsedRegister::records() const {
    std::vector<NornRecord> result;
    result.reserve(Entries.size());
    for (const auto& entry : Entries)
        result.push_back(entry.Record);
    return result;
}

std::vector<NornDetails> ParsedRegister::details() const {
    std::vector<NornDetails> result;
    result.reserve(Entries.size());
    for (const auto& entry : Entries)
        result.push_back(entry.Details);
    return result;
}

std::optional<ParsedRegister> ParseGameLayout(std::span<const std::uint8_t> bytes) {
    RegisterTextReader reader(bytes);
    const auto count = reader.readUInt16();
    if (!count)
        return std::nullopt;
    ParsedRegister result;
    result.Layout = RegisterLayout::Game;
    // An entry takes at least 34 bytes (three monikers and ten length bytes),
    // so a count the file cannot hold is refused before reserving.
    if (*count > bytes.size() / 34)
        return std::nullopt;
    result.Entries.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        auto entry = readGameEntry(reader);
        if (!entry)
            return std::nullopt;
        result.Entries.push_back(std::move(*entry));
    }
    if (!reader.atEnd())
        return std::nullopt;
    return result;
}

ParsedRegister ParseScannedLayout(std::span<const std::uint8_t> bytes) {
    ParsedRegister result;
    if (bytes.empty())
        return result;
    result.Layout = RegisterLayout::Scanned;
    RegisterTextReader reader(bytes);
    const auto count = reader.readUInt16();
    if (!count) {
        result.Truncation = RegisterTruncation{0, 0, 0, bytes.size()};
        return result;
    }
    // As many entries as the count says, but no more than the file could
    // hold at the game layout's smallest entry.
    result.Entries.reserve(std::min<std::size_t>(*count, bytes.size() / 34));
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::size_t entryOffset = reader.position();
        auto entry = readScannedEntry(reader);
        if (!entry) {
            result.Truncation =
                RegisterTruncation{static_cast<std::int32_t>(i + 1),
                                   static_cast<std::int32_t>(*count), entryOffset, bytes.size()};
            break;
        }
        result.Entries.push_back(std::move(*entry));
    }
    return result;
}

ParsedRegister ParseRegister(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return {};
    if (auto game = ParseGameLayout(bytes))
        return std::move(*game);
    return ParseScannedLayout(bytes);
}

std::string TruncationText(const RegisterTruncation& truncation) {
    const std::string size = std::to_string(truncation.FileSize);
    if (truncation.EntryNumber == 0)
        return "Die Datei The Register endet vorzeitig bei Byte " + size +
               ", noch vor der Anzahl der Norns.";
    return "Die Datei The Register endet vorzeitig bei Byte " + size + ": Eintrag " +
           std::to_string(truncation.EntryNumber) + " von " +
           std::to_string(truncation.EntryCount) + " (ab Byte " +
           std::to_string(truncation.EntryOffset) + ") ist abgeschnitten. Es werden " +
           std::to_string(truncation.EntryNumber - 1) + " Norns gezeigt.";
}

} // namespace sippora
