#include "core/family/FamilyIndex.h"

#include <algorithm>
#include <utility>

namespace sippora {

FamilyIndex::FamilyIndex(const std::vector<NornRecord>& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& r = table[i];
        const auto position = static_cast<std::int32_t>(i);
        byMotherMoniker_[r.MotherMoniker].push_back(position);
        byFatherMoniker_[r.FatherMoniker].push_back(position);
        firstByName_.try_emplace(r.Name, position + 1);
    }
}

const FamilyIndex::Positions& FamilyIndex::ByMother(const std::string& moniker) const {
    static const Positions none;
    const auto it = byMotherMoniker_.find(moniker);
    return it == byMotherMoniker_.end() ? none : it->second;
}

const FamilyIndex::Positions& FamilyIndex::ByFather(const std::string& moniker) const {
    static const Positions none;
    const auto it = byFatherMoniker_.find(moniker);
    return it == byFatherMoniker_.end() ? none : it->second;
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
    const auto addChildren = [&](const Positions& children, bool asMother) {
        for (const auto position : children) {
            const NornRecord& c = table[static_cast<std::size_t>(position)];
            family.Children.push_back(c.Name);
            lastTurn[asMother ? c.FatherName : c.MotherName] = turn++;
        }
    };
    addChildren(ByMother(r.Moniker), true);
    addChildren(ByFather(r.Moniker), false);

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

    for (const auto position : ByMother(r.MotherMoniker)) {
        const NornRecord& s = table[static_cast<std::size_t>(position)];
        if (s.Name != r.Name) {
            family.Siblings.push_back(s.Name);
        }
    }
    return family;
}

std::optional<std::int32_t> FamilyIndex::FirstWithName(std::string_view name) const {
    const auto it = firstByName_.find(std::string(name));
    if (it == firstByName_.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace sippora
