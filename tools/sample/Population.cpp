#include "sample/Population.h"

#include "core/text/Windows1252.h"
#include "sample/GameTexts.h"
#include "sample/Random.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <queue>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace sippora::sample {

namespace {

// Norns the players of a small world keep; births beyond this make the
// oldest norns that have done their part die.
constexpr std::size_t AliveLimit = 12;

// Names as players give them, UTF-8 here and Windows-1252 in the register;
// none holds a character a Windows file name cannot (exports are named after
// them).
constexpr std::string_view NameList[] = {
    "Alice",     "Bob",     "Bärbel", "Jürgen",      "Jörg",    "Strauß",    "Renée",     "Amélie",
    "Šárka",     "Mišo",    "Cœur",   "Zzz…",        "Björn",   "Lülü",      "Mäxchen",   "Grete",
    "Heidi",     "Fritz",   "Hanna",  "Otto",        "Ute",     "Klaus",     "Susi",      "Strolch",
    "Pünktchen", "Anton",   "Flocke", "Ronja",       "Emil",    "Lotta",     "Mogli",     "Pippa",
    "Wuschel",   "Krümel",  "Bommel", "Tiffy",       "Ernie",   "Bert",      "Nala",      "Simba",
    "Luna",      "Sunny",   "Pepper", "Ginger",      "Mango",   "Kiwi",      "Pixie",     "Nibbles",
    "Fuzzy",     "Biscuit", "Muffin", "Doodle",      "Bubbles", "Sprout",    "Ziggy",     "Ollie",
    "Tilly",     "Rosie",   "Gus",    "Pip",         "Noodle",  "Clover",    "Hazel",     "Maple",
    "Juniper",   "Søren",   "Åsa",    "Željko",      "Ñandú",   "Françoise", "Chloé",     "Zoë",
    "Noël",      "Gaël",    "Œdipus", "Fräulein Mö", "Käthe",   "Rübezahl",  "Schnüffel", "Dörte",
    "Hänsel",    "Gretel",  "Tobi",   "Jule",        "Paule",   "Ida",       "Mia",       "Leo",
    "Finn",      "Nele",    "Bo",     "Ole",         "Till",    "Wanda",     "Xaver",     "Yvette",
    "Zora",      "Quirin",
};

// Every trailing text of an entry avoids the length 8 except the one owner
// text that Quirks puts in on purpose.
constexpr std::string_view Birthplaces[] = {
    "Incubator",      "Hatchery Hill", "Garden", "Beach",         "Kitchen",   "Waterfall",
    "Mushroom Grove", "Island",        "Jungle", "Volcano Ridge", "Treehouse", "Norn Meadow",
};
constexpr std::string_view ImportPlaces[] = {
    "Traded on the web",
    "A friend's world",
    "Norn exchange",
    "Brought from school",
};
constexpr std::string_view OwnerNames[] = {
    "Sabine", "Tom Becker", "J\xC3\xB6rg M.", "Lena", "Familie Schulz", "Mark", "Ilse K.",
};
constexpr std::string_view PhoneNumber = "555-1234";

std::string toGameText(std::string_view utf8) {
    return Utf8ToWindows1252(utf8);
}

// Hands out unique monikers: a digit and three capitals.
class MonikerSource {
public:
    explicit MonikerSource(Random& random) : random_(random), used_(10 * 26 * 26 * 26, false) {}

