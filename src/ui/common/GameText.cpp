/*
 * Converts between the game's Windows-1252 bytes and Unicode through UTF-8; a text fits when its
 * round trip returns it unchanged.
 */
#include "ui/common/GameText.h"

#include "core/text/Windows1252.h"

namespace sippora {

QString FromGameText(std::string_view windows1252) {
    return QString::fromStdString(Windows1252ToUtf8(windows1252));
}

std::string ToGameText(const QString& text) {
    return Utf8ToWindows1252(text.toStdString());
}

bool FitsGameText(const QString& text) {
    return FromGameText(ToGameText(text)) == text;
}

} // namespace sippora
