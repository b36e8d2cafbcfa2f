/*
 * Checks wavPlayingTime, which works out a WAV file's playing time from its header and gives
 * nothing for any file it cannot time.
 */
#include "platform/sound/WavPlayingTime.h"

#ifndef _WIN32
#include "support/FifoInPlace.h"
#endif
#include "support/WavBytes.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace sippora {
namespace {

using namespace std::chrono_literals;
using testing::wavBytes;

// Each expected time is the fourth argument of wavBytes divided by the first, for example 6615 /
// 22050 = 0.3 s. PCM and float samples are timed, ADPCM is not, and a size field of 0xFFFFFFFF
// still gives the full second.
TEST(WavPlayingTime, FromTheHeader) {
    QTemporaryDir dir;
    const struct {
        const char* label;
        QByteArray content;
        std::optional<std::chrono::milliseconds> expected;
    } cases[] = {
        {"Mono8Bit", wavBytes(22050, 1, 8, 6615), 300ms},
        {"Stereo16BitWithListChunk", wavBytes(44100, 2, 16, 88200, 1, true), 2000ms},
        {"FloatSamples", wavBytes(8000, 1, 32, 4000, 3), 500ms},
        {"SizeNeverFilledIn", wavBytes(11025, 1, 8, 11025, 1, false, 0xFFFFFFFF), 1000ms},
        {"CompressedAdpcm", wavBytes(22050, 1, 8, 100, 2), std::nullopt},
        {"NotRiff", QByteArray("garbage that is not a sound file"), std::nullopt},
        {"CutOffHeader", wavBytes(22050, 1, 8, 10).left(30), std::nullopt},
        {"Empty", QByteArray(), std::nullopt},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.label) + ".wav");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        EXPECT_EQ(wavPlayingTime(path), c.expected) << c.label;
    }
    EXPECT_EQ(wavPlayingTime(dir.filePath("missing.wav")), std::nullopt);
}

#ifndef _WIN32 // FIFOs are POSIX
// A folder and a FIFO with a .wav name both give nothing. readerWaited staying false shows the
// call did not block on the FIFO.
TEST(WavPlayingTime, NothingButARegularFileIsASound) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.wav"));
    EXPECT_EQ(wavPlayingTime(dir.filePath("folder.wav")), std::nullopt);

    testing::FifoInPlace fifo(dir.filePath("fifo.wav").toStdString());
    ASSERT_TRUE(fifo.made());
    EXPECT_EQ(wavPlayingTime(dir.filePath("fifo.wav")), std::nullopt);
    EXPECT_FALSE(fifo.readerWaited());
}
#endif

} // namespace
} // namespace sippora
