#pragma once

#include "core/statistics/NornStatistics.h"
#include "ui/statistics/StatisticChart.h"

#include <cstdint>
#include <optional>

namespace sippora {

// The number of statistics the selector offers; their index is the
// selector's entry (0 norns per generation, 1 marital status, 2 status,
// 3 partner female/male, 4 mothers, 5 fathers, 6 childless per generation,
// 7 mean inbreeding per generation).
inline constexpr int StatisticsKinds = 8;
inline constexpr int InbreedingStatistic = 7;

// The chart of statistic `index` of `statistics` in the language given: one
// bar per generation (labels "1.gen", "2.gen" ... up to MaxGeneration, 0
// where the counts end early) or per category, its legend and its colour.
//
// An index outside 0..7 (no entry selected) gives nothing, and the chart
// keeps what it shows. NornCount is the table's size, whose share without a
// partner is statistic 2's first bar. Statistic 7 shows
// MeanInbreedingInGeneration in percent (12.5 for a mean F of 0.125).
std::optional<StatisticChart> DrawStatistic(int index, const NornStatistics& statistics,
                                            std::int32_t NornCount, std::int32_t MaxGeneration,
                                            bool isGerman);

} // namespace sippora
