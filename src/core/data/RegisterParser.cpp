#include "core/data/RegisterParser.h"

#include "core/data/AlbumMarks.h"

#include <algorithm>

namespace sippora {

namespace {

EntryTexts RecordOf(const RegisterTextReader& reader, const TextField& moniker,
                    const TextField& name, const TextField& father, const TextField& mother) {
    return {reader.textOf(name).substr(0, NameLength),
            reader.textOf(moniker).substr(0, MonikerLength),
            reader.textOf(father).substr(0, MonikerLength),
            reader.textOf(mother).substr(0, MonikerLength)};
}

// One entry of the game's layout, or nothing when the bytes from the reader's
// position are not one.
std::optional<RegisterEntry> ReadGameEntry(RegisterTextReader& reader) {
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
    EntryDetails details;
    details.BirthTime = reader.textOf(birthTime);
    details.Birthplace = reader.textOf(birthplace);
    for (auto& owner : details.OwnerTexts) {
        const auto field = reader.readText();
        if (!field)
            return std::nullopt;
        owner = reader.textOf(*field);
    }
    return RegisterEntry{RecordOf(reader, moniker, name, father, mother), moniker.LengthOffset,
                         father, mother, details};
}

// One entry by the scanning rule, or nothing when the data ends first.
std::optional<RegisterEntry> ReadScannedEntry(RegisterTextReader& reader) {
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
    return RegisterEntry{RecordOf(reader, moniker, *name, *father, *mother),
                         moniker.LengthOffset,
                         *father,
                         *mother,
                         {}};
}

// Where the readings put each entry read: the entries themselves, or the
// table they give.
class EntrySink {
public:
    virtual ~EntrySink() = default;
    virtual void reserve(std::size_t count) = 0;
    virtual void add(const RegisterEntry& entry) = 0;
    virtual void clear() = 0;
};

class EntryList final : public EntrySink {
public:
    explicit EntryList(std::vector<RegisterEntry>& entries) : entries_(entries) {}
    void reserve(std::size_t count) override { entries_.reserve(count); }
    void add(const RegisterEntry& entry) override { entries_.push_back(entry); }
    void clear() override { entries_.clear(); }

private:
    std::vector<RegisterEntry>& entries_;
};

// Texts are added to the table's as they come, so a text that many entries
// share (a parent's moniker, a birthplace, an empty owner text) is kept once;
// the birth times, which hardly ever repeat, go to a list of their own. A
// Name goes in as the album's marks leave it, when they are given here.
class TableOfEntries final : public EntrySink {
public:
    TableOfEntries(NornData& data, AlbumMarksInTableOrder* marks) : data_(data), marks_(marks) {}
    void reserve(std::size_t count) override {
        data_.NornTable.reserve(count);
        data_.Details.reserve(count);
        // Most entries bring a name and a moniker of their own.
        data_.Texts = TextTable(2 * count);
        data_.BirthTimes.reserve(count + 1);
    }
    void add(const RegisterEntry& entry) override {
        TextTable& texts = data_.Texts;
        NornRecord record;
        NornDetails details;
        details.InAlbum = marks_ != nullptr && marks_->mark(entry.Record.Name, marked_);
        // Hashed together, so that their slots are fetched at once: in a
        // large table each is most likely far from the others.
        const TextTable::HashedText moniker = texts.hashed(entry.Record.Moniker);
        const TextTable::HashedText name =
            texts.hashed(details.InAlbum ? std::string_view(marked_) : entry.Record.Name);
        const TextTable::HashedText father = texts.hashed(entry.Record.FatherMoniker);
        const TextTable::HashedText mother = texts.hashed(entry.Record.MotherMoniker);
        record.Moniker = texts.add(moniker);
        record.Name = texts.add(name);
        record.FatherMoniker = texts.add(father);
        record.MotherMoniker = texts.add(mother);
        data_.NornTable.push_back(record);
        details.BirthTime = data_.BirthTimes.add(entry.Details.BirthTime);
        details.Birthplace = texts.add(entry.Details.Birthplace);
        for (std::size_t i = 0; i < details.OwnerTexts.size(); ++i)
            details.OwnerTexts[i] = texts.add(entry.Details.OwnerTexts[i]);
        data_.Details.push_back(details);
    }
    void clear() override {
        data_.NornTable.clear();
        data_.Details.clear();
        data_.Texts = TextTable();
        data_.BirthTimes = TextList();
        if (marks_ != nullptr)
            marks_->restart();
    }

private:
    NornData& data_;
    AlbumMarksInTableOrder* marks_;
    std::string marked_;
};

// The game's layout; false (the sink cleared) unless the whole file fits it.
bool ReadGameLayout(std::span<const std::uint8_t> bytes, EntrySink& sink) {
    RegisterTextReader reader(bytes);
    const auto count = reader.readUInt16();
    // An entry takes at least 34 bytes (three monikers and ten length bytes),
    // so a count the file cannot hold is refused before reserving.
    if (!count || *count > bytes.size() / 34)
        return false;
    sink.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        auto entry = ReadGameEntry(reader);
        if (!entry) {
            sink.clear();
            return false;
        }
        sink.add(*entry);
    }
    if (!reader.atEnd()) {
        sink.clear();
        return false;
    }
    return true;
}

RegisterShape ReadScannedLayout(std::span<const std::uint8_t> bytes, EntrySink& sink) {
    RegisterShape shape;
    if (bytes.empty())
        return shape;
    shape.Layout = RegisterLayout::Scanned;
    RegisterTextReader reader(bytes);
    const auto count = reader.readUInt16();
    if (!count) {
        shape.Truncation = RegisterTruncation{0, 0, 0, bytes.size()};
        return shape;
    }
    // As many entries as the count says, but no more than the file could
    // hold at the game layout's smallest entry.
    sink.reserve(std::min<std::size_t>(*count, bytes.size() / 34));
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::size_t entryOffset = reader.position();
        auto entry = ReadScannedEntry(reader);
        if (!entry) {
            shape.Truncation =
                RegisterTruncation{static_cast<std::int32_t>(i + 1),
                                   static_cast<std::int32_t>(*count), entryOffset, bytes.size()};
            break;
        }
        sink.add(*entry);
    }
    return shape;
}

