/*
 * Builds the four named presets that main offers with --preset. Each starts from default-built
 * options, so the quirk, duplicate, umlaut and Win64 settings keep their defaults. Only the seed,
 * size, depth and the album and export limits are set.
 */
#include "sample/SampleOptions.h"

namespace sippora::sample {

SampleOptions SampleOptions::Demo() {
    SampleOptions options;
    options.Seed = 1996;
    options.Size = 250;
    options.Depth = 20;
    options.PhotoAlbums = 150;
    options.Exports = 12;
    return options;
}

SampleOptions SampleOptions::Huge() {
    SampleOptions options;
    options.Seed = 65535;
    options.Size = 65535;
    options.Depth = 50;
    options.PhotoAlbums = 60;
    options.Exports = 8;
    return options;
}

// 220 entries leave room for the 100 norns a 99-generation line needs: two founders, then one per
// generation.
SampleOptions SampleOptions::Lineage99() {
    SampleOptions options;
    options.Seed = 99;
    options.Size = 220;
    options.Depth = 99;
    options.PhotoAlbums = 60;
    options.Exports = 6;
    return options;
}

SampleOptions SampleOptions::Medium2000() {
    SampleOptions options;
    options.Seed = 2000;
    options.Size = 2000;
    options.Depth = 15;
    options.PhotoAlbums = 200;
    options.Exports = 12;
    return options;
}

} // namespace sippora::sample
