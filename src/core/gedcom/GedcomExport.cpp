#include "core/gedcom/GedcomExport.h"

#include "core/data/AlbumMarks.h"
#include "core/family/ParentRecords.h"
#include "core/gedcom/GameBirthTime.h"
#include "core/gedcom/GedcomLines.h"

#include <charconv>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sippora {

namespace {

// Marks a missing parent and, in FamilyOfChild, a record that is nobody's child.
constexpr std::int32_t NoPerson = -1;

// Bits OR-ed per person; someone heading one family as father and another as mother ends with 3.
enum Role : std::uint8_t { Mother = 1, Father = 2 };

// GEDCOM reads "/" in a name as the bounds of a surname; norns have none.
std::string PersonalName(std::string_view windows1252) {
    std::string name = GedcomText(windows1252);
    std::string result;
    result.reserve(name.size());
    // A "/" is replaced by the division slash so a name such as A/B is not read as surname B.
    for (const char c : name) {
        if (c == '/')
            result += "\u2215"; // DIVISION SLASH
        else
            result += c;
    }
    return result;
}

// Records and the people made for unknown parent monikers, numbered
// together: record i is person i, the k-th unknown moniker person N + k.
// Families as compressed rows: family f's children are
// children[childStart[f] .. childStart[f + 1]), in table order.
struct Families {
    std::vector<std::int32_t> Husband;
    std::vector<std::int32_t> Wife;
    std::vector<std::int32_t> ChildStart;
    std::vector<std::int32_t> Children;
    // familyOfChild[i]: the family record i is a child of, or -1.
    std::vector<std::int32_t> FamilyOfChild;
    // Person p's families as a parent: SpouseIn[SpouseStart[p] .. SpouseStart[p + 1]).
    std::vector<std::int32_t> SpouseStart;
    std::vector<std::int32_t> SpouseIn;
    // Per person, the Role bits of every family they head.
    std::vector<std::uint8_t> Roles;
    std::vector<std::string_view> UnknownMonikers;
};

Families FindFamilies(const NornData& data) {
    const std::vector<NornRecord>& table = data.NornTable;
    const auto count = static_cast<std::int32_t>(table.size());
    const ParentRecords parents = FindParentRecords(table);
    // The person made for each unknown moniker, by its text number.
    std::unordered_map<TextId, std::int32_t> unknown;
    Families families;
    // Maps one parent slot to a person: the linked record if found, nothing for an empty moniker,
    // else the person for that moniker text, made at first sight. With 10 records the first
    // unknown moniker becomes person 10 (written I11), and later records naming it reuse that
    // person.
    const auto personOf = [&](std::int32_t record, TextId moniker) {
        if (record != ParentRecords::None)
            return record;
        if (moniker == TextTable::EmptyId)
            return NoPerson;
        const auto [known, added] = unknown.try_emplace(
            moniker, count + static_cast<std::int32_t>(families.UnknownMonikers.size()));
        if (added)
            families.UnknownMonikers.push_back(data.text(moniker));
        return known->second;
    };

    std::unordered_map<std::uint64_t, std::int32_t> familyOfPair;
    families.FamilyOfChild.assign(table.size(), NoPerson);
    std::vector<std::int32_t> childCount;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        std::int32_t mother = personOf(parents.Mother[index], table[index].MotherMoniker);
        std::int32_t father = personOf(parents.Father[index], table[index].FatherMoniker);
        // A record naming itself as a parent loses that parent. A father equal to the mother is
        // dropped, so no family has one person as both spouses. A record left with neither parent
        // joins no family.
        if (mother == i)
            mother = NoPerson;
        if (father == i || father == mother)
            father = NoPerson;
        if (mother == NoPerson && father == NoPerson)
            continue;
        // Pair key: father + 1 in the high 32 bits and mother + 1 in the low ones, so NoPerson
        // becomes 0. Father 3 alone gives 4 << 32, which differs from mother 3 alone, which gives
        // 4.
        const std::uint64_t pair =
            (static_cast<std::uint64_t>(father + 1) << 32) | static_cast<std::uint32_t>(mother + 1);
        // Families are numbered in the order their first child appears; siblings with the same
        // pair share one.
        const auto [at, isNew] =
            familyOfPair.try_emplace(pair, static_cast<std::int32_t>(families.Husband.size()));
        if (isNew) {
            families.Husband.push_back(father);
            families.Wife.push_back(mother);
            childCount.push_back(0);
        }
        families.FamilyOfChild[index] = at->second;
        ++childCount[static_cast<std::size_t>(at->second)];
    }

