#include "platform/registry/SystemRegKey.h"

#include <cstdint>
#include <QByteArray>
#include <string>

namespace sippora {
namespace {

// Wine's registry value types that hold text.
constexpr std::uint32_t RegSz = 1;
constexpr std::uint32_t RegExpandSz = 2;
constexpr std::uint32_t RegBinary = 3;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Decodes a quoted name or string from just after its opening quote (or
// bracket) up to the unescaped `terminator`, and leaves `pos` behind it.
// Escapes as wineserver writes them: \\ \" \[ \] and any other escaped
// character stand for themselves; \a \b \e \f \n \r \t \v; \x with up to four
// hex digits is one UTF-16 code unit (two in a row form a surrogate pair);
// \ with up to three octal digits likewise. Unescaped bytes are UTF-8.
std::optional<QString> decodeQuoted(std::string_view text, std::size_t& pos, char terminator) {
    QString out;
    std::string run;
    const auto flush = [&] {
        out += QString::fromUtf8(run.data(), static_cast<qsizetype>(run.size()));
        run.clear();
    };
    const auto appendUnit = [&](unsigned unit) {
        flush();
        out += QChar(static_cast<char16_t>(unit));
    };
    while (pos < text.size()) {
        const char c = text[pos++];
        if (c == terminator) {
            flush();
            return out;
        }
        if (c != '\\') {
            run += c;
            continue;
        }
        if (pos >= text.size()) {
            break;
        }
        const char escaped = text[pos++];
        switch (escaped) {
        case 'a':
            appendUnit(7);
            break;
        case 'b':
            appendUnit(8);
            break;
        case 'e':
            appendUnit(27);
            break;
        case 'f':
            appendUnit(12);
            break;
        case 'n':
            appendUnit(10);
            break;
        case 'r':
            appendUnit(13);
            break;
        case 't':
            appendUnit(9);
            break;
        case 'v':
            appendUnit(11);
            break;
        case 'x': {
            unsigned unit = 0;
            int digits = 0;
            while (digits < 4 && pos < text.size() && hexDigit(text[pos]) >= 0) {
                unit = unit * 16 + static_cast<unsigned>(hexDigit(text[pos++]));
                ++digits;
            }
            if (digits == 0) {
                run += 'x';
            } else {
                appendUnit(unit);
            }
            break;
        }
        default:
            if (escaped >= '0' && escaped <= '7') {
                unsigned unit = static_cast<unsigned>(escaped - '0');
                for (int digits = 1;
                     digits < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7';
                     ++digits) {
                    unit = unit * 8 + static_cast<unsigned>(text[pos++] - '0');
                }
                appendUnit(unit);
            } else {
                run += escaped;
            }
        }
    }
    return std::nullopt; // no closing quote: a damaged line
}

// The text a string value holds: everything before its first NUL.
QString upToNul(QString text) {
    const auto nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) {
        text.truncate(nul);
    }
    return text;
}

bool endsWithBackslash(std::string_view line) {
    return !line.empty() && line.back() == '\\';
}

// A hex(...) value, possibly spread over continuation lines.
struct HexValue {
    QString name;
    std::uint32_t type = RegBinary;
    std::string digits;

    std::optional<QString> text() const {
        if (type != RegSz && type != RegExpandSz) {
            return std::nullopt;
        }
        QByteArray bytes;
        int high = -1;
        for (char c : digits) {
            const int d = hexDigit(c);
            if (d < 0) {
                continue; // commas, blanks, the continuation backslashes
            }
            if (high < 0) {
                high = d;
            } else {
                bytes.append(static_cast<char>(high * 16 + d));
                high = -1;
            }
        }
        // The bytes are UTF-16 little-endian; an odd last byte is dropped.
        QString out;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            out += QChar(static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                               static_cast<std::uint8_t>(bytes[i + 1]) << 8));
        }
        return upToNul(out);
    }
};

