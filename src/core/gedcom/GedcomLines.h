#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sippora {

// Writes GEDCOM lines ("level [@xref@] TAG [value]", LF-terminated) into one
// text, keeping every line valid whatever its value holds: "@" is doubled,
// a value longer than MaxValueLength characters continues on CONC lines, and
// a multi-line text on CONT lines. Values are UTF-8 without control
// characters (GedcomText makes them so).
class GedcomLines {
public:
    // The longest value a line carries, in characters: GEDCOM 5.5.1 allows
    // names and places of 120, and lines of 255 in all.
    static constexpr std::size_t MaxValueLength = 120;

    // "0 @xref@ TAG", the start of a record.
    void record(std::string_view xref, std::string_view tag);
    // "level TAG value"; no value writes the tag alone.
    void line(int level, std::string_view tag, std::string_view value = {});
    // "level TAG @xref@", a link to a record.
    void pointer(int level, std::string_view tag, std::string_view xref);
    // Like line, with each "\n" of value starting a CONT line.
    void text(int level, std::string_view tag, std::string_view value);

    void reserve(std::size_t bytes) { text_.reserve(bytes); }
    const std::string& str() const { return text_; }
    std::string take() { return std::move(text_); }

private:
    void begin(int level);
    // Writes value after "level TAG", continued on CONC lines at level + 1.
    void value(int level, std::string_view value);

    std::string text_;
};

// A game text (Windows-1252) as a GEDCOM value: control characters and the
// bytes Windows-1252 leaves undefined become blanks, blanks at either end go
// (GEDCOM readers drop them), the rest becomes UTF-8.
std::string GedcomText(std::string_view windows1252);

} // namespace sippora