RegisterShape ReadEitherLayout(std::span<const std::uint8_t> bytes, EntrySink& sink) {
    if (bytes.empty())
        return {};
    if (ReadGameLayout(bytes, sink))
        return {RegisterLayout::Game, std::nullopt};
    return ReadScannedLayout(bytes, sink);
}

// The entries a reading gives, with its layout and end.
ParsedRegister EntriesRead(std::span<const std::uint8_t> bytes,
                           RegisterShape (*read)(std::span<const std::uint8_t>, EntrySink&)) {
    ParsedRegister result;
    EntryList sink(result.Entries);
    const RegisterShape shape = read(bytes, sink);
    result.Layout = shape.Layout;
    result.Truncation = shape.Truncation;
    return result;
}

} // namespace

std::optional<ParsedRegister> ParseGameLayout(std::span<const std::uint8_t> bytes) {
    ParsedRegister result;
    EntryList sink(result.Entries);
    if (!ReadGameLayout(bytes, sink))
        return std::nullopt;
    result.Layout = RegisterLayout::Game;
    return result;
}

ParsedRegister ParseScannedLayout(std::span<const std::uint8_t> bytes) {
    return EntriesRead(bytes, ReadScannedLayout);
}

ParsedRegister ParseRegister(std::span<const std::uint8_t> bytes) {
    return EntriesRead(bytes, ReadEitherLayout);
}

RegisterShape ParseRegisterInto(std::span<const std::uint8_t> bytes, NornData& data,
                                AlbumMarksInTableOrder* marks) {
    TableOfEntries sink(data, marks);
    sink.clear();
    return ReadEitherLayout(bytes, sink);
}

NornData ParseRegisterTable(std::span<const std::uint8_t> bytes) {
    NornData data;
    ParseRegisterInto(bytes, data);
    return data;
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
