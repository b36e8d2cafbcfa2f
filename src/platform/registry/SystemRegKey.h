#pragma once

#include <optional>
#include <QString>
#include <QStringView>
#include <string_view>
#include <utility>
#include <vector>

namespace sippora {

// One key of a Wine registry file (system.reg, user.reg) with its string
// values, read from the text format wineserver writes:
//
//   [Software\\Millennium Interactive\\Creatures\\1.0] 1797303620
//   #time=1d6f0e1c2b3a4f5
//   "Main Directory"="C:\\Program Files\\Creatures\\"
//   "Sound Directory"=str(2):"Sounds\\"
//   "Blob"=hex:00,01,02,\    (a long value goes on in the next line)
//     03,04
//
// Key and value names compare case-insensitively, as in Windows.
class SystemRegKey {
public:
    // The key at `keyPath` (backslash-separated, relative to the file's root,
    // such as "Software\\Wine") in the file's text; nothing when the file does
    // not have it. Damaged lines are skipped.
    static std::optional<SystemRegKey> find(std::string_view fileText, QStringView keyPath);

    // The named value when it holds text: REG_SZ or REG_EXPAND_SZ (the latter
    // unexpanded, as RegQueryValueEx returns it), also when Wine had to store
    // it as hex(1)/hex(2) bytes. The text ends at its first NUL. Nothing for
    // a missing value or one of another type. "@" or the empty name is the
    // key's default value.
    std::optional<QString> stringValue(QStringView name) const;

private:
    // Every value of the key in the file's order, with its text when it
    // holds one. A name written twice counts with its last line, as Wine
    // loads it.
    std::vector<std::pair<QString, std::optional<QString>>> values_;
};

} // namespace sippora
