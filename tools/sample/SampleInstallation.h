#pragma once

#include "sample/GameFileBytes.h"
#include "sample/GameTexts.h"
#include "sample/PhotoAlbum.h"
#include "sample/Population.h"
#include "sample/SampleOptions.h"
#include "sample/Sounds.h"

#include <filesystem>
#include <string>

namespace sippora::sample {

// Where WriteInstallation put the game.
struct InstallationPaths {
    std::filesystem::path Prefix;        // the Wine prefix (WINEPREFIX)
    std::filesystem::path MainDirectory; // host path of the game's main directory
    // The registry values, Windows paths in Windows-1252 ending in "\".
    std::string MainDirectoryValue; // "C:\Program Files\Creatures\"
    std::string PaletteDirectoryValue;
    std::string SoundDirectoryValue;
};

// The game's registry key in a Wine system.reg, with a few unrelated keys.
std::string SystemRegText(const SampleOptions& options);

// Writes out/prefix: system.reg, dosdevices/c: -> ../drive_c, and under
// drive_c the game's main directory with "The Register", "Album", the photo
// albums and the export files ("<name>.exp", straight in the main
// directory), "Palettes\palette.dta" and "Sounds\" with the three sounds.
// An existing out/prefix is removed first; nothing else under out is touched.
InstallationPaths WriteInstallation(const std::filesystem::path& out, const SampleOptions& options);
InstallationPaths WriteInstallation(const std::filesystem::path& out, const SampleOptions& options,
                                    const Population& population);

} // namespace sippora::sample