    std::string next() {
        for (;;) {
            const std::size_t number = static_cast<std::size_t>(random_.below(used_.size()));
            if (used_[number]) {
                continue;
            }
            used_[number] = true;
            const char characters[4] = {static_cast<char>('0' + number / (26 * 26 * 26)),
                                        static_cast<char>('A' + number / (26 * 26) % 26),
                                        static_cast<char>('A' + number / 26 % 26),
                                        static_cast<char>('A' + number % 26)};
            return MonikerText(std::string_view(characters, 4));
        }
    }

private:
    Random& random_;
    std::vector<bool> used_;
};

// Looks: four bits each of fur, hair and eye colour; children take each from
// one of their parents, now and then with a change.
std::uint64_t inheritLook(Random& random, std::uint64_t mother, std::uint64_t father) {
    std::uint64_t look = random.next() & ~0xfffULL;
    for (int shift = 0; shift < 12; shift += 4) {
        std::uint64_t part = ((random.chance(0.5) ? mother : father) >> shift) & 0xf;
        if (random.chance(0.15)) {
            part = random.below(16);
        }
        look |= part << shift;
    }
    return look;
}

// The generation sizes for 2..depth: at least one norn each, the rest spread
// with a slow start (a new world grows from a few founders).
std::vector<std::size_t> generationSizes(Random& random, std::size_t children, std::int32_t depth) {
    std::vector<std::size_t> sizes(static_cast<std::size_t>(depth) + 1, 0);
    const std::size_t generations = static_cast<std::size_t>(depth) - 1;
    std::size_t rest = children - generations;
    std::vector<double> weights(sizes.size(), 0.0);
    double total = 0.0;
    for (std::size_t g = 2; g < sizes.size(); ++g) {
        weights[g] = (0.35 + 0.65 * std::min(1.0, static_cast<double>(g - 1) / 3.0)) *
                     (0.7 + 0.6 * random.unit());
        total += weights[g];
    }
    std::size_t given = 0;
    for (std::size_t g = 2; g < sizes.size(); ++g) {
        const auto share = static_cast<std::size_t>(static_cast<double>(rest) * weights[g] / total);
        sizes[g] = 1 + share;
        given += share;
    }
    for (; given < rest; ++given) {
        ++sizes[2 + static_cast<std::size_t>(random.below(generations))];
    }
    return sizes;
}

// Lineage keys: a norn's index, or an egg genome's negative number, so that
// founders from the same egg count as siblings.
struct Lineage {
    std::int64_t mother = -1000;
    std::int64_t father = -1001;
};

class Breeder {
public:
    Breeder(const SampleOptions& options, Random& random)
        : options_(options), random_(random), monikers_(random) {}

    Population breed();

private:
    std::size_t emit(bool female, std::size_t mother, std::size_t father, std::int32_t generation);
    void emitFounder(bool female);
    void emitImport();
    bool siblings(std::size_t a, std::size_t b) const;
    bool cousins(std::size_t a, std::size_t b) const;
    std::size_t choosePartner(std::size_t norn, const std::vector<std::size_t>& pool,
                              std::int32_t generation, std::size_t exclude);
    void breedGeneration(std::int32_t generation, std::size_t size);
    void settleLives();
    std::vector<bool> deepestLine() const;
    void applyQuirks(const std::vector<bool>& kept);
    void duplicateMonikers(const std::vector<bool>& kept);
    Population finish();
    void chooseAlbumsAndExports(Population& population);

