// Entering the tree page against loading the register, on the sample
// generator's worlds (Lineage99: 220 norns over 99 generations; Huge: 65,535
// norns; Medium2000: 2,000 norns over 15 generations):
//   Load                the register's bytes to a linked table (ParseRegister,
//                       LinkParents, LevelSiblings)
//   EnterTreePage       BuildFamilyTree, ExpandAll up to its row bound and
//                       SelectTreeNode with the deepest norn's name, on a shown
//                       QTreeView (offscreen) until it has painted
//   EnterTreePageCore   the same without Qt: the shared tree, the rows
//                       ExpandAll would open, the search
// heap_MB counts what entering adds to the heap and keeps while the page is
// open.
//
// And the build alone against the literal building loop (every norn compared
// with every node present at its turn, tests/core/familytree/ReferenceTree.h)
// on Medium2000: its whole tree has about 3.2 billion rows, far beyond what
// the literal loop can hold, so the two are compared on the register's first
// entries, as many as keep the literal tree near a million nodes.

#include "core/data/FamilyLinking.h"
#include "core/data/RegisterParser.h"
#include "core/familytree/FamilyTree.h"
#include "core/familytree/ReferenceTree.h"
#include "sample/GameFileBytes.h"
#include "sample/Population.h"
#include "sample/SampleOptions.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <malloc.h>
#include <map>
#include <string>
#include <vector>

#if __has_include(<QTreeView>)
#include "ui/mainwindow/FamilyTreeController.h"

#include <QApplication>
#include <QTreeView>
#define SIPPORA_BENCH_VIEW 1
#endif

