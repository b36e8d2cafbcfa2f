/*
 * Turns a way between two norns into a kinship word from its generation counts, Up and Down. It
 * picks the female, male or neutral text and stacks great, ordinal, removed and half parts from
 * the text table onto it. RelationshipWord chooses the base word, and the helpers add prefixes and
 * suffixes. PercentShown formats shares for display.
 */
#include "ui/kinship/RelationshipWords.h"

#include "ui/common/Texts.h"

#include <cstdlib>
#include <QStringList>

namespace sippora {
namespace {

QString pick(const Texts::KinWords& words, NornSex sex, bool isGerman) {
    const UiText& text = sex == NornSex::Female ? words.Female
                         : sex == NornSex::Male ? words.Male
                                                : words.Neutral;
    return Pick(text, isGerman);
}

// Puts `prefix` in front of each alternative of `word` ("Tante/Onkel");
// German nouns then lose their capital. A part such as "-onkel" stays.
QString prefixed(const QString& prefix, const QString& word, bool isGerman) {
    // Each alternative split at '/' gets the prefix, so a pair of female and male forms keeps both
    // forms prefixed.
    QStringList parts = word.split(QLatin1Char('/'));
    for (QString& part : parts) {
        if (part.startsWith(QLatin1Char('-')))
            continue;
        if (isGerman && !part.isEmpty())
            part[0] = part[0].toLower();
        part = prefix + part;
    }
    return parts.join(QLatin1Char('/'));
}

QString withGreats(QString word, std::uint32_t greats, bool isGerman) {
    // More than three greats become one counted prefix: greats 5 gives the counted form with 5,
    // while greats 2 applies the single great prefix twice.
    if (greats > 3)
        return prefixed(Pick(Texts::KinGreatTimes, isGerman).arg(greats), word, isGerman);
    for (std::uint32_t i = 0; i < greats; ++i)
        word = prefixed(Pick(Texts::KinGreat, isGerman), word, isGerman);
    return word;
}

QString ordinal(std::uint32_t number, bool isGerman) {
    if (number >= 1 && number <= 10)
        return Pick(Texts::KinOrdinals[number - 1], isGerman);
    QString text = Pick(Texts::KinOrdinalNumber, isGerman).arg(number);
    if (!isGerman) {
        // The English suffix is chosen by the last digits: 1 gives 1st, 2 gives 2nd, 11 gives
        // 11th, 13 gives 13th, 21 gives 21st, 112 gives 112th.
        const std::uint32_t lastTwo = number % 100, last = number % 10;
        text += lastTwo >= 11 && lastTwo <= 13 ? "th"
                : last == 1                    ? "st"
                : last == 2                    ? "nd"
                : last == 3                    ? "rd"
                                               : "th";
    }
    return text;
}

QString removed(std::uint32_t generations, bool isGerman) {
    // Norns of the same generation get no removed part.
    if (generations == 0)
        return {};
    if (generations == 1)
        return Pick(Texts::KinRemovedOnce, isGerman);
    if (generations == 2)
        return Pick(Texts::KinRemovedTwice, isGerman);
    return Pick(Texts::KinRemovedTimes, isGerman).arg(generations);
}

} // namespace

QString RelationshipWord(const RelationshipWay& way, NornSex sex, bool isGerman) {
    const std::uint32_t up = way.Up, down = way.Down;
    // With Down 0 the second norn is an ancestor Up generations above: Up 1 is a parent, Up 2 a
    // grandparent, Up 4 a grandparent with two greats.
    if (down == 0) // an ancestor
        return up == 1 ? pick(Texts::KinParent, sex, isGerman)
                       : withGreats(pick(Texts::KinGrandparent, sex, isGerman), up - 2, isGerman);
    if (up == 0) // a descendant
        return down == 1
                   ? pick(Texts::KinChild, sex, isGerman)
                   : withGreats(pick(Texts::KinGrandchild, sex, isGerman), down - 2, isGerman);

    // For cousins the ordinal is the smaller count minus 1 and the removal is the difference: Up 3
    // and Down 2 give ordinal 1, removed once.
    QString word;
    if (up == 1 && down == 1)
        word = pick(Texts::KinSibling, sex, isGerman);
    else if (down == 1)
        word = up == 2
                   ? pick(Texts::KinAuntUncle, sex, isGerman)
                   : withGreats(pick(Texts::KinGreatAuntUncle, sex, isGerman), up - 3, isGerman);
    else if (up == 1)
        word = down == 2 ? pick(Texts::KinNieceNephew, sex, isGerman)
                         : withGreats(pick(Texts::KinGrandNieceNephew, sex, isGerman), down - 3,
                                      isGerman);
    else
        word =
            pick(Texts::KinCousin, sex, isGerman).arg(ordinal(std::min(up, down) - 1, isGerman)) +
            removed(up > down ? up - down : down - up, isGerman);
    // Only collateral words get the half prefix, because ancestors and descendants have already
    // returned above.
    return way.Full ? word : prefixed(Pick(Texts::KinHalf, isGerman), word, isGerman);
}

QString PercentShown(double share, char decimalSeparator) {
    // 0.25 with ',' gives 25,00 %.
    QString text = QString::number(100.0 * share, 'f', 2);
    text.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
    return text + QStringLiteral(" %");
}

} // namespace sippora
