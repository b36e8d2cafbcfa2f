/*
 * Turns the statistics into the listing's text lines. The language picks one of two text tables,
 * and a ListingWriter appends every line in a fixed section order. A line is a heading or gap, a
 * count against all norns, a count against its class total and all norns, or a mean F. The lines
 * are moved out at the end, and StatisticsFileBytes joins any listing into file bytes.
 */
#include "core/statistics/StatisticsListing.h"

#include "core/statistics/PercentText.h"

#include <string_view>

namespace sippora {
namespace {

// The texts of one language. The German ones are Windows-1252 bytes
// (\xFC u-umlaut, \xE4 a-umlaut); the labels carry their own padding.
struct ListingTexts {
    std::string_view Of;    // " von " / " of "
    std::string_view OfAll; // "%) (von " / "%) (of "
    std::string_view GenerationsHeading;
    std::string_view MaritalHeading;
    std::string_view Mothers;
    std::string_view Fathers;
    std::string_view StatusHeading;
    std::string_view OnePartner;
    std::string_view MorePartners;
    std::string_view PartnersHeading;
    std::string_view WithPartner;
    std::string_view FemaleOne;
    std::string_view FemaleMore;
    std::string_view MaleOne;
    std::string_view MaleMore;
    std::string_view MothersHeading;
    std::string_view OfMothers;
    std::string_view FathersHeading;
    std::string_view OfFathers;
    std::string_view ChildlessHeading;
    std::string_view OfSingles;
    std::string_view InbreedingHeading;
    std::string_view MeanInbreeding; // before the percentage
    std::string_view OfNorns;        // after it, before the count
};

// The texts are filled by position, in the struct's field order, so a field added there needs its
// text at the same place in both tables.
constexpr ListingTexts German{
    " von ",
    "%) (von ",
    "Norns je Generation:",
    "Familienstand:",
    "M\xFCtter:    ",
    "V\xE4ter:     ",
    "Status (1 Partner oder mehrere?):",
    "1 Partner: ",
    "mehr P.:   ",
    "Partner w/m:",
    " Norns mit Partner (",
    "weibl-1Partner: ",
    "weibl-mehr P:   ",
    "m\xE4nnl-1Partner: ",
    "m\xE4nnl-mehr P:   ",
    "M\xFCtter je Generation:",
    " M\xFCttern (",
    "V\xE4ter je Generation:",
    " V\xE4tern (",
    "Kinderlose (Singles und Kinder) je Generation:",
    " Singles (",
    "Inzucht je Generation (mittleres F):",
    "F im Mittel ",
    "% (von ",
};

constexpr ListingTexts English{
    " of ",
    "%) (of ",
    "Norns per generation:",
    "Marital Status:",
    "Mothers:   ",
    "Fathers:   ",
    "Status (1 Partner or more?):",
    "1 partner: ",
    "more p.:   ",
    "Partner f/m:",
    " Norns with partner (",
    "female-1partner: ",
    "female-more p:   ",
    "male-1partner:   ",
    "male-more p:     ",
    "Mothers per generation:",
    " mothers (",
    "Fathers per generation:",
    " fathers (",
    "Childless (singles and children) per generation:",
    " singles (",
    "Inbreeding per generation (mean F):",
    "mean F ",
    "% (of ",
};

// Both languages share this label. Like the mothers and fathers labels it is eleven bytes wide, so
// the counts after them line up.
constexpr std::string_view Singles = "Singles:   ";
// The gap is three blanks rather than an empty line, and each gap counts among the listing's 25 +
// 5 * MaxGeneration lines.
constexpr std::string_view SectionGap = "   ";

// Appends formatted lines to the listing; texts_ is a reference, bound here only to the static
// tables above.
class ListingWriter {
public:
    ListingWriter(const ListingTexts& texts, std::int32_t nornCount, char decimalSeparator)
        : texts_(texts), nornCount_(nornCount), separator_(decimalSeparator) {}

    void line(std::string_view text) { listing_.emplace_back(text); }

    // label c of N Norns (p%)
    void shareOfAll(std::string_view label, std::int32_t count) {
        // For example, Mothers with 2 of 4 norns and '.' gives "Mothers:   2 of 4 Norns (50.00%)";
        // " Norns (" is the same in both languages.
        std::string text(label);
        text += std::to_string(count);
        text += texts_.Of;
        text += std::to_string(nornCount_);
        text += " Norns (";
        text += PercentText(count, nornCount_, separator_);
        text += "%)";
        listing_.push_back(std::move(text));
    }

    // label c of T noun p%) (of N: p%)
    void shareOfTotal(std::string_view label, std::int32_t count, std::int32_t total,
                      std::string_view noun) {
        // For example, English female-1partner with 1 of 3 partnered norns and 4 norns in all
        // gives "female-1partner: 1 of 3 Norns with partner (33.33%) (of 4: 25.00%)". A total of 0
        // is written as 0.00.
        std::string text(label);
        text += std::to_string(count);
        text += texts_.Of;
        text += std::to_string(total);
        text += noun;
        text += PercentText(count, total, separator_);
        text += texts_.OfAll;
        text += std::to_string(nornCount_);
        text += ": ";
        text += PercentText(count, nornCount_, separator_);
        text += "%)";
        listing_.push_back(std::move(text));
    }