    const std::size_t familyCount = families.Husband.size();
    // Prefix sums of child counts: counts {2, 1} give ChildStart {0, 2, 3}, so family 1's children
    // sit at [2, 3).
    families.ChildStart.assign(familyCount + 1, 0);
    for (std::size_t f = 0; f < familyCount; ++f)
        families.ChildStart[f + 1] = families.ChildStart[f] + childCount[f];
    families.Children.resize(static_cast<std::size_t>(families.ChildStart.back()));
    // One fill cursor per family; walking the table again keeps each family's children in table
    // order.
    std::vector<std::int32_t> next(families.ChildStart.begin(), families.ChildStart.end() - 1);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t f = families.FamilyOfChild[static_cast<std::size_t>(i)];
        if (f != NoPerson)
            families.Children[static_cast<std::size_t>(next[static_cast<std::size_t>(f)]++)] = i;
    }

    const std::size_t people = table.size() + families.UnknownMonikers.size();
    families.Roles.assign(people, 0);
    // Counted at parent + 1 and then summed, so SpouseStart[p] becomes the start of p's slice and
    // SpouseStart[p + 1] its end.
    families.SpouseStart.assign(people + 1, 0);
    for (std::size_t f = 0; f < familyCount; ++f) {
        for (const std::int32_t parent : {families.Husband[f], families.Wife[f]})
            if (parent != NoPerson)
                ++families.SpouseStart[static_cast<std::size_t>(parent) + 1];
    }
    for (std::size_t p = 0; p < people; ++p)
        families.SpouseStart[p + 1] += families.SpouseStart[p];
    families.SpouseIn.resize(static_cast<std::size_t>(families.SpouseStart.back()));
    std::vector<std::int32_t> nextSpouse(families.SpouseStart.begin(),
                                         families.SpouseStart.end() - 1);
    // Families are added in number order, so each person's FAMS lines follow family numbers.
    for (std::size_t f = 0; f < familyCount; ++f) {
        const auto add = [&](std::int32_t parent, Role role) {
            if (parent == NoPerson)
                return;
            const auto p = static_cast<std::size_t>(parent);
            families.Roles[p] |= role;
            families.SpouseIn[static_cast<std::size_t>(nextSpouse[p]++)] =
                static_cast<std::int32_t>(f);
        };
        add(families.Husband[f], Father);
        add(families.Wife[f], Mother);
    }
    return families;
}

std::string Xref(char kind, std::size_t index) {
    // One-based: ('I', 0) gives I1, ('F', 4) gives F5.
    return kind + std::to_string(index + 1);
}

void WriteHeader(GedcomLines& lines, const GedcomExportTexts& texts) {
    lines.line(0, "HEAD");
    lines.line(1, "SOUR", "SIPPORA");
    // The version and export date lines are left out when their texts are empty.
    if (!texts.ProgramVersion.empty())
        lines.line(2, "VERS", texts.ProgramVersion);
    lines.line(2, "NAME", "Sippora");
    if (!texts.ExportDate.empty())
        lines.line(1, "DATE", texts.ExportDate);
    // The header points to submitter U1, which is written below as its own record.
    lines.pointer(1, "SUBM", "U1");
    lines.line(1, "GEDC");
    lines.line(2, "VERS", "5.5.1");
    lines.line(2, "FORM", "LINEAGE-LINKED");
    lines.line(1, "CHAR", "UTF-8");
    lines.record("U1", "SUBM");
    lines.line(1, "NAME", "Sippora");
}

void WriteSex(GedcomLines& lines, unsigned roles) {
    // Sex is written only for exactly one role; 0 or both bits give no SEX line.
    if (roles == Mother)
        lines.line(1, "SEX", "F");
    else if (roles == Father)
        lines.line(1, "SEX", "M");
}

void WriteBirth(GedcomLines& lines, const NornData& data, const NornDetails& details) {
    // The same birth text is tried as a game time first; if that fails, it is kept as a date
    // phrase.
    const auto time = ParseGameBirthTime(data.birthTime(details));
    const std::string phrase = GedcomText(data.birthTime(details));
    const std::string place = GedcomText(data.text(details.Birthplace));
    // No BIRT appears when there is neither a birth text nor a place; a place alone gives BIRT
    // with only PLAC.
    if (phrase.empty() && place.empty())
        return;
    lines.line(1, "BIRT");
    if (time) {
        lines.line(2, "DATE", GedcomDate(time->Day, time->Month, time->Year));
        lines.line(3, "TIME", GedcomTime(time->Hour, time->Minute));
    } else if (!phrase.empty()) {
        // Parentheses are removed before the phrase is wrapped in one pair: "about (noon)" becomes
        // "(about noon)".
        std::string text;
        for (const char c : phrase)
            if (c != '(' && c != ')')
                text += c;
        lines.line(2, "DATE", "(" + text + ")");
    }
    if (!place.empty())
        lines.line(2, "PLAC", place);
}

void WriteOwners(GedcomLines& lines, const NornData& data, const NornDetails& details,
                 const GedcomExportTexts& texts) {
    std::string note;
    for (const auto& owner : details.OwnerTexts) {
        const std::string text = GedcomText(data.text(owner));
        if (text.empty())
            continue;
        // The label prefixes the first non-empty owner, and each later owner starts a new line.
        note += note.empty() ? texts.OwnerLabel + ": " : "\n";
        note += text;
    }
    if (!note.empty())
        lines.text(1, "NOTE", note);
}

