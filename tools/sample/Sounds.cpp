/*
 * Generates the three sounds as 16-bit mono PCM WAV files. compose mixes notes into a buffer of
 * doubles at 22,050 samples per second. WavBytes then writes the 44-byte RIFF header and each
 * sample, clamped to [-1, 1] and scaled to ±32000.
 */
#include "sample/Sounds.h"

#include "core/data/GameTextWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sippora::sample {

namespace {

constexpr int SampleRate = 22050;

void appendTag(Bytes& out, std::string_view tag) {
    for (char c : tag) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

// One note: a sine with a few overtones under a quick attack and an
// exponential fade; frequency glides from `from` to `to` Hz.
void addNote(std::vector<double>& samples, double start, double length, double from, double to,
             double volume) {
    // Start and length in seconds become sample indices by truncation; the 0.15 s blip gives 3307
    // samples.
    const auto first = static_cast<std::size_t>(start * SampleRate);
    const auto count = static_cast<std::size_t>(length * SampleRate);
    // The buffer only grows, so overlapping notes add onto samples already there instead of
    // replacing them.
    if (samples.size() < first + count) {
        samples.resize(first + count, 0.0);
    }
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double frequency = from + (to - from) * t / length;
        // Phase is summed per sample, so it follows the gliding frequency without jumps.
        phase += 2 * std::numbers::pi * frequency / SampleRate;
        // The envelope ramps linearly to full over the first 10 ms, then decays to e^-3 (about 5%)
        // at the note's end.
        const double envelope = std::min(1.0, t / 0.01) * std::exp(-3.0 * t / length);
        const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        // The overtone weights sum to 1.4, so dividing by 1.4 keeps a single note within ±volume.
        samples[first + i] += volume * envelope * tone / 1.4;
    }
}

std::vector<double> compose(SampleSound sound) {
    std::vector<double> samples;
    switch (sound) {
    case SampleSound::Start: {
        // A rising little tune, C E G C'.
        const double notes[] = {523.25, 659.25, 783.99, 1046.5};
        // Notes start 0.22 s apart but the first three last 0.3 s, so each overlaps the next. The
        // last rings 0.7 s and ends at 0.66 + 0.7 = 1.36 s.
        for (int i = 0; i < 4; ++i) {
            addNote(samples, 0.22 * i, i == 3 ? 0.7 : 0.3, notes[i], notes[i], 0.5);
        }
        break;
    }
    case SampleSound::NoAlbum:
        addNote(samples, 0, 0.15, 880, 1320, 0.6);
        break;
    case SampleSound::Closing:
        addNote(samples, 0, 0.8, 660, 220, 0.6);
        break;
    }
    return samples;
}

} // namespace

std::string_view SoundFileName(SampleSound sound) {
    switch (sound) {
    case SampleSound::Start:
        return "MU08.wav";
    case SampleSound::NoAlbum:
        return "blib.wav";
    case SampleSound::Closing:
        return "hrpd.wav";
    }
    // Reached only for a value outside the enum; it gives an empty name.
    return {};
}

Bytes WavBytes(SampleSound sound) {
    const std::vector<double> samples = compose(sound);
    // Two bytes per sample: the blip's 3307 samples give 6614 data bytes and a RIFF size of 36 +
    // 6614.
    const std::uint64_t dataSize = samples.size() * 2;
    Bytes out;
    out.reserve(44 + dataSize);
    appendTag(out, "RIFF");
    AppendLittleEndian(out, 36 + dataSize, 4);
    appendTag(out, "WAVE");
    appendTag(out, "fmt ");
    AppendLittleEndian(out, 16, 4);         // size of the format chunk
    AppendLittleEndian(out, 1, 2);          // PCM
    AppendLittleEndian(out, 1, 2);          // mono
    AppendLittleEndian(out, SampleRate, 4); // samples per second
    // Byte rate: 22,050 frames of 2 bytes is 44,100 bytes per second.
    AppendLittleEndian(out, SampleRate * 2, 4);
    AppendLittleEndian(out, 2, 2);  // bytes per sample frame
    AppendLittleEndian(out, 16, 2); // bits per sample
    appendTag(out, "data");
    AppendLittleEndian(out, dataSize, 4);
    for (double sample : samples) {
        // Clamping first keeps the scaled value within ±32000, inside int16 range. Mixed peaks
        // above 1 are cut flat.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32000));
        AppendLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

} // namespace sippora::sample
