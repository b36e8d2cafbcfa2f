#pragma once

#include "core/kinship/NornSex.h"
#include "core/kinship/Relationships.h"

#include <QString>

namespace sippora {

// What the second norn of `way` is to the first, in German or English:
// "Mutter", "Halbschwester", "Urgroßvater", "Cousine 2. Grades",
// "first cousin once removed" ... `sex` is the second norn's (the female
// word for a known mother, the male word for a known father, a neutral word
// otherwise). Words from the table of texts (Texts.h).
QString RelationshipWord(const RelationshipWay& way, NornSex sex, bool isGerman);

// A share as a percentage with two decimals, the locale's separator and a
// blank before the sign: 0.125 with ',' gives "12,50 %".
QString PercentShown(double share, char decimalSeparator);

} // namespace sippora
