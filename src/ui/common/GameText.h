#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace sippora {

// Game texts are Windows-1252 bytes; widgets show Unicode. These are the
// only crossings between them in the windows.
QString FromGameText(std::string_view windows1252);
// Characters outside Windows-1252 become '?'.
std::string ToGameText(const QString& text);
// Whether every character of `text` is one of Windows-1252, so that the
// game's texts can hold it (typed text that does not fit matches no name).
bool FitsGameText(const QString& text);

} // namespace sippora
