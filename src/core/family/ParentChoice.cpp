#include "core/family/ParentChoice.h"

#include "core/text/NameMatching.h"

namespace sippora {

std::optional<std::size_t> FindParentByPart(const std::vector<NornRecord>& table,
                                            std::string_view part) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (ContainsAsciiFolded(table[i].Name, part)) {
            return i;
        }
    }
    return std::nullopt;
}

bool WouldBeOwnParent(const NornRecord& parent, std::string_view currentName,
                      std::string_view currentMoniker) {
    return parent.Name == currentName || parent.Moniker == currentMoniker;
}

std::size_t AssignParentToNamesakes(std::vector<NornRecord>& table, std::string_view childName,
                                    ParentKind kind, const NornRecord& parent) {
    // Copies first: `parent` may be a record of `table` itself.
    const std::string name = parent.Name;
    const std::string moniker = parent.Moniker;
    const bool isMother = kind == ParentKind::Mother;
    std::size_t assigned = 0;
    for (NornRecord& record : table) {
        if (record.Name != childName) {
            continue;
        }
        (isMother ? record.MotherName : record.FatherName) = name;
        (isMother ? record.MotherMoniker : record.FatherMoniker) = moniker;
        ++assigned;
    }
    return assigned;
}

} // namespace sippora