// Reads "type:" prefixes: "hex:", "hex(2):", "str(2):"; `pos` is left after
// the colon.
std::optional<std::uint32_t> readTypeInParentheses(std::string_view data, std::size_t& pos) {
    if (pos >= data.size() || data[pos] != '(') {
        return std::nullopt;
    }
    std::uint32_t type = 0;
    ++pos;
    while (pos < data.size() && hexDigit(data[pos]) >= 0) {
        type = type * 16 + static_cast<std::uint32_t>(hexDigit(data[pos++]));
    }
    if (data.substr(pos, 2) != "):") {
        return std::nullopt;
    }
    pos += 2;
    return type;
}

} // namespace

std::optional<SystemRegKey> SystemRegKey::find(std::string_view fileText, QStringView keyPath) {
    std::optional<SystemRegKey> found;
    bool inKey = false;
    bool continued = false;
    std::optional<HexValue> pendingHex;

    const auto finishHex = [&] {
        if (pendingHex) {
            found->values_.emplace_back(pendingHex->name, pendingHex->text());
            pendingHex.reset();
        }
    };

    std::size_t lineStart = 0;
    while (lineStart < fileText.size()) {
        auto lineEnd = fileText.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) {
            lineEnd = fileText.size();
        }
        auto line = fileText.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }

        // A line after a trailing backslash belongs to the value before it,
        // whatever it starts with.
        if (continued) {
            continued = endsWithBackslash(line);
            if (pendingHex) {
                pendingHex->digits += line;
                if (!continued) {
                    finishHex();
                }
            }
            continue;
        }
        continued = endsWithBackslash(line);

        if (!line.empty() && line.front() == '[') {
            if (found) {
                break; // the key's lines have ended; a key is written once
            }
            std::size_t pos = 1;
            const auto name = decodeQuoted(line, pos, ']');
            inKey = name && QStringView(*name).compare(keyPath, Qt::CaseInsensitive) == 0;
            if (inKey) {
                found.emplace();
            }
            continue;
        }
        if (!inKey || line.empty() || (line.front() != '"' && line.front() != '@')) {
            continue; // other keys' values, comments, #time= and the like
        }

        std::size_t pos = 1;
        QString name;
        if (line.front() == '"') {
            const auto quoted = decodeQuoted(line, pos, '"');
            if (!quoted) {
                continue;
            }
            name = *quoted;
        }
        if (pos >= line.size() || line[pos] != '=') {
            continue;
        }
        const auto data = line.substr(pos + 1);
        pos = 0;
        if (data.starts_with('"')) {
            pos = 1;
            const auto text = decodeQuoted(data, pos, '"');
            if (text) {
                found->values_.emplace_back(name, upToNul(*text));
            }
        } else if (data.starts_with("str")) {
            pos = 3;
            const auto type = readTypeInParentheses(data, pos);
            if (!type || pos >= data.size() || data[pos] != '"') {
                continue;
            }
            ++pos;
            const auto text = decodeQuoted(data, pos, '"');
            if (text) {
                const bool isText = *type == RegSz || *type == RegExpandSz;
                found->values_.emplace_back(name,
                                            isText ? std::optional(upToNul(*text)) : std::nullopt);
            }
        } else if (data.starts_with("hex")) {
            pos = 3;
            std::uint32_t type = RegBinary;
            if (data.starts_with("hex:")) {
                pos = 4;
            } else if (const auto inParentheses = readTypeInParentheses(data, pos)) {
                type = *inParentheses;
            } else {
                continue;
            }
            pendingHex = HexValue{name, type, std::string(data.substr(pos))};
            if (!continued) {
                finishHex();
            }
        } else {
            found->values_.emplace_back(name, std::nullopt); // dword: and the like
        }
    }
    if (pendingHex && found) {
        finishHex(); // a file cut off within a continued value
    }
    return found;
}

std::optional<QString> SystemRegKey::stringValue(QStringView name) const {
    const QStringView wanted = name == u"@" ? QStringView() : name;
    for (auto it = values_.rbegin(); it != values_.rend(); ++it) {
        if (QStringView(it->first).compare(wanted, Qt::CaseInsensitive) == 0) {
            return it->second;
        }
    }
    return std::nullopt;
}

} // namespace sippora