namespace sippora {
namespace {

constexpr int ExpandAllRowBound = 5000;

struct World {
    Bytes Register;
    NornData NornTable;   // linked
    std::string DeepName; // of the last norn of the highest generation
};

NornData LoadTable(const Bytes& bytes) {
    NornData table = ParseRegisterTable(bytes);
    LinkParents(table);
    LevelSiblings(table);
    return table;
}

const World& WorldOf(const std::string& preset) {
    static std::map<std::string, World> worlds;
    auto it = worlds.find(preset);
    if (it == worlds.end()) {
        const auto options = preset == "Lineage99"    ? sample::SampleOptions::Lineage99()
                             : preset == "Medium2000" ? sample::SampleOptions::Medium2000()
                                                      : sample::SampleOptions::Huge();
        World world;
        world.Register = sample::RegisterBytes(sample::MakePopulation(options));
        world.NornTable = LoadTable(world.Register);
        std::int32_t highest = 0;
        for (const NornRecord& norn : world.NornTable.NornTable) {
            if (norn.Generation >= highest) {
                highest = norn.Generation;
                world.DeepName = world.NornTable.text(norn.Name);
            }
        }
        it = worlds.emplace(preset, std::move(world)).first;
    }
    return it->second;
}

double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void Load(benchmark::State& state, const std::string& preset) {
    const World& world = WorldOf(preset);
    for (auto _ : state) {
        auto table = LoadTable(world.Register);
        benchmark::DoNotOptimize(table.NornTable.data());
    }
    state.counters["norns"] = static_cast<double>(world.NornTable.NornTable.size());
}

// The rows ExpandAll opens, walked the same way on the core's tree.
int ExpandWithinBound(const FamilyTree& tree) {
    struct Level {
        FamilyTree::Node parent;
        std::size_t next;
        std::size_t count;
        bool top;
    };
    int laidOut = static_cast<int>(tree.topLevelCount());
    std::vector<Level> pending{{0, 0, tree.topLevelCount(), true}};
    while (!pending.empty()) {
        Level& level = pending.back();
        if (level.next == level.count) {
            pending.pop_back();
            continue;
        }
        const auto node =
            level.top ? tree.topLevel(level.next++) : tree.child(level.parent, level.next++);
        const auto children = static_cast<int>(tree.childCount(node));
        if (children == 0) {
            continue;
        }
        if (children > ExpandAllRowBound - laidOut) {
            break;
        }
        laidOut += children;
        pending.push_back({node, 0, tree.childCount(node), false});
    }
    return laidOut;
}

void EnterTreePageCore(benchmark::State& state, const std::string& preset) {
    const World& world = WorldOf(preset);
    double heap = 0;
    std::size_t depth = 0;
    for (auto _ : state) {
        const double before = HeapMegabytes();
        FamilyTree tree(world.NornTable);
        benchmark::DoNotOptimize(ExpandWithinBound(tree));
        const auto path = tree.findFirstContaining(world.DeepName);
        depth = path ? path->size() : 0;
        heap = HeapMegabytes() - before;
    }
    state.counters["heap_MB"] = heap;
    state.counters["depth"] = static_cast<double>(depth);
}

#ifdef SIPPORA_BENCH_VIEW
void EnterTreePage(benchmark::State& state, const std::string& preset) {
    const World& world = WorldOf(preset);
    // The page's view exists, shown, for the whole run, as in the main window.
    QTreeView TreeView1;
    TreeView1.resize(300, 400);
    FamilyTreeController controller(&TreeView1);
    TreeView1.show();
    QApplication::processEvents();
    const double before = HeapMegabytes();
    for (auto _ : state) {
        controller.BuildFamilyTree(world.NornTable);
        controller.enterTreePage(world.DeepName);
        TreeView1.repaint();
    }
    state.counters["heap_MB"] = HeapMegabytes() - before;
    std::size_t depth = 0;
    for (auto at = TreeView1.currentIndex(); at.isValid(); at = at.parent()) {
        ++depth;
    }
    state.counters["depth"] = static_cast<double>(depth);
}
#endif

// Medium2000's first entries, as many as keep the literal tree within
// `nodes` nodes (the shared tree counts them exactly).
NornData MediumPrefix(std::uint64_t nodes) {
    const auto& data = WorldOf("Medium2000").NornTable;
    const auto prefix = [&](std::size_t count) {
        NornData part = data;
        part.NornTable.resize(count);
        return part;
    };
    std::size_t count = data.NornTable.size();
    while (count > 0 && FamilyTree(prefix(count)).totalRows() > nodes) {
        count = count > 25 ? count - 25 : 0;
    }
    return prefix(count);
}

void BuildShared(benchmark::State& state) {
    const auto table = state.range(0) == 0
                           ? WorldOf("Medium2000").NornTable
                           : MediumPrefix(static_cast<std::uint64_t>(state.range(0)));
    std::uint64_t rows = 0;
    for (auto _ : state) {
        FamilyTree tree(table);
        rows = tree.totalRows();
    }
    state.counters["norns"] = static_cast<double>(table.NornTable.size());
    state.counters["rows"] = static_cast<double>(rows);
}

void BuildLiteral(benchmark::State& state) {
    const auto table = MediumPrefix(static_cast<std::uint64_t>(state.range(0)));
    std::size_t nodes = 0;
    for (auto _ : state) {
        const double before = HeapMegabytes();
        testing::ReferenceTree tree(testing::TextRecordsOf(table));
        state.counters["heap_MB"] = HeapMegabytes() - before;
        nodes = tree.nodeCount();
    }
    state.counters["norns"] = static_cast<double>(table.NornTable.size());
    state.counters["rows"] = static_cast<double>(nodes);
}

} // namespace
} // namespace sippora

using namespace sippora;

BENCHMARK_CAPTURE(Load, Lineage99, std::string("Lineage99"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnterTreePageCore, Lineage99, std::string("Lineage99"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, Huge, std::string("Huge"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnterTreePageCore, Huge, std::string("Huge"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, Medium2000, std::string("Medium2000"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnterTreePageCore, Medium2000, std::string("Medium2000"))
    ->Unit(benchmark::kMillisecond);
#ifdef SIPPORA_BENCH_VIEW
BENCHMARK_CAPTURE(EnterTreePage, Lineage99, std::string("Lineage99"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnterTreePage, Huge, std::string("Huge"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnterTreePage, Medium2000, std::string("Medium2000"))
    ->Unit(benchmark::kMillisecond);
#endif
// 0: the whole register, which only the shared tree can build.
BENCHMARK(BuildShared)->Arg(1'000'000)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLiteral)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
#ifdef SIPPORA_BENCH_VIEW
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
