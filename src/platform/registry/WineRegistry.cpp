#include "platform/registry/WineRegistry.h"

#include "core/text/Windows1252.h"
#include "platform/files/RegularFile.h"
#include "platform/native/registry/GameRegistryKey.h"
#include "platform/registry/SystemRegKey.h"

#include <QFile>

namespace sippora {
namespace {

// Whether the registry file belongs to a 32-bit prefix: its header (before
// the first key) says "#arch=win32", or names no architecture at all, as
// Wine wrote it before it had 64-bit prefixes.
bool isThirtyTwoBitPrefix(std::string_view fileText) {
    const std::string_view header = fileText.substr(0, fileText.find("\n["));
    const auto arch = header.find("\n#arch=");
    return arch == std::string_view::npos || header.substr(arch + 7).starts_with("win32");
}

} // namespace

WineRegistry::WineRegistry(QString prefixDirectory)
    : systemRegPath_(prefixDirectory + QStringLiteral("/system.reg")) {}

std::optional<SystemRegKey> WineRegistry::readGameKey() const {
    QFile file;
    if (!openRegularFileForReading(file, systemRegPath_)) {
        return std::nullopt;
    }
    const QByteArray text = file.readAll();
    const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
    if (auto key = SystemRegKey::find(view, QString::fromLatin1(GameKeyPath32BitView))) {
        return key;
    }
    // In a 64-bit prefix the plain path is the 64-bit view, which the 32-bit
    // game never sees (nor does Windows show it to this program); only a
    // 32-bit prefix keeps the game's key there.
    if (!isThirtyTwoBitPrefix(view)) {
        return std::nullopt;
    }
    return SystemRegKey::find(view, QString::fromLatin1(GameKeyPath));
}

bool WineRegistry::GameKeyExists() {
    return readGameKey().has_value();
}

std::string WineRegistry::ReadGameDirectory(std::string_view valueName) {
    const auto key = readGameKey();
    if (!key) {
        return {};
    }
    const auto name = QString::fromStdString(Windows1252ToUtf8(valueName));
    const auto value = key->stringValue(name);
    if (!value) {
        return {};
    }
    // Through UTF-8 so that a lone surrogate becomes U+FFFD and then '?'.
    return Utf8ToWindows1252(value->toStdString());
}

} // namespace sippora
