#include "core/statistics/StatisticsListing.h"

#include "core/statistics/PercentText.h"

#include <string_view>

namespace sippora {
namespace {

// The texts of one language. The German ones are Windows-1252 bytes
// (\xFC u-umlaut, \xE4 a-umlaut); the labels carry their own padding.
struct ListingTexts {
    std::string_view of;    // " von " / " of "
    std::string_view ofAll; // "%) (von " / "%) (of "
    std::string_view generationsHeading;
    std::string_view maritalHeading;
    std::string_view mothers;
    std::string_view fathers;
    std::string_view statusHeading;
    std::string_view onePartner;
    std::string_view morePartners;
    std::string_view partnersHeading;
    std::string_view withPartner;
    std::string_view femaleOne;
    std::string_view femaleMore;
    std::string_view maleOne;
    std::string_view maleMore;
    std::string_view mothersHeading;
    std::string_view ofMothers;
    std::string_view fathersHeading;
    std::string_view ofFathers;
    std::string_view childlessHeading;
    std::string_view ofSingles;
    std::string_view inbreedingHeading;
    std::string_view meanInbreeding; // before the percentage
    std::string_view ofNorns;        // after it, before the count
};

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

constexpr std::string_view Singles = "Singles:   ";
constexpr std::string_view SectionGap = "   ";

class ListingWriter {
public:
    ListingWriter(const ListingTexts& texts, std::int32_t nornCount, char decimalSeparator)
        : texts_(texts), nornCount_(nornCount), separator_(decimalSeparator) {}

    void line(std::string_view text) { listing_.emplace_back(text); }

    // label c of N Norns (p%)
    void shareOfAll(std::string_view label, std::int32_t count) {
        std::string text(label);
        text += std::to_string(count);
        text += texts_.of;
        text += std::to_string(nornCount_);
        text += " Norns (";
        text += PercentText(count, nornCount_, separator_);
        text += "%)";
        listing_.push_back(std::move(text));
    }

    // label c of T noun p%) (of N: p%)
    void shareOfTotal(std::string_view label, std::int32_t count, std::int32_t total,
                      std::string_view noun) {
        std::string text(label);
        text += std::to_string(count);
        text += texts_.of;
        text += std::to_string(total);
        text += noun;
        text += PercentText(count, total, separator_);
        text += texts_.ofAll;
        text += std::to_string(nornCount_);
        text += ": ";
        text += PercentText(count, nornCount_, separator_);
        text += "%)";
        listing_.push_back(std::move(text));
    }

    // label mean F p% (of c Norns)
    void meanInbreeding(std::string_view label, double share, std::int32_t count) {
        std::string text(label);
        text += texts_.meanInbreeding;
        text += SharePercentText(share, separator_);
        text += texts_.ofNorns;
        text += std::to_string(count);
        text += " Norns)";
        listing_.push_back(std::move(text));
    }

    StatisticsListing take() { return std::move(listing_); }

private:
    const ListingTexts& texts_;
    std::int32_t nornCount_;
    char separator_;
    StatisticsListing listing_;
};

std::string generationLabel(std::int32_t g) {
    return std::to_string(g) + ".gen:   ";
}

// Entry g - 1 of a per-generation vector; 0 for a generation it lacks.
template <typename Value> Value inGeneration(const std::vector<Value>& values, std::int32_t g) {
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

    out.line(texts.generationsHeading);
    for (std::int32_t g = 1; g <= MaxGeneration; ++g) {
        out.shareOfAll(generationLabel(g), inGeneration(s.GenerationTotal, g));
    }
    out.line(SectionGap);

    out.line(texts.maritalHeading);
    out.shareOfAll(texts.mothers, s.MotherTotal);
    out.shareOfAll(texts.fathers, s.FatherTotal);
    out.shareOfAll(Singles, s.SingleTotal);
    out.line(SectionGap);

    out.line(texts.statusHeading);
    out.shareOfAll(Singles, NornCount - s.PartneredTotal);
    out.shareOfAll(texts.onePartner, s.MothersOnePartner + s.FathersOnePartner);
    out.shareOfAll(texts.morePartners, s.MothersMorePartners + s.FathersMorePartners);
    out.line(SectionGap);

    out.line(texts.partnersHeading);
    out.shareOfTotal(texts.femaleOne, s.MothersOnePartner, s.PartneredTotal, texts.withPartner);
    out.shareOfTotal(texts.femaleMore, s.MothersMorePartners, s.PartneredTotal, texts.withPartner);
    out.shareOfTotal(texts.maleOne, s.FathersOnePartner, s.PartneredTotal, texts.withPartner);
    out.shareOfTotal(texts.maleMore, s.FathersMorePartners, s.PartneredTotal, texts.withPartner);

    const struct {
        std::string_view heading;
        const std::vector<std::int32_t>& counts;
        std::int32_t total;
        std::string_view noun;
    } perGeneration[] = {
        {texts.mothersHeading, s.MothersInGeneration, s.MotherTotal, texts.ofMothers},
        {texts.fathersHeading, s.FathersInGeneration, s.FatherTotal, texts.ofFathers},
        {texts.childlessHeading, s.SinglesInGeneration, s.SingleTotal, texts.ofSingles},
    };
    for (const auto& section : perGeneration) {
        out.line(SectionGap);
        out.line(section.heading);
        for (std::int32_t g = 1; g <= MaxGeneration; ++g) {
            out.shareOfTotal(generationLabel(g), inGeneration(section.counts, g), section.total,
                             section.noun);
        }
    }

    out.line(SectionGap);
    out.line(texts.inbreedingHeading);
    for (std::int32_t g = 1; g <= MaxGeneration; ++g) {
        out.meanInbreeding(generationLabel(g), inGeneration(s.MeanInbreedingInGeneration, g),
                           inGeneration(s.GenerationTotal, g));
    }
    return out.take();
}

std::string StatisticsFileBytes(const StatisticsListing& listing) {
    std::string bytes;
    for (const std::string& line : listing) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace sippora
