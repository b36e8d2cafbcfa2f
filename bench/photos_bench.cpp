// Opening the largest photo album the game can count (255 photos): reading
// the file, decoding it through the palette and, where the windows are
// built, turning the photos into images. Goal: under 50 ms for all of it.

#include "core/photos/PhotoAlbum.h"
#include "core/photos/PhotoAlbumBytes.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// Only the windows' library brings Qt's print support along: the images are
// measured when the benchmark is linked with it.
#if defined(QT_PRINTSUPPORT_LIB)
#include "ui/photos/PhotoImages.h"
#define SIPPORA_BENCH_IMAGES 1
#endif

namespace {

using namespace sippora;

constexpr int LargestAlbum = 255;

// A 255-photo album in the game's layout, every tenth photo with a comment,
// written once to a temporary file.
class AlbumFile {
public:
    AlbumFile() {
        testing::PhotoAlbumBytes album(LargestAlbum);
        for (int k = 0; k < LargestAlbum; ++k) {
            album.GameRecord(k, "18:08 Jun 02 2020", k % 10 == 0 ? "Ein schöner Tag" : "");
        }
        path_ = std::filesystem::temp_directory_path() /
                ("sippora-bench-" + std::to_string(std::random_device{}()) + ".Photo Album");
        std::ofstream out(path_, std::ios::binary);
        out.write(reinterpret_cast<const char*>(album.Bytes().data()),
                  static_cast<std::streamsize>(album.Bytes().size()));
    }
    ~AlbumFile() { std::filesystem::remove(path_); }

    std::vector<std::uint8_t> Read() const {
        std::ifstream in(path_, std::ios::binary);
        std::vector<std::uint8_t> bytes(std::filesystem::file_size(path_));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }

private:
    std::filesystem::path path_;
};

const AlbumFile& File() {
    static const AlbumFile file;
    return file;
}

const Palette& BenchPalette() {
    static const Palette palette = testing::DistinctPalette();
    return palette;
}

void BM_ReadAlbumFile(benchmark::State& state) {
    for (auto _ : state) {
        auto bytes = File().Read();
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadAlbumFile)->Unit(benchmark::kMillisecond);

void BM_DecodeAlbum(benchmark::State& state) {
    const auto bytes = File().Read();
    for (auto _ : state) {
        const PhotoAlbum album = DecodePhotoAlbum(bytes, BenchPalette());
        if (album.Photos.size() != LargestAlbum) {
            state.SkipWithError("album not decoded whole");
        }
        benchmark::DoNotOptimize(album.Photos.data());
    }
}
BENCHMARK(BM_DecodeAlbum)->Unit(benchmark::kMillisecond);

void BM_ReadAndDecodeAlbum(benchmark::State& state) {
    for (auto _ : state) {
        const PhotoAlbum album = DecodePhotoAlbum(File().Read(), BenchPalette());
        benchmark::DoNotOptimize(album.Photos.data());
    }
}
BENCHMARK(BM_ReadAndDecodeAlbum)->Unit(benchmark::kMillisecond);

#ifdef SIPPORA_BENCH_IMAGES
void BM_ReadDecodeAndMakeImages(benchmark::State& state) {
    for (auto _ : state) {
        const QList<QImage> images = PhotoImages(DecodePhotoAlbum(File().Read(), BenchPalette()));
        benchmark::DoNotOptimize(images.data());
    }
}
BENCHMARK(BM_ReadDecodeAndMakeImages)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK_MAIN();
