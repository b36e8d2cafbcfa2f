#pragma once

// Small linked tables for the family tree's tests, in the core and on the
// tree page: only the fields the tree reads (name, generation, the parents'
// names) are filled.

#include "support/TextRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sippora::testing {

// A linked norn; "?" stands for a parent without a record.
inline TextRecord Norn(std::string name, std::int32_t generation, std::string mother = "?",
                       std::string father = "?") {
    TextRecord norn;
    norn.Name = std::move(name);
    norn.Generation = generation;
    norn.MotherName = std::move(mother);
    norn.FatherName = std::move(father);
    return norn;
}

// A couple per generation (M1 and F1, M2 and F2, ...), both children of the
// couple before: every node of generation g stands 2^(g-1) times in the tree.
inline std::vector<TextRecord> CoupleLineage(int generations) {
    std::vector<TextRecord> table = {Norn("M1", 1), Norn("F1", 1)};
    for (int g = 2; g <= generations; ++g) {
        const auto mother = "M" + std::to_string(g - 1);
        const auto father = "F" + std::to_string(g - 1);
        table.push_back(Norn("M" + std::to_string(g), g, mother, father));
        table.push_back(Norn("F" + std::to_string(g), g, mother, father));
    }
    return table;
}

} // namespace sippora::testing
