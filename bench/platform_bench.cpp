// The platform's file-system work at start-up and per click:
//   ReadGameDirectory/<keys>/<win64>  the game's value out of a system.reg of
//                       that many keys (a fresh 64-bit prefix has about
//                       30,000, some 3 MB); win32 prefixes are scanned twice,
//                       once in vain for the Wow6432Node key
//   ReadRegisterThroughWine  the sample generator's largest installation
//                       (65,535 norns, umlaut main directory): registry value,
//                       path mapping with case folding, locked read
//   MapPathInLargeFolder  one case-folded lookup among 2,000 photo albums

#include "platform/files/HostPathMapper.h"
#include "platform/GameInstallation.h"
#include "platform/registry/WineRegistry.h"
#include "sample/SampleInstallation.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <QTemporaryDir>
#include <string>

namespace sippora {
namespace {

// A system.reg of `keys` keys, sorted as wineserver writes them, with the
// game's key in its alphabetical place.
std::string largeSystemReg(int keys, bool win64) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n";
    text += win64 ? "#arch=win64\n" : "#arch=win32\n";
    const auto block = [&](const std::string& path, int i) {
        text += "\n[" + path + "] 1797303620\n#time=1d6f0e1c2b3a4f5\n";
        text += "\"Name" + std::to_string(i) + "\"=\"C:\\\\windows\\\\system32\\\\x" +
                std::to_string(i) + ".dll\"\n\"Flags\"=dword:00000001\n";
        if (i % 10 == 0) {
            text += "\"Blob\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,\\\n"
                    "  14,15,16,17\n";
        }
    };
    for (int i = 0; i < keys / 2; ++i) {
        block("Software\\\\Classes\\\\CLSID\\\\{" + std::to_string(100000 + i) + "}", i);
    }
    const std::string node = win64 ? "Software\\\\Wow6432Node\\\\" : "Software\\\\";
    text += "\n[" + node +
            "Millennium Interactive\\\\Creatures\\\\1.0] 1797303620\n"
            "\"Main Directory\"=\"C:\\\\Program Files\\\\Creatures\\\\\"\n";
    for (int i = keys / 2; i < keys; ++i) {
        block("System\\\\CurrentControlSet\\\\Services\\\\S" + std::to_string(i), i);
    }
    return text;
}

void ReadGameDirectory(benchmark::State& state) {
    QTemporaryDir prefix;
    {
        std::ofstream file(prefix.filePath("system.reg").toStdString(), std::ios::binary);
        file << largeSystemReg(static_cast<int>(state.range(0)), state.range(1) != 0);
    }
    WineRegistry registry(prefix.path());
    for (auto _ : state) {
        std::string value = registry.ReadGameDirectory("Main Directory");
        if (value.empty()) {
            state.SkipWithError("value not found");
        }
        benchmark::DoNotOptimize(value.data());
    }
}
BENCHMARK(ReadGameDirectory)
    ->Args({30000, 1})
    ->Args({30000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

void ReadRegisterThroughWine(benchmark::State& state) {
    QTemporaryDir out;
    sample::SampleOptions options = sample::SampleOptions::Huge();
    options.UmlautMainDirectory = true;
    options.PhotoAlbums = 0;
    options.Exports = 0;
    const auto paths = sample::WriteInstallation(out.path().toStdString(), options);
    GameInstallation game(std::make_unique<WineRegistry>(QString::fromStdString(paths.Prefix)),
                          HostPathMapper(paths.Prefix));
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The value in lower case, so every component is case-folded.
        std::string main = game.ReadGameDirectory("main directory");
        auto content = game.ReadFile(main + "the register");
        if (!content) {
            state.SkipWithError("register not read");
            break;
        }
        bytes = content->size();
        benchmark::DoNotOptimize(content->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(ReadRegisterThroughWine)->Unit(benchmark::kMillisecond);

void MapPathInLargeFolder(benchmark::State& state) {
    QTemporaryDir prefix;
    const std::string root = prefix.path().toStdString();
    std::filesystem::create_directories(root + "/drive_c/Creatures");
    std::filesystem::create_directories(root + "/dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", root + "/dosdevices/c:");
    for (int i = 0; i < 2000; ++i) {
        std::ofstream(root + "/drive_c/Creatures/" + std::to_string(40000000 + i) + ".Photo Album");
    }
    const HostPathMapper mapper(root);
    for (auto _ : state) {
        std::string path = mapper.toHostPath("C:\\CREATURES\\40001999.PHOTO ALBUM");
        benchmark::DoNotOptimize(path.data());
    }
}
BENCHMARK(MapPathInLargeFolder)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sippora

BENCHMARK_MAIN();
