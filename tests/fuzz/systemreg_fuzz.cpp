// A Wine registry file's text: finding the game's key and reading its values
// (quoted, str(n):, hex(1)/hex(2) continued over lines, escapes).
#include "platform/native/registry/GameRegistryKey.h"
#include "platform/registry/SystemRegKey.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace sippora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* path : {GameKeyPath32BitView, GameKeyPath}) {
        const auto key = SystemRegKey::find(text, QString::fromLatin1(path));
        if (!key)
            continue;
        for (const char* name : {"Main Directory", "Creature Directory", "Palette Directory",
                                 "Sound Directory", "", "@"}) {
            const auto value = key->stringValue(QString::fromLatin1(name));
            // A text value ends at its first NUL, as RegQueryValueEx gives it.
            if (value && value->contains(QChar(u'\0')))
                std::abort();
        }
    }
    return 0;
}
