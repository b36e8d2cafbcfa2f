#include "platform/sound/QtSoundPlayer.h"

#include "support/QtTestApplication.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace sippora {
namespace {

// The player as the program uses it, with the alert sound counted. Whether
// this machine has an audio device or not, the calls must come back and only
// missing or unplayable files may sound the alert.
class SoundPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        testing::qtTestApplication();
        ASSERT_TRUE(dir.isValid());
        write("MU08.wav", testing::wavBytes(22050, 1, 8, 4410)); // 200 ms
        write("broken.wav", "RIFF, but nothing after it");
    }

    void write(const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A Windows path to a file of the temporary folder: host paths that
    // start with "/" are used as they are.
    std::string windowsPath(const char* name) const {
        return dir.path().toStdString() + "\\" + name;
    }

    QTemporaryDir dir;
    int alerts = 0;
    QtSoundPlayer player{HostPathMapper("/nonexistent-prefix"), [this] { ++alerts; }};
};

TEST_F(SoundPlayback, PlayableFileGivesNoAlert) {
    player.PlayAsync(windowsPath("mu08.WAV"));
    QElapsedTimer elapsed;
    elapsed.start();
    player.PlaySync(windowsPath("MU08.wav"));
    // Bounded by the sound's 200 ms and the start allowance; generous here
    // for a loaded test machine.
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_EQ(alerts, 0);
}

TEST_F(SoundPlayback, MissingOrUnplayableFilesGiveTheAlertSound) {
    const char* files[] = {"hrpd.wav", "broken.wav", ""};
    for (const char* name : files) {
        alerts = 0;
        player.PlayAsync(windowsPath(name));
        player.PlaySync(windowsPath(name));
        EXPECT_EQ(alerts, 2) << name;
    }
    alerts = 0;
    player.AlertSound();
    EXPECT_EQ(alerts, 1);
}

} // namespace
} // namespace sippora