void WriteFamilyLinks(GedcomLines& lines, const Families& families, std::size_t person) {
    // FAMC is written only for table records; people made for unknown monikers lie past
    // FamilyOfChild and have no parents here.
    if (person < families.FamilyOfChild.size() && families.FamilyOfChild[person] != NoPerson)
        lines.pointer(1, "FAMC",
                      Xref('F', static_cast<std::size_t>(families.FamilyOfChild[person])));
    for (auto s = families.SpouseStart[person]; s < families.SpouseStart[person + 1]; ++s)
        lines.pointer(
            1, "FAMS",
            Xref('F', static_cast<std::size_t>(families.SpouseIn[static_cast<std::size_t>(s)])));
}

void WriteMoniker(GedcomLines& lines, std::string_view moniker) {
    const std::string text = GedcomText(moniker);
    if (text.empty())
        return;
    // The moniker itself is kept as a user reference typed Moniker.
    lines.line(1, "REFN", text);
    lines.line(2, "TYPE", "Moniker");
}

} // namespace

std::string MonikerName(std::string_view moniker) {
    // Exactly eight hex digits are read as a 32-bit value. Its four bytes, lowest first, become
    // the name when each lies in '!'..'~'; any other text comes back unchanged.
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(moniker.data(), moniker.data() + moniker.size(), value, 16);
    if (moniker.size() == 8 && error == std::errc() && end == moniker.data() + moniker.size()) {
        std::string name;
        for (int byte = 0; byte < 4; ++byte) {
            const auto c = static_cast<char>((value >> (8 * byte)) & 0xFF);
            if (c < '!' || c > '~')
                return std::string(moniker);
            name += c;
        }
        return name;
    }
    return std::string(moniker);
}

GedcomExport WriteGedcom(const NornData& data, const GedcomExportTexts& texts) {
    const auto& table = data.NornTable;
    const Families families = FindFamilies(data);
    // Defaults for records beyond the end of Details.
    const NornDetails none;

    GedcomLines lines;
    lines.reserve(table.size() * 220 + 1024);
    WriteHeader(lines, texts);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const NornRecord& record = table[i];
        const NornDetails& details = i < data.Details.size() ? data.Details[i] : none;
        lines.record(Xref('I', i), "INDI");
        // Album records have their album mark taken off the name.
        const std::string name =
            PersonalName(details.InAlbum ? NameWithoutAlbumMark(data.text(record.Name))
                                         : data.text(record.Name));
        if (!name.empty())
            lines.line(1, "NAME", name);
        // Every record carrying a parent's moniker is a mother or father to
        // the program, also where a later one is linked.
        WriteSex(lines, families.Roles[i] | (record.IsMother ? Mother : 0) |
                            (record.IsFather ? Father : 0));
        WriteBirth(lines, data, details);
        // Being in the album is written as a death with no date.
        if (details.InAlbum)
            lines.line(1, "DEAT", "Y");
        WriteFamilyLinks(lines, families, i);
        WriteMoniker(lines, data.text(record.Moniker));
        WriteOwners(lines, data, details, texts);
    }
    // People made for unknown monikers follow the records as N + k. They are named by MonikerName,
    // have no birth, and carry NoRecordNote when it is set.
    for (std::size_t k = 0; k < families.UnknownMonikers.size(); ++k) {
        const std::size_t person = table.size() + k;
        lines.record(Xref('I', person), "INDI");
        const std::string name = PersonalName(MonikerName(families.UnknownMonikers[k]));
        if (!name.empty())
            lines.line(1, "NAME", name);
        WriteSex(lines, families.Roles[person]);
        WriteFamilyLinks(lines, families, person);
        WriteMoniker(lines, families.UnknownMonikers[k]);
        if (!texts.NoRecordNote.empty())
            lines.text(1, "NOTE", texts.NoRecordNote);
    }
    for (std::size_t f = 0; f < families.Husband.size(); ++f) {
        lines.record(Xref('F', f), "FAM");
        if (families.Husband[f] != NoPerson)
            lines.pointer(1, "HUSB", Xref('I', static_cast<std::size_t>(families.Husband[f])));
        if (families.Wife[f] != NoPerson)
            lines.pointer(1, "WIFE", Xref('I', static_cast<std::size_t>(families.Wife[f])));
        // Children are listed in table order, after the known parents.
        for (auto c = families.ChildStart[f]; c < families.ChildStart[f + 1]; ++c)
            lines.pointer(1, "CHIL",
                          Xref('I', static_cast<std::size_t>(
                                        families.Children[static_cast<std::size_t>(c)])));
    }
    lines.line(0, "TRLR");
    // Returns the text with the number of persons written (records plus unknown monikers) and the
    // number of families.
    return {lines.take(), table.size() + families.UnknownMonikers.size(), families.Husband.size()};
}

} // namespace sippora
