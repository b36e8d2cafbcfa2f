/*
 * Builds small norn tables for the statistics tests and links them with a local pass. That pass
 * fills parent names by moniker lookup, derives IsMother and IsFather from the children, and sets
 * MaxGeneration. SmallFamily and CoupleLine run it before returning.
 */
#include "ui/support/StatisticsTestDoubles.h"

#include <algorithm>
#include <map>
#include <QCursor>
#include <QGuiApplication>

namespace sippora::statstest {

NornRecord StatisticsNorn(std::string name, std::string moniker, std::int32_t generation,
                          std::string mother, std::string father) {
    NornRecord norn;
    norn.Name = std::move(name);
    norn.Moniker = std::move(moniker);
    norn.Generation = generation;
    norn.MotherMoniker = std::move(mother);
    norn.FatherMoniker = std::move(father);
    return norn;
}

void LinkForTest(NornData& data) {
    std::map<std::string, std::string> names;
    for (const NornRecord& norn : data.NornTable) {
        // With duplicate monikers, emplace keeps the first norn's name.
        names.emplace(norn.Moniker, norn.Name);
    }
    const auto nameOf = [&names](const std::string& moniker) {
        const auto found = names.find(moniker);
        // Unknown monikers give "?". An empty moniker does too, unless some norn has an empty
        // moniker.
        return found != names.end() ? found->second : std::string("?");
    };
    // Starts at 1, so an empty table, or one with only lower generations, still reports 1.
    data.MaxGeneration = 1;
    for (NornRecord& norn : data.NornTable) {
        norn.MotherName = nameOf(norn.MotherMoniker);
        norn.FatherName = nameOf(norn.FatherMoniker);
        // Cleared first so that flags from an earlier linking do not survive.
        norn.IsMother = norn.IsFather = false;
        data.MaxGeneration = std::max(data.MaxGeneration, norn.Generation);
    }
    for (const NornRecord& child : data.NornTable) {
        for (NornRecord& parent : data.NornTable) {
            // Every child is checked against every norn, so a norn is flagged once any child names
            // it. In SmallFamily, MAMA becomes IsMother through KID1.
            parent.IsMother = parent.IsMother || parent.Moniker == child.MotherMoniker;
            parent.IsFather = parent.IsFather || parent.Moniker == child.FatherMoniker;
        }
    }
}

NornData SmallFamily() {
    NornData data;
    data.NornTable = {StatisticsNorn("Mama", "MAMA", 1), StatisticsNorn("Papa", "PAPA", 1),
                      StatisticsNorn("Kind1", "KID1", 2, "MAMA", "PAPA"),
                      StatisticsNorn("Kind2", "KID2", 2, "MAMA", "PAPA")};
    LinkForTest(data);
    return data;
}

NornData CoupleLine(int generations) {
    NornData data;
    for (int g = 1; g <= generations; ++g) {
        // For g = 3 both M3 and F3 get M2 and F2 as parents; generation 1 keeps empty parent
        // monikers.
        const std::string mother = g > 1 ? "M" + std::to_string(g - 1) : std::string();
        const std::string father = g > 1 ? "F" + std::to_string(g - 1) : std::string();
        data.NornTable.push_back(StatisticsNorn("Mutter" + std::to_string(g),
                                                "M" + std::to_string(g), g, mother, father));
        data.NornTable.push_back(StatisticsNorn("Vater" + std::to_string(g),
                                                "F" + std::to_string(g), g, mother, father));
    }
    LinkForTest(data);
    return data;
}

} // namespace sippora::statstest
