/*
 * Ranks the mates offered to one norn. It gets the norn's kinship with every norn from one walk,
 * drops the norn itself, the dead and those of its own known sex, and stable-sorts the rest by the
 * child's inbreeding.
 */
#include "core/kinship/MateSuggestion.h"

#include "core/data/AlbumMarks.h"
#include "core/kinship/NornSex.h"

#include <algorithm>
#include <cmath>

namespace sippora {

bool IsLiving(const NornData& data, const NornRecord& norn) {
    return !data.text(norn.Name).ends_with(AlbumMark);
}

std::vector<MateCandidate> SuggestMates(const Kinship& kinship, const NornData& data,
                                        std::uint32_t norn) {
    const std::vector<NornRecord>& NornTable = data.NornTable;
    // One walk fills f(norn, x) for every x, so the loop reads it by position and does not start a
    // walk per candidate.
    const std::vector<double> kinshipWith = kinship.kinshipWithEveryNorn(norn);
    const NornSex own = KnownSex(NornTable[norn]);
    std::vector<MateCandidate> candidates;
    for (std::uint32_t other = 0; other < NornTable.size(); ++other) {
        const NornRecord& record = NornTable[other];
        if (other == norn || !IsLiving(data, record) ||
            (own != NornSex::Unknown && KnownSex(record) == own))
            continue;
        candidates.push_back({other, kinshipWith[other]});
    }
    // Kinships that differ only by rounding in the last bits count as equal
    // and keep table order.
    const auto key = [](const MateCandidate& c) { return std::llround(c.ChildInbreeding * 1e12); };
    // For example, a kinship of 0.125 keys as 125000000000, and any value within half of 1e-12 of
    // it keys the same, so stable_sort keeps such ties in table order.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [&](const MateCandidate& a, const MateCandidate& b) { return key(a) < key(b); });
    return candidates;
}

} // namespace sippora