    const SampleOptions& options_;
    Random& random_;
    MonikerSource monikers_;
    std::vector<SampleNorn> norns_; // in birth order until finish()
    std::vector<Lineage> lineage_;
    std::vector<std::vector<std::size_t>> byGeneration_; // bred norns and founders
    std::vector<std::size_t> imports_;
    std::vector<std::size_t> children_; // number of children per norn
    std::vector<bool> founder_;
    std::vector<std::size_t> deathOrder_;
    std::vector<std::int64_t> registerKey_; // register order: ascending key, then birth
    std::size_t mostAlive_ = 0;
    std::int64_t clock_ = 0;
    std::int64_t meanGap_ = 1;
};

std::size_t Breeder::emit(bool female, std::size_t mother, std::size_t father,
                          std::int32_t generation) {
    SampleNorn norn;
    norn.Moniker = monikers_.next();
    norn.Name = toGameText(random_.pick(NameList));
    if (options_.Size > 1000 && random_.chance(0.6)) {
        norn.Name += " " + std::to_string(1 + random_.below(999));
    }
    norn.Female = female;
    norn.Mother = mother;
    norn.Father = father;
    norn.Generation = generation;
    if (mother != NoNorn) {
        norn.MotherMoniker = norns_[mother].Moniker;
    }
    if (father != NoNorn) {
        norn.FatherMoniker = norns_[father].Moniker;
    }
    const std::uint64_t motherLook = mother != NoNorn ? norns_[mother].Look : random_.next();
    const std::uint64_t fatherLook = father != NoNorn ? norns_[father].Look : random_.next();
    norn.Look = inheritLook(random_, motherLook, fatherLook);

    clock_ += std::max<std::int64_t>(
        1, static_cast<std::int64_t>(static_cast<double>(meanGap_) * (0.2 + 1.6 * random_.unit())));
    norn.BirthMinutes = clock_;
    norn.BirthTime = GameTimeText(clock_);
    norn.Birthplace = std::string(random_.pick(Birthplaces));
    if (random_.chance(0.3)) {
        norn.Owner[0] = toGameText(random_.pick(OwnerNames));
    }

    const std::size_t index = norns_.size();
    norns_.push_back(std::move(norn));
    Lineage line;
    if (mother != NoNorn) {
        line.mother = static_cast<std::int64_t>(mother);
        ++children_[mother];
    }
    if (father != NoNorn) {
        line.father = static_cast<std::int64_t>(father);
        ++children_[father];
    }
    lineage_.push_back(line);
    children_.push_back(0);
    founder_.push_back(false);
    return index;
}

void Breeder::emitFounder(bool female) {
    const std::size_t index = emit(female, NoNorn, NoNorn, 1);
    const int egg = random_.between(1, 6);
    SampleNorn& norn = norns_[index];
    norn.MotherMoniker = MonikerText("mum" + std::to_string(egg));
    norn.FatherMoniker = MonikerText("dad" + std::to_string(egg));
    norn.Birthplace = "Incubator";
    lineage_[index] = {-2 * egg, -2 * egg - 1};
    founder_[index] = true;
    byGeneration_[1].push_back(index);
}

void Breeder::emitImport() {
    const std::size_t index = emit(random_.chance(0.5), NoNorn, NoNorn, 1);
    SampleNorn& norn = norns_[index];
    norn.Imported = true;
    norn.Birthplace = std::string(random_.pick(ImportPlaces));
    // Some come with the monikers of parents left in their old world.
    if (random_.chance(0.5)) {
        norn.MotherMoniker = monikers_.next();
        norn.FatherMoniker = monikers_.next();
    }
    // Unrelated to everyone here, also to each other.
    lineage_[index] = {-100 - 2 * static_cast<std::int64_t>(index),
                       -101 - 2 * static_cast<std::int64_t>(index)};
    imports_.push_back(index);
}

bool Breeder::siblings(std::size_t a, std::size_t b) const {
    return lineage_[a].mother == lineage_[b].mother || lineage_[a].father == lineage_[b].father;
}

bool Breeder::cousins(std::size_t a, std::size_t b) const {
    auto grandparents = [&](std::size_t n, std::int64_t out[4]) {
        int count = 0;
        for (std::int64_t parent : {lineage_[n].mother, lineage_[n].father}) {
            if (parent >= 0) {
                out[count++] = lineage_[static_cast<std::size_t>(parent)].mother;
                out[count++] = lineage_[static_cast<std::size_t>(parent)].father;
            }
        }
        return count;
    };
    std::int64_t first[4], second[4];
    const int firstCount = grandparents(a, first);
    const int secondCount = grandparents(b, second);
    for (int i = 0; i < firstCount; ++i) {
        for (int j = 0; j < secondCount; ++j) {
            if (first[i] == second[j]) {
                return true;
            }
        }
    }
    return false;
}

// A partner of the other sex for norn: often a sibling or cousin from its
// own generation, sometimes an imported norn, else whoever is there. NoNorn
// only when nobody but exclude is of the other sex.
std::size_t Breeder::choosePartner(std::size_t norn, const std::vector<std::size_t>& pool,
                                   std::int32_t generation, std::size_t exclude) {
    const bool wantFemale = !norns_[norn].Female;
    auto suits = [&](std::size_t other) {
        return other != exclude && norns_[other].Female == wantFemale;
    };
    // In a big world a norn meets only some of its generation.
    constexpr std::size_t Acquaintances = 64;
    std::vector<std::size_t> candidates;
    if (pool.size() <= Acquaintances) {
        std::copy_if(pool.begin(), pool.end(), std::back_inserter(candidates), suits);
    } else {
        for (std::size_t k = 0; k < Acquaintances; ++k) {
            const std::size_t other = random_.pick(pool);
            if (suits(other)) {
                candidates.push_back(other);
            }
        }
    }
    std::vector<std::size_t> importCandidates;
    for (std::size_t k = 0; k < std::min<std::size_t>(imports_.size(), 8); ++k) {
        const std::size_t other = random_.pick(imports_);
        if (suits(other)) {
            importCandidates.push_back(other);
        }
    }

    const double roll = random_.unit();
    if (!importCandidates.empty() && (candidates.empty() || roll < 0.08)) {
        return random_.pick(importCandidates);
    }
    if (!candidates.empty()) {
        std::vector<std::size_t> close;
        for (std::size_t other : candidates) {
            if (roll < 0.45 ? siblings(norn, other) : roll < 0.7 && cousins(norn, other)) {
                close.push_back(other);
            }
        }
        return random_.pick(close.empty() ? candidates : close);
    }
    // Nobody of the other sex in this generation: an older norn.
    for (std::int32_t g = generation - 2; g >= 1; --g) {
        const std::vector<std::size_t>& older = byGeneration_[static_cast<std::size_t>(g)];
        std::copy_if(older.begin(), older.end(), std::back_inserter(candidates), suits);
        if (!candidates.empty()) {
            return random_.pick(candidates);
        }
    }
    return NoNorn;
}

// Breeds `size` norns of `generation`: each has a parent of the generation
// before and a partner of that generation or older, so it lands exactly here.
void Breeder::breedGeneration(std::int32_t generation, std::size_t size) {
    const std::vector<std::size_t> pool = byGeneration_[static_cast<std::size_t>(generation - 1)];
    std::vector<std::size_t> order = pool;
    random_.shuffle(order);
    const double kidsPerCouple = 2.0 + random_.unit();
    const std::size_t coupleCount = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::lround(static_cast<double>(size) / kidsPerCouple)), 1, size);

    struct Couple {
        std::size_t mother, father;
    };
    std::vector<Couple> couples;
    for (std::size_t c = 0; couples.size() < coupleCount; ++c) {
        // A mother's second partner: her children become half-siblings.
        if (!couples.empty() && random_.chance(0.2)) {
            const Couple previous = couples.back();
            const std::size_t father =
                choosePartner(previous.mother, pool, generation, previous.father);
            if (father != NoNorn) {
                couples.push_back({previous.mother, father});
                continue;
            }
        }
        const std::size_t primary = order[c % order.size()];
        const std::size_t partner = choosePartner(primary, pool, generation, NoNorn);
        if (norns_[primary].Female) {
            couples.push_back({primary, partner});
        } else {
            couples.push_back({partner, primary});
        }
    }

    // Those born first breed first, so that a generation need not wait
    // alive all together for its turn.
    std::stable_sort(couples.begin(), couples.end(), [](const Couple& a, const Couple& b) {
        return std::max(a.mother, a.father) < std::max(b.mother, b.father);
    });
    std::vector<std::size_t> kids(couples.size(), 1);
    for (std::size_t extra = couples.size(); extra < size; ++extra) {
        ++kids[static_cast<std::size_t>(random_.below(couples.size()))];
    }
    // Couples breed one after the other, the next now and then starting
    // before the last has finished.
    std::vector<std::size_t> births;
    for (std::size_t c = 0; c < couples.size(); ++c) {
        births.insert(births.end(), kids[c], c);
    }
    for (std::size_t i = 1; i < births.size(); ++i) {
        if (random_.chance(0.3)) {
            std::swap(births[i - 1], births[i]);
        }
    }
    for (std::size_t c : births) {
        const std::size_t child =
            emit(random_.chance(0.5), couples[c].mother, couples[c].father, generation);
        byGeneration_[static_cast<std::size_t>(generation)].push_back(child);
    }
}

