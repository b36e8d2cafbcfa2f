#pragma once

// The statistics counted the slow, literal way: a scan of the table per
// generation, and for every parent a search through all pairs of records for
// two children that name different other parents. ComputeStatistics must give
// exactly these counts.

#include "core/statistics/NornStatistics.h"
#include "support/TextRecords.h"

namespace sippora::reference {

// Whether two records J and K name `moniker` as parent (mother when
// asMother) and differ in the other parent's moniker.
inline bool hasTwoPartners(const std::vector<testing::TextRecord>& table,
                           const std::string& moniker, bool asMother) {
    for (const testing::TextRecord& j : table) {
        for (const testing::TextRecord& k : table) {
            const bool bothChildren =
                asMother ? j.MotherMoniker == moniker && k.MotherMoniker == moniker
                         : j.FatherMoniker == moniker && k.FatherMoniker == moniker;
            const bool differ =
                asMother ? j.FatherMoniker != k.FatherMoniker : j.MotherMoniker != k.MotherMoniker;
            if (bothChildren && differ) {
                return true;
            }
        }
    }
    return false;
}

inline NornStatistics ComputeStatistics(const std::vector<testing::TextRecord>& table,
                                        std::int32_t maxGeneration) {
    NornStatistics s;
    for (std::int32_t g = 1; g <= maxGeneration; ++g) {
        std::int32_t all = 0, mothers = 0, fathers = 0, singles = 0;
        for (const testing::TextRecord& r : table) {
            if (r.Generation == g) {
                ++all;
                mothers += r.IsMother ? 1 : 0;
                fathers += r.IsFather ? 1 : 0;
                singles += !r.IsMother && !r.IsFather ? 1 : 0;
            }
        }
        s.GenerationTotal.push_back(all);
        s.MothersInGeneration.push_back(mothers);
        s.FathersInGeneration.push_back(fathers);
        s.SinglesInGeneration.push_back(singles);
    }
    for (const testing::TextRecord& r : table) {
        if (r.IsMother) {
            ++s.MotherTotal;
        }
        if (r.IsFather) {
            ++s.FatherTotal;
        }
        if (!r.IsMother && !r.IsFather) {
            ++s.SingleTotal;
        }
    }
    for (const testing::TextRecord& x : table) {
        if (x.IsMother) {
            ++(hasTwoPartners(table, x.Moniker, true) ? s.MothersMorePartners
                                                      : s.MothersOnePartner);
        } else if (x.IsFather) {
            ++(hasTwoPartners(table, x.Moniker, false) ? s.FathersMorePartners
                                                       : s.FathersOnePartner);
        }
    }
    s.PartneredTotal =
        s.MothersOnePartner + s.MothersMorePartners + s.FathersOnePartner + s.FathersMorePartners;
    return s;
}

} // namespace sippora::reference
