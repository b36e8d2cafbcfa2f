#include "platform/registry/WineRegistry.h"

#include "core/text/Windows1252.h"
#include "platform/files/RegularFile.h"
#include "platform/native/registry/GameRegistryKey.h"
#include "platform/registry/SystemRegKey.h"

#include <QFile>

namespace sippora {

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
