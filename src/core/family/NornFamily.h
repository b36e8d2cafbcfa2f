#pragma once

#include <string>
#include <vector>

namespace sippora {

// What the family page shows for one norn, as Windows-1252 names in the order
// of the page's lists.
struct NornFamily {
    std::string Mother; // the record's MotherName, "?" when unknown
    std::string Father; // the record's FatherName
    // The other parent of each child, each text once, ordered by the last
    // child that names it (children as mother first, then as father).
    std::vector<std::string> Partners;
    // Every norn naming this norn's moniker as mother, then every norn naming
    // it as father, each group in table order.
    std::vector<std::string> Children;
    // Every norn with the same MotherMoniker, in table order, except those
    // that carry this norn's name.
    std::vector<std::string> Siblings;

    bool operator==(const NornFamily&) const = default;
};

} // namespace sippora
