// make-sample-installation: writes a made-up Creatures installation in a
// Wine prefix, for the demo, the tests and the benchmarks.

#include "sample/SampleInstallation.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Exit status 2 marks a usage error, apart from 1 for a failure while generating or writing.
int usage() {
    std::cerr << "usage: make-sample-installation --out DIR "
                 "[--preset demo|huge|lineage99|medium2000] [--seed N]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace sippora::sample;
    std::string out;
    std::string preset = "demo";
    std::string seed;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Every accepted argument is a flag followed by a value, so a last argument without one is
        // a usage error, even an unknown flag. A repeated flag keeps its last value.
        if (i + 1 >= argc) {
            return usage();
        }
        if (argument == "--out") {
            out = argv[++i];
        } else if (argument == "--preset") {
            preset = argv[++i];
        } else if (argument == "--seed") {
            seed = argv[++i];
        } else {
            return usage();
        }
    }
    SampleOptions options;
    if (preset == "demo") {
        options = SampleOptions::Demo();
    } else if (preset == "huge") {
        options = SampleOptions::Huge();
    } else if (preset == "lineage99") {
        options = SampleOptions::Lineage99();
    } else if (preset == "medium2000") {
        options = SampleOptions::Medium2000();
    } else {
        return usage();
    }
    if (out.empty()) {
        return usage();
    }
    // The seed is applied after the preset, so --seed replaces only the preset's seed. An empty
    // value leaves the preset's seed.
    if (!seed.empty()) {
        char* end = nullptr;
        options.Seed = std::strtoull(seed.c_str(), &end, 10);
        // strtoull must consume the whole text, so a value such as "12x" is rejected.
        if (*end != '\0') {
            return usage();
        }
    }
    // Any std::exception from generating or writing is reported on stderr with exit status 1.
    try {
        // The population is made once, and the same object is both written and summarized.
        const Population population = MakePopulation(options);
        const InstallationPaths paths = WriteInstallation(out, options, population);
        std::cout << population.Norns.size() << " norns over " << population.Depth
                  << " generations (at most " << population.MostAlive << " alive at a time) in "
                  << paths.MainDirectory.string() << "\n"
                  << "WINEPREFIX=" << paths.Prefix.string() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "make-sample-installation: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
