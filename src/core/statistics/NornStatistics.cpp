#include "core/statistics/NornStatistics.h"

#include <algorithm>
#include <string_view>

namespace sippora {
namespace {

// What the children of one parent moniker say about their other parent: the
// first other-parent moniker met, and whether a different one followed;
// indexed by the parent moniker's text number.
constexpr TextId NoneMet = TextTable::NoId;
constexpr TextId SeveralMet = TextTable::NoId - 1;

using OtherParentsByMoniker = std::vector<TextId>;

void NoteChild(OtherParentsByMoniker& byParent, TextId parent, TextId other) {
    TextId& met = byParent[parent];
    if (met == NoneMet)
        met = other;
    else if (met != other)
        met = SeveralMet;
}

bool HasSeveralPartners(const OtherParentsByMoniker& byParent, TextId moniker) {
    return byParent[moniker] == SeveralMet;
}

// Sum of F per generation over the norns counted there.
std::vector<double> MeanInbreedingByGeneration(const std::vector<NornRecord>& NornTable,
                                               const std::vector<double>& inbreeding,
                                               const std::vector<std::int32_t>& GenerationTotal) {
    std::vector<double> mean(GenerationTotal.size(), 0.0);
    const std::size_t count = std::min(NornTable.size(), inbreeding.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto g = static_cast<std::size_t>(NornTable[i].Generation) - 1;
        if (NornTable[i].Generation >= 1 && g < mean.size()) {
            mean[g] += inbreeding[i];
        }
    }
    for (std::size_t g = 0; g < mean.size(); ++g) {
        if (GenerationTotal[g] > 0) {
            mean[g] /= GenerationTotal[g];
        }
    }
    return mean;
}

} // namespace

NornStatistics ComputeStatistics(const NornData& data, std::int32_t MaxGeneration,
                                 const std::vector<double>& inbreeding) {
    const std::vector<NornRecord>& NornTable = data.NornTable;
    NornStatistics statistics;
    const std::size_t generations = MaxGeneration > 0 ? static_cast<std::size_t>(MaxGeneration) : 0;
    statistics.GenerationTotal.assign(generations, 0);
    statistics.MothersInGeneration.assign(generations, 0);
    statistics.FathersInGeneration.assign(generations, 0);
    statistics.SinglesInGeneration.assign(generations, 0);

    // A parent has more partners when two of its children name different
    // other parents, i.e. when its children's other-parent monikers are not
    // all one value. One pass gathers that for every mother and father
    // moniker, by the monikers' text numbers.
    OtherParentsByMoniker fathersByMother(data.Texts.size(), NoneMet);
    OtherParentsByMoniker mothersByFather(data.Texts.size(), NoneMet);
    for (const NornRecord& child : NornTable) {
        NoteChild(fathersByMother, child.MotherMoniker, child.FatherMoniker);
        NoteChild(mothersByFather, child.FatherMoniker, child.MotherMoniker);
    }

    for (const NornRecord& norn : NornTable) {
        const bool single = !norn.IsMother && !norn.IsFather;
        statistics.MotherTotal += norn.IsMother ? 1 : 0;
        statistics.FatherTotal += norn.IsFather ? 1 : 0;
        statistics.SingleTotal += single ? 1 : 0;

        if (norn.Generation >= 1 && norn.Generation <= MaxGeneration) {
            const auto g = static_cast<std::size_t>(norn.Generation - 1);
            ++statistics.GenerationTotal[g];
            statistics.MothersInGeneration[g] += norn.IsMother ? 1 : 0;
            statistics.FathersInGeneration[g] += norn.IsFather ? 1 : 0;
            statistics.SinglesInGeneration[g] += single ? 1 : 0;
        }

        // The mother test comes first: a record with both marks is a mother.
        if (norn.IsMother) {
            if (HasSeveralPartners(fathersByMother, norn.Moniker)) {
                ++statistics.MothersMorePartners;
            } else {
                ++statistics.MothersOnePartner;
            }
        } else if (norn.IsFather) {
            if (HasSeveralPartners(mothersByFather, norn.Moniker)) {
                ++statistics.FathersMorePartners;
            } else {
                ++statistics.FathersOnePartner;
            }
        }
    }
    if (!inbreeding.empty()) {
        statistics.MeanInbreedingInGeneration =
            MeanInbreedingByGeneration(NornTable, inbreeding, statistics.GenerationTotal);
    }
    statistics.PartneredTotal = statistics.MothersOnePartner + statistics.MothersMorePartners +
                                statistics.FathersOnePartner + statistics.FathersMorePartners;
    return statistics;
}

} // namespace sippora
