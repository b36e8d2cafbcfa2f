#include "core/family/FamilyIndex.h"

#include "core/text/KeyedTextHash.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace sippora {

namespace {

// Keyed per run, so that a register cannot choose texts that share a chain.
std::uint64_t HashOf(std::string_view text) {
    return KeyedTextHash(text);
}

} // namespace

FamilyIndex::FamilyIndex(const std::vector<NornRecord>& table)
    : byMotherMoniker_(chain(table, &NornRecord::MotherMoniker)),
      byFatherMoniker_(chain(table, &NornRecord::FatherMoniker)),
      byName_(chain(table, &NornRecord::Name)) {}

FamilyIndex::Chains FamilyIndex::chain(const std::vector<NornRecord>& table, Field field) {
    // At least twice as many buckets as records, so chains stay short.
    std::size_t buckets = 16;
    while (buckets < 2 * table.size()) {
        buckets *= 2;
    }
    Chains chains;
    chains.Mask = buckets - 1;
    chains.Head.assign(buckets, -1);
    chains.Next.assign(table.size(), -1);
    // From the last record to the first, so that every chain runs in table
    // order.
    for (std::size_t i = table.size(); i-- > 0;) {
        const std::size_t bucket = HashOf(table[i].*field) & chains.Mask;
        chains.Next[i] = chains.Head[bucket];
        chains.Head[bucket] = static_cast<std::int32_t>(i);
    }
    return chains;
}

template <typename Visit>
void FamilyIndex::forEach(const std::vector<NornRecord>& table, const Chains& chains, Field field,
                          std::string_view text, Visit&& visit) {
    if (chains.Head.empty()) {
        return;
    }
    for (std::int32_t i = chains.Head[HashOf(text) & chains.Mask]; i >= 0;
         i = chains.Next[static_cast<std::size_t>(i)]) {
        if (table[static_cast<std::size_t>(i)].*field == text && !visit(i)) {
            return;
        }
    }
}

NornFamily FamilyIndex::familyOf(const std::vector<NornRecord>& table, std::int32_t index) const {
    const NornRecord& r = table[static_cast<std::size_t>(index - 1)];
    NornFamily family;
    family.Mother = r.MotherName;
    family.Father = r.FatherName;

    // A partner met again moves to the end of the list: keep, per partner
    // text, the turn of its last child and order the texts by it.
    std::unordered_map<std::string, std::size_t> lastTurn;
    std::size_t turn = 0;
    const auto addChildren = [&](const Chains& index, Field parent, bool asMother) {
        forEach(table, index, parent, r.Moniker, [&](std::int32_t position) {
            const NornRecord& c = table[static_cast<std::size_t>(position)];
            family.Children.push_back(c.Name);
            lastTurn[asMother ? c.FatherName : c.MotherName] = turn++;
            return true;
        });
    };
    addChildren(byMotherMoniker_, &NornRecord::MotherMoniker, true);
    addChildren(byFatherMoniker_, &NornRecord::FatherMoniker, false);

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

    forEach(table, byMotherMoniker_, &NornRecord::MotherMoniker, r.MotherMoniker,
            [&](std::int32_t position) {
                const NornRecord& s = table[static_cast<std::size_t>(position)];
                if (s.Name != r.Name) {
                    family.Siblings.push_back(s.Name);
                }
                return true;
            });
    return family;
}

std::optional<std::int32_t> FamilyIndex::firstWithName(const std::vector<NornRecord>& table,
                                                       std::string_view name) const {
    std::optional<std::int32_t> first;
    forEach(table, byName_, &NornRecord::Name, name, [&](std::int32_t position) {
        first = position + 1;
        return false;
    });
    return first;
}

} // namespace sippora
