#include "core/gedcom/GedcomLines.h"

#include "core/text/Windows1252.h"

namespace sippora {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How many "@" stand right before `at`, counted back to `start`.
std::size_t AtsBefore(std::string_view value, std::size_t start, std::size_t at) {
    std::size_t ats = 0;
    while (at - ats > start && value[at - ats - 1] == '@')
        ++ats;
    return ats;
}

// Where the piece of the escaped `value` from `start` ends: after at most
// MaxValueLength characters, never inside a UTF-8 sequence or a doubled "@",
// and where it can, not next to a blank (readers drop blanks at the ends of
// a line, so a piece ending or beginning with one would lose it).
std::size_t PieceEnd(std::string_view value, std::size_t start) {
    std::size_t end = start;
    for (std::size_t characters = 0; end < value.size() && characters < GedcomLines::MaxValueLength;
         ++characters) {
        ++end;
        while (end < value.size() && IsContinuationByte(value[end]))
            ++end;
    }
    if (end >= value.size())
        return value.size();
    for (std::size_t split = end; split > start + 1; --split) {
        if (!IsContinuationByte(value[split]) && value[split] != ' ' && value[split - 1] != ' ' &&
            AtsBefore(value, start, split) % 2 == 0)
            return split;
    }
    // Blanks or "@" throughout: keep only the sequences and the pairs whole.
    std::size_t split = end;
    while (IsContinuationByte(value[split]))
        --split;
    if (AtsBefore(value, start, split) % 2 == 1)
        --split;
    return split;
}

std::string Escaped(std::string_view value) {
    std::string result;
    result.reserve(value.size());
    for (const char c : value) {
        result += c;
        if (c == '@')
            result += '@';
    }
    return result;
}

} // namespace

void GedcomLines::begin(int level) {
    text_ += static_cast<char>('0' + level);
    text_ += ' ';
}

void GedcomLines::record(std::string_view xref, std::string_view tag) {
    begin(0);
    text_ += '@';
    text_ += xref;
    text_ += "@ ";
    text_ += tag;
    text_ += '\n';
}

void GedcomLines::pointer(int level, std::string_view tag, std::string_view xref) {
    begin(level);
    text_ += tag;
    text_ += " @";
    text_ += xref;
    text_ += "@\n";
}

void GedcomLines::line(int level, std::string_view tag, std::string_view value) {
    begin(level);
    text_ += tag;
    this->value(level, value);
}

void GedcomLines::text(int level, std::string_view tag, std::string_view value) {
    std::size_t lineEnd = value.find('\n');
    line(level, tag, value.substr(0, lineEnd));
    while (lineEnd != std::string_view::npos) {
        value.remove_prefix(lineEnd + 1);
        lineEnd = value.find('\n');
        line(level + 1, "CONT", value.substr(0, lineEnd));
    }
}

void GedcomLines::value(int level, std::string_view value) {
    const std::string escapedValue = Escaped(value);
    const std::string_view rest = escapedValue;
    std::size_t start = 0;
    bool first = true;
    while (start < rest.size()) {
        const std::size_t end = PieceEnd(rest, start);
        if (!first) {
            begin(level + 1);
            text_ += "CONC";
        }
        text_ += ' ';
        text_.append(rest.substr(start, end - start));
        text_ += '\n';
        start = end;
        first = false;
    }
    if (first)
        text_ += '\n';
}

std::string GedcomText(std::string_view windows1252) {
    std::string cleaned(windows1252);
    for (char& c : cleaned) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
            byte == 0x90 || byte == 0x9D)
            c = ' ';
    }
    const std::size_t first = cleaned.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::size_t last = cleaned.find_last_not_of(' ');
    return Windows1252ToUtf8(std::string_view(cleaned).substr(first, last - first + 1));
}

} // namespace sippora
