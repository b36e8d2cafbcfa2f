#pragma once

#include "core/statistics/NornStatistics.h"

#include <cstdint>

namespace sippora {

class StatisticsChart;

// The number of statistics the selector offers; their index is the
// selector's entry (0 norns per generation, 1 marital status, 2 status,
// 3 partner female/male, 4 mothers, 5 fathers, 6 childless per generation,
// 7 mean inbreeding per generation).
inline constexpr int StatisticsKinds = 8;
inline constexpr int InbreedingStatistic = 7;

// Draws statistic `index` of `statistics` on the chart, in the language
// given: one series, one point per generation (labels "1.gen", "2.gen" ...)
// or per category, its legend and its colour. The calls go out in the
// chart's fixed protocol: begin data; per point of a generation statistic
// series 0, value, label; for a category statistic series 0 once, all
// values, then all labels; legend; end data; colour; visible.
//
// An index outside 0..7 (no entry selected) draws nothing and leaves the
// chart as it is. NornCount is the table's size, whose share without a
// partner is statistic 2's first point. Statistic 7 draws
// MeanInbreedingInGeneration in percent (12.5 for a mean F of 0.125).
void DrawStatistic(StatisticsChart& chart, int index, const NornStatistics& statistics,
                   std::int32_t NornCount, std::int32_t MaxGeneration, bool isGerman);

} // namespace sippora
