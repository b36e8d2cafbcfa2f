#include "core/family/FindNornAgain.h"

namespace sippora {

std::optional<std::int32_t> FindNornAgain(const std::vector<NornRecord>& table,
                                          std::string_view moniker, std::string_view name) {
    std::optional<std::int32_t> sameMoniker;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].Moniker != moniker) {
            continue;
        }
        const auto index = static_cast<std::int32_t>(i + 1);
        if (table[i].Name == name) {
            return index;
        }
        if (!sameMoniker) {
            sameMoniker = index;
        }
    }
    return sameMoniker;
}

} // namespace sippora
