/*
 * Builds a WAVE file in memory: a RIFF header, a 16-byte fmt chunk, an optional LIST chunk and a
 * data chunk of silent samples, with every number written little-endian.
 */
#pragma once

#include <cstdint>
#include <QByteArray>
#include <QtEndian>

namespace sippora::testing {

// A RIFF WAVE file of silence: `formatTag` 1 is PCM. `extraChunk` puts an
// odd-sized LIST chunk before the data, as editors write them.
inline QByteArray wavBytes(std::uint32_t sampleRate, std::uint16_t channels,
                           std::uint16_t bitsPerSample, std::uint32_t sampleFrames,
                           std::uint16_t formatTag = 1, bool extraChunk = false,
                           std::uint32_t declaredDataSize = 0) {
    const auto le32 = [](QByteArray& out, std::uint32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    const auto le16 = [](QByteArray& out, std::uint16_t v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    // Bytes per sample frame: 2 channels of 16 bits give 4.
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
    // With 4-byte frames, 100 frames give 400 data bytes.
    const std::uint32_t dataSize = sampleFrames * blockAlign;
    QByteArray body("WAVE");
    body.append("fmt ");
    le32(body, 16);
    le16(body, formatTag);
    le16(body, channels);
    le32(body, sampleRate);
    // Byte rate: 22050 Hz with 4-byte frames gives 88200.
    le32(body, sampleRate * blockAlign);
    le16(body, blockAlign);
    le16(body, bitsPerSample);
    if (extraChunk) {
        body.append("LIST");
        // Five bytes of content, an odd count, so a pad byte follows that the size leaves out.
        le32(body, 5);
        body.append("INFOx");
        body.append('\0'); // padding to an even size
    }
    body.append("data");
    // A non-zero declaredDataSize lets the header claim a size other than the bytes that follow.
    le32(body, declaredDataSize != 0 ? declaredDataSize : dataSize);
    // Silence is 0x80 for unsigned 8-bit samples and zero for wider ones.
    body.append(QByteArray(static_cast<qsizetype>(dataSize), bitsPerSample == 8 ? '\x80' : '\0'));
    QByteArray file("RIFF");
    // The RIFF size counts everything after it, starting with WAVE.
    le32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

} // namespace sippora::testing
