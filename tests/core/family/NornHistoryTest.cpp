/*
 * Runs NornHistory through short scripts of visits, back and forward steps and removals, and
 * compares the entries and the current position with expected strings. A removal filters entries
 * by moniker through keepOnly; the cases expect neighbours that become equal to merge, and the
 * current entry to give way to the one before it, or the one after when none is before. A separate
 * test checks that visits past Capacity drop the oldest entries.
 */
#include "core/family/NornHistory.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace sippora {
namespace {

// A script of steps: a word shows that norn, "<" goes back, ">" forward,
// "-A,B" reads the table anew without A and B. The history comes out as its
// entries with the current one in brackets: "A [B] C".
std::string HistoryAfter(const std::string& script) {
    NornHistory history;
    std::istringstream steps(script);
    std::string step;
    // Steps are split on whitespace, so an empty script leaves the history untouched and prints as
    // an empty string.
    while (steps >> step) {
        if (step == "<") {
            history.back();
        } else if (step == ">") {
            history.forward();
        } else if (step[0] == '-') {
            std::set<std::string> gone;
            std::istringstream names(step.substr(1));
            // The names after the dash are split on commas, so "-B,C" removes both B and C in one
            // keepOnly call.
            for (std::string name; std::getline(names, name, ',');) {
                gone.insert(name);
            }
            // keepOnly keeps the entries for which the predicate holds, so it returns false for
            // each listed moniker.
            history.keepOnly([&](const ShownNorn& n) { return !gone.contains(n.Moniker); });
        } else {
            // The word fills both fields, so the moniker printed and filtered on is the word
            // itself.
            history.visit({step, step});
        }
    }
    std::string shown;
    for (std::size_t i = 0; i < history.entries().size(); ++i) {
        const std::string& name = history.entries()[i].Moniker;
        // Only the entry at current() is bracketed; with no entries nothing is printed.
        shown += (shown.empty() ? "" : " ") + (i == history.current() ? "[" + name + "]" : name);
    }
    return shown;
}

struct HistoryCase {
    const char* name;
    const char* script;
    const char* expected;
};

class NornHistoryTest : public testing::TestWithParam<HistoryCase> {};

TEST_P(NornHistoryTest, EndsAsExpected) {
    EXPECT_EQ(HistoryAfter(GetParam().script), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NornHistoryTest,
    testing::Values(
        HistoryCase{"Empty", "", ""}, HistoryCase{"BackOnEmpty", "< >", ""},
        HistoryCase{"Visits", "A B C", "A B [C]"},
        HistoryCase{"SameNornTwiceIsOneEntry", "A B B", "A [B]"},
        HistoryCase{"BackAndForward", "A B C < <", "[A] B C"},
        HistoryCase{"BackStopsAtTheStart", "A B < < <", "[A] B"},
        HistoryCase{"ForwardStopsAtTheEnd", "A B < > > >", "A [B]"},
        HistoryCase{"VisitAfterBackDropsWhatLayAhead", "A B C < < D", "A [D]"},
        HistoryCase{"VisitOfTheCurrentKeepsWhatLiesAhead", "A B C < B", "A [B] C"},
        HistoryCase{"RemovedEntriesAreSkipped", "A B C D -B,C <", "[A] D"},
        HistoryCase{"RemovedCurrentGivesWayToTheOneBefore", "A B C < -B", "[A] C"},
        HistoryCase{"RemovedCurrentAtTheStartGivesWayToTheNext", "A B C < < -A", "[B] C"},
        HistoryCase{"NeighboursThatMeetAreOne", "A B A C -B", "A [C]"},
        HistoryCase{"CurrentFoldedIntoItsEqualNeighbour", "A B A < -B", "[A]"},
        HistoryCase{"AllRemoved", "A B -A,B", ""},
        HistoryCase{"VisitAfterAllRemoved", "A B -A,B C", "[C]"}),
    [](const testing::TestParamInfo<HistoryCase>& info) { return info.param.name; });

TEST(NornHistory, KeepsTheNewestEntriesUpToItsCapacity) {
    NornHistory history;
    // Capacity plus five distinct visits: the five oldest ("0" to "4") are dropped, so the first
    // kept moniker is "5" and the current position is the last slot.
    for (std::size_t i = 0; i < NornHistory::Capacity + 5; ++i) {
        history.visit({std::to_string(i), "n"});
    }
    ASSERT_EQ(history.entries().size(), NornHistory::Capacity);
    EXPECT_EQ(history.entries().front().Moniker, "5");
    EXPECT_EQ(history.current(), NornHistory::Capacity - 1);
}

} // namespace
} // namespace sippora
