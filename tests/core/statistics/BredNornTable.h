#pragma once

// A large norn table bred the way a long-running world grows, for the
// statistics and printing benchmarks: norns in birth order, each hatched from
// the game's eggs now and then, otherwise born to a mother and a father among
// the few dozen norns born just before; mostly distinct names, some popular
// ones repeated, some with the album mark. Only the register's fields are
// filled (names, monikers); the linking passes do the rest.

#include "support/TextRecords.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace sippora::testing {

inline std::vector<TextRecord> breedRegisterTable(std::size_t count, std::uint32_t seed = 1) {
    static const char* const eggMothers[] = {"316d756d", "326d756d", "336d756d",
                                             "346d756d", "356d756d", "366d756d"};
    static const char* const eggFathers[] = {"31646164", "32646164", "33646164",
                                             "34646164", "35646164", "36646164"};
    static const char* const popular[] = {"Alice", "Bob", "Norbert", "J\xF6rg", "Ann"};
    constexpr std::size_t Alive = 300;

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 199);
    std::vector<TextRecord> table(count);
    std::vector<bool> female(count);
    for (std::size_t i = 0; i < count; ++i) {
        TextRecord& norn = table[i];
        char moniker[16];
        std::snprintf(moniker, sizeof moniker, "%08x", static_cast<unsigned>(0x31000000 + i));
        norn.Moniker = moniker;
        const int roll = percent(random);
        norn.Name = roll < 2 ? popular[roll] : "Norn " + std::to_string(i + 1);
        if (roll % 10 == 9) {
            norn.Name += " +";
        }
        female[i] = roll % 2 == 0;

        // Parents among the norns still alive; eggs when there is no pair.
        std::size_t mother = count;
        std::size_t father = count;
        const std::size_t first = i > Alive ? i - Alive : 0;
        if (percent(random) != 0) {
            for (int tries = 0; tries < 8 && i > first; ++tries) {
                const std::size_t pick =
                    first + std::uniform_int_distribution<std::size_t>(0, i - first - 1)(random);
                (female[pick] ? mother : father) = pick;
            }
        }
        if (mother < count && father < count) {
            norn.MotherMoniker = table[mother].Moniker;
            norn.FatherMoniker = table[father].Moniker;
        } else {
            norn.MotherMoniker = eggMothers[percent(random) % 6];
            norn.FatherMoniker = eggFathers[percent(random) % 6];
        }
    }
    return table;
}

} // namespace sippora::testing
