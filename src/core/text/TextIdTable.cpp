/*
 * Regrowth of the open-addressed slot array: every occupied slot moves into a doubled array at its
 * rehashed position.
 */
#include "core/text/TextIdTable.h"

namespace sippora {

void TextIdTable::grow() {
    std::vector<Slot> old(2 * slots_.size());
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.Id == NoId)
            continue;
        // hashOf rebuilds a short text's hash from the bytes its slot keeps.
        std::size_t at = hashOf(slot) & mask;
        while (slots_[at].Id != NoId)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

} // namespace sippora
