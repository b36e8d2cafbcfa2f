#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace sippora {

// Game texts are Windows-1252 bytes; widgets show Unicode. These two are the
// only crossings between them in the windows.
QString FromGameText(std::string_view windows1252);
// Characters outside Windows-1252 become '?'.
std::string ToGameText(const QString& text);

} // namespace sippora