// Deaths: a norn lives until its last child is born and a little longer;
// when more than AliveLimit would be alive, the oldest of those that have
// had all their children die first.
void Breeder::settleLives() {
    const std::size_t count = norns_.size();
    std::vector<std::size_t> lastChild(count);
    std::iota(lastChild.begin(), lastChild.end(), std::size_t{0});
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t parent : {norns_[i].Mother, norns_[i].Father}) {
            if (parent != NoNorn) {
                lastChild[parent] = std::max(lastChild[parent], i);
            }
        }
    }
    // Both lists by the birth before which a norn may die: when crowded, and
    // of old age.
    std::vector<std::vector<std::size_t>> mayDieAt(count + 1), diesAt(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        mayDieAt[lastChild[i] + 1].push_back(i);
        const std::size_t oldAge = lastChild[i] + 2 + random_.below(AliveLimit);
        if (oldAge < count) {
            diesAt[oldAge].push_back(i);
        }
    }
    std::vector<bool> dead(count, false);
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> done;
    std::size_t alive = 0;
    auto die = [&](std::size_t norn) {
        if (!dead[norn]) {
            dead[norn] = true;
            deathOrder_.push_back(norn);
            --alive;
        }
    };
    for (std::size_t birth = 0; birth < count; ++birth) {
        for (std::size_t norn : mayDieAt[birth]) {
            done.push(norn);
        }
        for (std::size_t norn : diesAt[birth]) {
            die(norn);
        }
        while (alive >= AliveLimit && !done.empty()) {
            die(done.top());
            done.pop();
        }
        ++alive;
        mostAlive_ = std::max(mostAlive_, alive);
    }
    for (std::size_t i = 0; i < count; ++i) {
        norns_[i].Dead = dead[i];
    }
    for (std::size_t norn : deathOrder_) {
        norns_[norn].InAlbum = random_.chance(0.75);
    }
}

