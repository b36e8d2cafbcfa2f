/*
 * Scans the table once for records carrying the moniker. It returns the first whose name also
 * matches, otherwise the first with the moniker alone.
 */
#include "core/family/FindNornAgain.h"

namespace sippora {

std::optional<std::int32_t> FindNornAgain(const NornData& data, std::string_view moniker,
                                          std::string_view name) {
    const TextId monikerId = data.Texts.find(moniker);
    // A moniker missing from the texts can be carried by no record, so the scan is skipped.
    if (monikerId == TextTable::NoId)
        return std::nullopt;
    const TextId nameId = data.Texts.find(name);
    const std::vector<NornRecord>& table = data.NornTable;
    std::optional<std::int32_t> sameMoniker;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].Moniker != monikerId) {
            continue;
        }
        const auto index = static_cast<std::int32_t>(i + 1);
        if (table[i].Name == nameId) {
            // An exact moniker-and-name match wins at once, even over an earlier record that had
            // only the moniker.
            return index;
        }
        if (!sameMoniker) {
            sameMoniker = index;
        }
    }
    return sameMoniker;
}

} // namespace sippora
