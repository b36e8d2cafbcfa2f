/*
 * Serves the parent entry on the table. It finds a record by part of its name, refuses a parent
 * that shares the current norn's name or moniker, and writes the parent's name and moniker texts
 * into every record named like the child.
 */
#include "core/family/ParentChoice.h"

#include "core/text/NameMatching.h"

namespace sippora {

std::optional<std::size_t> FindParentByPart(const NornData& data, std::string_view part) {
    const std::vector<NornRecord>& table = data.NornTable;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The first match in table order is returned; ContainsAsciiFolded does the case folding.
        if (ContainsAsciiFolded(data.text(table[i].Name), part)) {
            return i;
        }
    }
    return std::nullopt;
}

bool WouldBeOwnParent(const NornData& data, const NornRecord& parent, std::string_view currentName,
                      std::string_view currentMoniker) {
    // Compares texts rather than text numbers, so the current norn's strings need not be in the
    // table.
    return data.text(parent.Name) == currentName || data.text(parent.Moniker) == currentMoniker;
}

std::size_t AssignParentToNamesakes(NornData& data, std::string_view childName, ParentKind kind,
                                    const NornRecord& parent) {
    // Copies first: `parent` may be a record of the table itself.
    const TextId name = parent.Name;
    const TextId moniker = parent.Moniker;
    // A child name missing from the texts matches no record, and 0 is returned.
    const TextId child = data.Texts.find(childName);
    const bool isMother = kind == ParentKind::Mother;
    std::size_t assigned = 0;
    if (child == TextTable::NoId)
        return assigned;
    // Every namesake takes the same two text numbers, so the parent's texts are shared, not added
    // anew.
    for (NornRecord& record : data.NornTable) {
        if (record.Name != child) {
            continue;
        }
        (isMother ? record.MotherName : record.FatherName) = name;
        (isMother ? record.MotherMoniker : record.FatherMoniker) = moniker;
        ++assigned;
    }
    return assigned;
}

} // namespace sippora