    // label mean F p% (of c Norns)
    void meanInbreeding(std::string_view label, double share, std::int32_t count) {
        // For example, generation 3 with F 0.125 and 3 norns gives "3.gen:   mean F 12.50% (of 3
        // Norns)".
        std::string text(label);
        text += texts_.MeanInbreeding;
        text += SharePercentText(share, separator_);
        text += texts_.OfNorns;
        text += std::to_string(count);
        text += " Norns)";
        listing_.push_back(std::move(text));
    }

    // Moves the lines out, so it is called once, after the last line.
    StatisticsListing take() { return std::move(listing_); }

private:
    const ListingTexts& texts_;
    std::int32_t nornCount_;
    char separator_;
    StatisticsListing listing_;
};

std::string GenerationLabel(std::int32_t g) {
    // The label is the same in both languages; from generation 10 on it is one character wider.
    return std::to_string(g) + ".gen:   ";
}

// Entry g - 1 of a per-generation vector; 0 for a generation it lacks.
template <typename Value> Value InGeneration(const std::vector<Value>& values, std::int32_t g) {
    // Only g from 1 up is passed here; a g of 0 or less would wrap to a huge index and read as 0.
    const auto index = static_cast<std::size_t>(g - 1);
    return index < values.size() ? values[index] : Value{};
}

} // namespace

StatisticsListing BuildStatisticsListing(const NornStatistics& statistics, std::int32_t NornCount,
                                         std::int32_t MaxGeneration, bool isGerman,
                                         char decimalSeparator) {
    const ListingTexts& texts = isGerman ? German : English;
    ListingWriter out(texts, NornCount, decimalSeparator);
    const NornStatistics& s = statistics;

    out.line(texts.GenerationsHeading);
    // There are no lines when MaxGeneration < 1, and the same holds for every per-generation loop
    // below.
    for (std::int32_t g = 1; g <= MaxGeneration; ++g) {
        out.shareOfAll(GenerationLabel(g), InGeneration(s.GenerationTotal, g));
    }
    out.line(SectionGap);

    out.line(texts.MaritalHeading);
    out.shareOfAll(texts.Mothers, s.MotherTotal);
    out.shareOfAll(texts.Fathers, s.FatherTotal);
    out.shareOfAll(Singles, s.SingleTotal);
    out.line(SectionGap);

    out.line(texts.StatusHeading);
    // This count is derived from the partner classes, so the three status lines add up to
    // NornCount. It equals SingleTotal when NornCount is the table's size.
    out.shareOfAll(Singles, NornCount - s.PartneredTotal);
    out.shareOfAll(texts.OnePartner, s.MothersOnePartner + s.FathersOnePartner);
    out.shareOfAll(texts.MorePartners, s.MothersMorePartners + s.FathersMorePartners);
    out.line(SectionGap);

    // No gap closes this section, because each per-generation section below opens with its own.
    out.line(texts.PartnersHeading);
    out.shareOfTotal(texts.FemaleOne, s.MothersOnePartner, s.PartneredTotal, texts.WithPartner);
    out.shareOfTotal(texts.FemaleMore, s.MothersMorePartners, s.PartneredTotal, texts.WithPartner);
    out.shareOfTotal(texts.MaleOne, s.FathersOnePartner, s.PartneredTotal, texts.WithPartner);
    out.shareOfTotal(texts.MaleMore, s.FathersMorePartners, s.PartneredTotal, texts.WithPartner);

    // Each of the three per-generation sections is measured against its own class total. For
    // example, 1 mother of generation 2 among 2 mothers gives 50.00, followed by the share of all
    // norns.
    const struct {
        std::string_view Heading;
        const std::vector<std::int32_t>& Counts;
        std::int32_t Total;
        std::string_view Noun;
    } perGeneration[] = {
        {texts.MothersHeading, s.MothersInGeneration, s.MotherTotal, texts.OfMothers},
        {texts.FathersHeading, s.FathersInGeneration, s.FatherTotal, texts.OfFathers},
        {texts.ChildlessHeading, s.SinglesInGeneration, s.SingleTotal, texts.OfSingles},
    };
    for (const auto& section : perGeneration) {
        out.line(SectionGap);
        out.line(section.Heading);
        for (std::int32_t g = 1; g <= MaxGeneration; ++g) {
            out.shareOfTotal(GenerationLabel(g), InGeneration(section.Counts, g), section.Total,
                             section.Noun);
        }
    }

    out.line(SectionGap);
    out.line(texts.InbreedingHeading);
    for (std::int32_t g = 1; g <= MaxGeneration; ++g) {
        // Without MeanInbreedingInGeneration every generation reads 0.0 and is written as 0.00
        // with the separator given.
        out.meanInbreeding(GenerationLabel(g), InGeneration(s.MeanInbreedingInGeneration, g),
                           InGeneration(s.GenerationTotal, g));
    }
    return out.take();
}

// An empty listing gives an empty string.
std::string StatisticsFileBytes(const StatisticsListing& listing) {
    std::string bytes;
    for (const std::string& line : listing) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace sippora