// One longest line of ancestors, kept clear of every quirk so that linking
// the register still finds the whole depth.
std::vector<bool> Breeder::deepestLine() const {
    std::vector<bool> kept(norns_.size(), false);
    std::size_t deepest = 0;
    for (std::size_t i = 0; i < norns_.size(); ++i) {
        if (norns_[i].Generation >= norns_[deepest].Generation) {
            deepest = i;
        }
    }
    std::vector<std::size_t> open{deepest};
    while (!open.empty()) {
        const std::size_t norn = open.back();
        open.pop_back();
        if (norn == NoNorn || kept[norn]) {
            continue;
        }
        kept[norn] = true;
        open.push_back(norns_[norn].Mother);
        open.push_back(norns_[norn].Father);
    }
    return kept;
}

void Breeder::applyQuirks(const std::vector<bool>& kept) {
    const std::size_t count = norns_.size();
    std::vector<std::size_t> childless, bred;
    for (std::size_t i = 0; i < count; ++i) {
        if (!kept[i] && !founder_[i] && !norns_[i].Imported) {
            (children_[i] == 0 ? childless : bred).push_back(i);
        }
    }
    random_.shuffle(childless);
    random_.shuffle(bred);

    // Parents entered wrongly or lost, only where no descendant depends on it.
    const std::size_t wrong = std::min(childless.size(), std::max<std::size_t>(1, count / 150));
    const std::size_t empty =
        std::min(childless.size() - wrong, std::max<std::size_t>(1, count / 200));
    for (std::size_t k = 0; k < wrong + empty; ++k) {
        SampleNorn& norn = norns_[childless[k]];
        const bool father = random_.chance(0.6);
        (father ? norn.FatherMoniker : norn.MotherMoniker) = k < wrong ? monikers_.next() : "";
        (father ? norn.Father : norn.Mother) = NoNorn;
    }

    // Entries standing before their mother's, now and then of a norn with
    // children of its own (whose generations then come out too low until a
    // refresh).
    std::vector<std::size_t> movable = bred;
    movable.insert(movable.end(), childless.begin() + static_cast<std::ptrdiff_t>(wrong + empty),
                   childless.end());
    const std::size_t misordered = std::max<std::size_t>(1, count / 250);
    for (std::size_t k = 0, moved = 0; k < movable.size() && moved < misordered; ++k) {
        SampleNorn& norn = norns_[movable[k]];
        if (norn.Mother != NoNorn) {
            registerKey_[movable[k]] = registerKey_[norn.Mother] - 1;
            norn.OutOfOrder = true;
            ++moved;
        }
    }

    // One owner text of exactly 8 characters.
    norns_[static_cast<std::size_t>(random_.below(count))]
        .Owner[static_cast<std::size_t>(random_.below(4))] = PhoneNumber;
}

