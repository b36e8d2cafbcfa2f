/*
 * Builds three orders of the norn table with a counting sort: by mother moniker, by father moniker
 * and by name text number. It answers queries by binary-searching one text's run in an order and
 * walking it. familyOf takes children from both parent orders, derives partners from those
 * children and takes siblings from the mother order. firstWithName takes the head of a name's run.
 */
#include "core/family/FamilyIndex.h"

#include <algorithm>
#include <utility>

namespace sippora {

FamilyIndex::FamilyIndex(const NornData& data)
    : byMotherMoniker_(order(data, &NornRecord::MotherMoniker)),
      byFatherMoniker_(order(data, &NornRecord::FatherMoniker)),
      byName_(order(data, &NornRecord::Name)) {}

std::vector<std::uint32_t> FamilyIndex::order(const NornData& data, Field field) {
    const std::vector<NornRecord>& table = data.NornTable;
    // Where each number's run begins, then the records placed in table order.
    std::vector<std::uint32_t> start(data.Texts.size() + 1, 0);
    for (const NornRecord& record : table)
        ++start[record.*field + 1];
    for (std::size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    std::vector<std::uint32_t> order(table.size());
    // Records are placed in table order and each run's cursor advances, so table order holds
    // within a run; forEach and firstWithName rely on this. For example, fields 2,0,2 yield the
    // order [1,0,2].
    for (std::size_t i = 0; i < table.size(); ++i)
        order[start[table[i].*field]++] = static_cast<std::uint32_t>(i);
    return order;
}

template <typename Visit>
void FamilyIndex::forEach(const std::vector<NornRecord>& table,
                          const std::vector<std::uint32_t>& order, Field field, TextId text,
                          Visit&& visit) {
    // partition_point is valid because the order is sorted by the field's text number, so all
    // smaller numbers come first.
    const auto first = std::partition_point(
        order.begin(), order.end(), [&](std::uint32_t i) { return table[i].*field < text; });
    for (auto at = first; at != order.end() && table[*at].*field == text; ++at) {
        // A visit returning false ends the walk early, as firstWithName does after the first hit.
        if (!visit(*at))
            return;
    }
}

NornFamily FamilyIndex::familyOf(const NornData& data, std::int32_t index) const {
    const std::vector<NornRecord>& table = data.NornTable;
    // The index is 1-based and is not range-checked here.
    const NornRecord& r = table[static_cast<std::size_t>(index - 1)];
    NornFamily family;
    family.Mother = data.text(r.MotherName);
    family.Father = data.text(r.FatherName);

    // A partner met again moves to the end of the list: keep, per partner
    // text, the turn of its last child and order the texts by it.
    std::vector<std::pair<TextId, std::size_t>> lastTurn;
    std::size_t turn = 0;
    const auto addChildren = [&](const std::vector<std::uint32_t>& order, Field parent,
                                 bool asMother) {
        // Children are the records whose mother (or father) moniker equals this record's Moniker.
        forEach(table, order, parent, r.Moniker, [&](std::uint32_t position) {
            const NornRecord& c = table[position];
            family.Children.emplace_back(data.text(c.Name));
            // The partner is the child's other parent's name text; turn keeps counting across both
            // passes, so father-side children come later.
            lastTurn.emplace_back(asMother ? c.FatherName : c.MotherName, turn++);
            return true;
        });
    };
    addChildren(byMotherMoniker_, &NornRecord::MotherMoniker, true);
    addChildren(byFatherMoniker_, &NornRecord::FatherMoniker, false);

    // The last turn of each partner text, then the texts in that order.
    std::stable_sort(lastTurn.begin(), lastTurn.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<std::size_t, TextId>> partners;
    // After the stable sort, equal texts stay in turn order, so the last of each run holds that
    // text's latest turn. For example, A,B,A at turns 0,1,2 give (2,A) and (1,B), which sort to B
    // then A.
    for (std::size_t i = 0; i < lastTurn.size(); ++i) {
        if (i + 1 == lastTurn.size() || lastTurn[i + 1].first != lastTurn[i].first)
            partners.emplace_back(lastTurn[i].second, lastTurn[i].first);
    }
    // Turns are distinct, so sorting the pairs orders the partners by turn alone.
    std::sort(partners.begin(), partners.end());
    family.Partners.reserve(partners.size());
    for (const auto& partner : partners)
        family.Partners.emplace_back(data.text(partner.second));

    // This record is in its own mother run; the Name test drops it, together with every namesake
    // in that run.
    forEach(table, byMotherMoniker_, &NornRecord::MotherMoniker, r.MotherMoniker,
            [&](std::uint32_t position) {
                const NornRecord& s = table[position];
                if (s.Name != r.Name)
                    family.Siblings.emplace_back(data.text(s.Name));
                return true;
            });
    return family;
}

std::optional<std::int32_t> FamilyIndex::firstWithName(const NornData& data,
                                                       std::string_view name) const {
    // A name missing from the texts can be carried by no record.
    const TextId id = data.Texts.find(name);
    std::optional<std::int32_t> first;
    if (id == TextTable::NoId)
        return first;
    forEach(data.NornTable, byName_, &NornRecord::Name, id, [&](std::uint32_t position) {
        // The head of the run is the earliest record in table order; it is converted to 1-based,
        // and returning false stops the walk.
        first = static_cast<std::int32_t>(position) + 1;
        return false;
    });
    return first;
}

} // namespace sippora
