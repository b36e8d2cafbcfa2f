#pragma once

#include "core/data/GameFiles.h"

#include <string_view>

namespace sippora::sample {

// The game's sounds that the program plays, as short generated tones.
enum class SampleSound {
    Start,   // "MU08.wav", a short tune
    NoAlbum, // "blib.wav", a blip
    Closing, // "hrpd.wav", a falling tone
};

std::string_view SoundFileName(SampleSound sound);

// A valid PCM WAV file (mono, 16 bits, 22,050 Hz), shorter than 2 seconds.
Bytes WavBytes(SampleSound sound);

} // namespace sippora::sample