// Test option: later entries take the monikers of earlier ones. Both are
// childless, so no norn's parents change.
void Breeder::duplicateMonikers(const std::vector<bool>& kept) {
    std::vector<std::size_t> childless;
    for (std::size_t i = 0; i < norns_.size(); ++i) {
        if (!kept[i] && children_[i] == 0) {
            childless.push_back(i);
        }
    }
    random_.shuffle(childless);
    for (std::size_t k = 0; k < options_.DuplicateMonikers && 2 * k + 1 < childless.size(); ++k) {
        const auto [earlier, later] = std::minmax(childless[2 * k], childless[2 * k + 1]);
        norns_[later].Moniker = norns_[earlier].Moniker;
    }
}

Population Breeder::finish() {
    const std::size_t count = norns_.size();
    // Generations anew: a quirk may have cut a parent off.
    std::int32_t depth = 0;
    for (SampleNorn& norn : norns_) {
        norn.Generation = 1;
        for (std::size_t parent : {norn.Mother, norn.Father}) {
            if (parent != NoNorn) {
                norn.Generation = std::max(norn.Generation, norns_[parent].Generation + 1);
            }
        }
        depth = std::max(depth, norn.Generation);
    }

    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return registerKey_[a] < registerKey_[b];
    });
    std::vector<std::size_t> position(count);
    for (std::size_t i = 0; i < count; ++i) {
        position[order[i]] = i;
    }
    auto moved = [&](std::size_t index) { return index == NoNorn ? NoNorn : position[index]; };

    Population population;
    population.Seed = options_.Seed;
    population.Depth = depth;
    population.MostAlive = mostAlive_;
    population.Norns.reserve(count);
    for (std::size_t index : order) {
        SampleNorn& norn = norns_[index];
        norn.Mother = moved(norn.Mother);
        norn.Father = moved(norn.Father);
        population.Norns.push_back(std::move(norn));
    }
    for (std::size_t index : deathOrder_) {
        if (population.Norns[position[index]].InAlbum) {
            population.Album.push_back(position[index]);
        }
    }
    return population;
}

