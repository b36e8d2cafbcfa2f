#include "core/family/FamilyIndex.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace sippora {

FamilyIndex::FamilyIndex(const std::vector<NornRecord>& table)
    : byMotherMoniker_(Sorted(table, &NornRecord::MotherMoniker)),
      byFatherMoniker_(Sorted(table, &NornRecord::FatherMoniker)),
      byName_(Sorted(table, &NornRecord::Name)) {}

FamilyIndex::Entries FamilyIndex::Sorted(const std::vector<NornRecord>& table,
                                         std::string NornRecord::*field) {
    Entries entries;
    entries.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        entries.push_back({table[i].*field, static_cast<std::int32_t>(i)});
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::pair<FamilyIndex::Entries::const_iterator, FamilyIndex::Entries::const_iterator>
FamilyIndex::Run(const Entries& entries, std::string_view text) {
    const auto byText = [](const Entry& entry, std::string_view t) { return entry.Text < t; };
    const auto first = std::lower_bound(entries.begin(), entries.end(), text, byText);
    auto last = first;
    while (last != entries.end() && last->Text == text) {
        ++last;
    }
    return {first, last};
}

NornFamily FamilyIndex::FamilyOf(const std::vector<NornRecord>& table, std::int32_t index) const {
    const NornRecord& r = table[static_cast<std::size_t>(index - 1)];
    NornFamily family;
    family.Mother = r.MotherName;
    family.Father = r.FatherName;

    // A partner met again moves to the end of the list: keep, per partner
    // text, the turn of its last child and order the texts by it.
    std::unordered_map<std::string, std::size_t> lastTurn;
    std::size_t turn = 0;
    const auto addChildren = [&](const Entries& index, bool asMother) {
        const auto [first, last] = Run(index, r.Moniker);
        for (auto it = first; it != last; ++it) {
            const NornRecord& c = table[static_cast<std::size_t>(it->Position)];
            family.Children.push_back(c.Name);
            lastTurn[asMother ? c.FatherName : c.MotherName] = turn++;
        }
    };
    addChildren(byMotherMoniker_, true);
    addChildren(byFatherMoniker_, false);

    std::vector<std::pair<std::size_t, const std::string*>> partners;
    partners.reserve(lastTurn.size());
    for (const auto& [text, last] : lastTurn) {
        partners.emplace_back(last, &text);
    }
    std::sort(partners.begin(), partners.end());
    family.Partners.reserve(partners.size());
    for (const auto& partner : partners) {
        family.Partners.push_back(*partner.second);
    }

    const auto [first, last] = Run(byMotherMoniker_, r.MotherMoniker);
    for (auto it = first; it != last; ++it) {
        const NornRecord& s = table[static_cast<std::size_t>(it->Position)];
        if (s.Name != r.Name) {
            family.Siblings.push_back(s.Name);
        }
    }
    return family;
}

std::optional<std::int32_t> FamilyIndex::FirstWithName(std::string_view name) const {
    const auto first = std::lower_bound(
        byName_.begin(), byName_.end(), name,
        [](const Entry& entry, std::string_view text) { return entry.Text < text; });
    if (first == byName_.end() || first->Text != name) {
        return std::nullopt;
    }
    return first->Position + 1;
}

} // namespace sippora
