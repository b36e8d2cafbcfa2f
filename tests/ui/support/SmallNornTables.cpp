/*
 * Builds small norn tables from plain records and links them with the program's own LinkParents
 * and LevelSiblings passes before setting MaxGeneration. SmallFamily and CoupleLine return tables
 * already linked this way.
 */
#include "ui/support/SmallNornTables.h"

#include "core/data/FamilyLinking.h"
#include "core/family/Generations.h"

namespace sippora::norntables {

testing::TextRecord StatisticsNorn(std::string name, std::string moniker, std::int32_t generation,
                                   std::string mother, std::string father) {
    testing::TextRecord norn;
    norn.Name = std::move(name);
    norn.Moniker = std::move(moniker);
    norn.Generation = generation;
    norn.MotherMoniker = std::move(mother);
    norn.FatherMoniker = std::move(father);
    return norn;
}

void AddNorn(NornData& data, const testing::TextRecord& norn) {
    data.NornTable.push_back(testing::RecordOf(data.Texts, norn));
}

void LinkAsRead(NornData& data) {
    LinkParents(data);
    LevelSiblings(data);
    // Computed last, from the table as both passes leave it.
    data.MaxGeneration = MaxGeneration(data.NornTable);
}

NornData SmallFamily() {
    NornData data =
        testing::TableOf({StatisticsNorn("Mama", "MAMA", 1), StatisticsNorn("Papa", "PAPA", 1),
                          StatisticsNorn("Kind1", "KID1", 2, "MAMA", "PAPA"),
                          StatisticsNorn("Kind2", "KID2", 2, "MAMA", "PAPA")});
    LinkAsRead(data);
    return data;
}

NornData CoupleLine(int generations) {
    NornData data;
    for (int g = 1; g <= generations; ++g) {
        // Generation 1 norns are founders with empty parent monikers. From generation 2 on, both
        // norns of a generation share the previous couple as parents; with 3 generations, M3 and
        // F3 both have mother M2 and father F2.
        const std::string mother = g > 1 ? "M" + std::to_string(g - 1) : std::string();
        const std::string father = g > 1 ? "F" + std::to_string(g - 1) : std::string();
        AddNorn(data, StatisticsNorn("Mutter" + std::to_string(g), "M" + std::to_string(g), g,
                                     mother, father));
        AddNorn(data, StatisticsNorn("Vater" + std::to_string(g), "F" + std::to_string(g), g,
                                     mother, father));
    }
    // With zero or fewer generations, the loop adds nothing and an empty table is linked.
    LinkAsRead(data);
    return data;
}

} // namespace sippora::norntables