void Breeder::chooseAlbumsAndExports(Population& population) {
    std::vector<SampleNorn>& norns = population.Norns;
    const std::size_t count = norns.size();

    // Photo albums: the first norn (shown at start) always has one.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    random_.shuffle(order);
    std::swap(*std::find(order.begin(), order.end(), std::size_t{0}), order.front());
    const std::size_t albums = std::min(options_.PhotoAlbums, (count * 3 + 4) / 5);
    for (std::size_t k = 0; k < albums; ++k) {
        const double roll = random_.unit();
        norns[order[k]].PhotoCount = roll < 0.3    ? 1
                                     : roll < 0.55 ? 2
                                     : roll < 0.75 ? 3
                                     : roll < 0.85 ? 4
                                                   : random_.between(5, 8);
    }
    if (options_.Quirks && albums >= 3) {
        norns[order[1]].PhotoCount = 0;
        norns[order[2]].PhotoCount = 12;
    }

    // Export files are named after the norn, so only norns whose name no
    // other norn carries get one; some of them lack a parent.
    std::unordered_map<std::string, std::size_t> nameCount;
    for (const SampleNorn& norn : norns) {
        ++nameCount[norn.Name];
    }
    std::vector<std::size_t> orphans, others;
    for (std::size_t i = 0; i < count; ++i) {
        if (!norns[i].Name.empty() && nameCount[norns[i].Name] == 1) {
            const bool orphan = norns[i].Mother == NoNorn || norns[i].Father == NoNorn;
            (orphan ? orphans : others).push_back(i);
        }
    }
    random_.shuffle(orphans);
    random_.shuffle(others);
    std::vector<std::size_t> exported(
        orphans.begin(), orphans.begin() + std::min<std::ptrdiff_t>(2, std::ssize(orphans)));
    others.insert(others.end(), orphans.begin() + std::ssize(exported), orphans.end());
    for (std::size_t k = 0; k < others.size() && exported.size() < options_.Exports; ++k) {
        exported.push_back(others[k]);
    }
    exported.resize(std::min(exported.size(), options_.Exports));
    for (std::size_t k = 0; k < exported.size(); ++k) {
        SampleNorn& norn = norns[exported[k]];
        // A young norn's data is smaller: its record comes before offset 82,000.
        norn.ExportDataSize = k == 1 ? 24000 + random_.below(30000) : 82500 + random_.below(14000);
    }
    const auto mother = std::find_if(exported.begin(), exported.end(),
                                     [&](std::size_t i) { return norns[i].Female; });
    if (mother != exported.end()) {
        norns[*mother].Pregnant = true;
    }
}

Population Breeder::breed() {
    const std::size_t size = options_.Size;
    const std::int32_t depth = options_.Depth;
    if (size == 0) {
        Population empty;
        empty.Seed = options_.Seed;
        return empty;
    }
    if (depth < 1 || (depth >= 2 && size < static_cast<std::size_t>(depth) + 1)) {
        throw std::invalid_argument("the register is too small for this many generations");
    }
    // Births over at most three and a half years, at most 14 hours apart on
    // average, from a spring day between 2019 and 2020.
    meanGap_ = std::clamp<std::int64_t>(1839600 / static_cast<std::int64_t>(size), 1, 14 * 60);
    clock_ = 17987 * 24 * 60 + static_cast<std::int64_t>(random_.below(365)) * 24 * 60 + 8 * 60;
    byGeneration_.resize(static_cast<std::size_t>(depth) + 1);

    const std::size_t generations = static_cast<std::size_t>(depth) - 1;
    const std::size_t founders =
        depth == 1 ? size : std::min(std::clamp<std::size_t>(size / 40, 2, 6), size - generations);
    const std::size_t imports =
        depth == 1 ? 0 : std::min((size * 3 + 50) / 100, size - founders - generations);
    for (std::size_t k = 0; k < founders; ++k) {
        emitFounder(k == 0 || (k != 1 && random_.chance(0.5)));
    }
    std::vector<std::size_t> arrivals(static_cast<std::size_t>(depth) + 1, 0);
    for (std::size_t k = 0; k < imports; ++k) {
        ++arrivals[2 + static_cast<std::size_t>(random_.below(generations))];
    }
    const std::vector<std::size_t> sizes =
        depth == 1 ? std::vector<std::size_t>{}
                   : generationSizes(random_, size - founders - imports, depth);
    for (std::int32_t g = 2; g <= depth; ++g) {
        clock_ += 3 * meanGap_; // the new generation grows up first
        for (std::size_t k = 0; k < arrivals[static_cast<std::size_t>(g)]; ++k) {
            emitImport();
        }
        breedGeneration(g, sizes[static_cast<std::size_t>(g)]);
    }

    registerKey_.resize(norns_.size());
    for (std::size_t i = 0; i < norns_.size(); ++i) {
        registerKey_[i] = 2 * static_cast<std::int64_t>(i);
    }
    settleLives();
    const std::vector<bool> kept = deepestLine();
    if (options_.Quirks) {
        applyQuirks(kept);
    }
    duplicateMonikers(kept);
    Population population = finish();
    chooseAlbumsAndExports(population);
    return population;
}

} // namespace

Population MakePopulation(const SampleOptions& options) {
    Random random(options.Seed);
    return Breeder(options, random).breed();
}

} // namespace sippora::sample
