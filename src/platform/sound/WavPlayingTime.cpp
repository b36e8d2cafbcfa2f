/*
 * Works out a WAV file's playing time from its RIFF header alone, without decoding any samples. It
 * walks the chunks after the 12-byte RIFF/WAVE header and keeps only two values: the bytes per
 * second from "fmt " and the size of "data". The time is data bytes × 1000 / bytes per second,
 * truncated to whole milliseconds. For example, 100000 bytes at 44100 bytes per second gives 2267
 * ms.
 */
#include "platform/sound/WavPlayingTime.h"

#include "platform/files/RegularFile.h"

#include <cstdint>
#include <QFile>
#include <QtEndian>

namespace sippora {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

std::uint32_t le32(const char* p) {
    return qFromLittleEndian<std::uint32_t>(p);
}

std::uint16_t le16(const char* p) {
    return qFromLittleEndian<std::uint16_t>(p);
}

} // namespace

// Any failure (no regular file, short header, a compressed format, a missing chunk) gives nullopt
// rather than a time.
std::optional<std::chrono::milliseconds> wavPlayingTime(const QString& path) {
    QFile file;
    if (!openRegularFileForReading(file, path)) {
        return std::nullopt;
    }
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::optional<std::uint32_t> bytesPerSecond;
    std::optional<qint64> dataSize;
    // Other chunks, such as LIST, are skipped by seeking to `next`. The loop ends as soon as both
    // values are known, in whichever order the chunks come.
    while (!bytesPerSecond || !dataSize) {
        const QByteArray header = file.read(8);
        if (header.size() != 8) {
            return std::nullopt;
        }
        // The size is widened to 64 bits, so even 0xFFFFFFFF stays positive and the sums below
        // cannot overflow.
        const qint64 size = le32(header.constData() + 4);
        const qint64 next = file.pos() + size + (size & 1); // chunks are padded to even sizes
        if (header.startsWith("fmt ")) {
            // Only the first 40 bytes matter: the tag at offset 0, the bytes per second at 8, and
            // the extensible sub-format at 24.
            const QByteArray format = file.read(qMin<qint64>(size, 40));
            if (format.size() < 16) {
                return std::nullopt;
            }
            auto tag = le16(format.constData());
            if (tag == FormatExtensible && format.size() >= 26) {
                tag = le16(format.constData() + 24); // the sub-format's first two bytes
            }
            // Compressed formats are refused, because their bytes per second do not give a time
            // that can be trusted.
            if (tag != FormatPcm && tag != FormatFloat) {
                return std::nullopt;
            }
            bytesPerSecond = le32(format.constData() + 8);
        } else if (header.startsWith("data")) {
            // A writer that never filled in the size (0xFFFFFFFF) or a cut-off
            // file: the data run to the end of the file.
            const qint64 remaining = file.size() - file.pos();
            dataSize = qMin(size, remaining);
        }
        // Seeking past a truncated file's end ends the walk, and the checks below then decide.
        if (!file.seek(next)) {
            break;
        }
    }
    // A zero byte rate would divide by zero.
    if (!bytesPerSecond || *bytesPerSecond == 0 || !dataSize) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(*dataSize * 1000 / *bytesPerSecond);
}

} // namespace sippora
