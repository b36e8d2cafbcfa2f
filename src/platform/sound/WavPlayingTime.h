#pragma once

#include <chrono>
#include <optional>
#include <QString>

namespace sippora {

// How long the WAV file at `path` plays, from its header: the data chunk's
// size over the format's bytes per second. Nothing when the file is missing
// or is not an uncompressed (PCM or floating-point) RIFF WAVE file with a
// format and a data chunk: files that the sound player could not play, and on
// which Qt's sound effect would wait in its loading state for ever.
std::optional<std::chrono::milliseconds> wavPlayingTime(const QString& path);

} // namespace sippora
