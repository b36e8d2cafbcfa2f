#pragma once

#include <cstdint>
#include <string_view>

namespace sippora {

// The page every printout uses. Units are 0.1 mm in both directions, measured
// from the top left corner of the printable area, y growing downward. The
// printer side (the window's SetupPrintPage) maps these units onto the
// device, selects the font and a white text background, after the job starts
// and after every new page.
inline constexpr std::string_view PrintFontName = "Courier New";
inline constexpr std::int32_t PrintFontHeight = 40; // character cell, 4.0 mm
inline constexpr std::int32_t PrintLinePitch = 43;  // top of line n is at n * pitch

// Left edges of the three text columns.
inline constexpr std::int32_t PrintColumn1 = 200;
inline constexpr std::int32_t PrintColumn2 = 750;
inline constexpr std::int32_t PrintColumn3 = 1300;

// The norn list and the families use lines 1..59 of a page; reaching line 60
// starts a new page. The statistics printout does not break pages.
inline constexpr std::int32_t LastPrintLine = 59;

} // namespace sippora
