/*
 * Plays the game's sounds. Each Windows path is mapped to a host path, the file's playing time is
 * checked, and the file goes to the sound output loaded on first need. A file without a playing
 * time gives the alert sound; without a device nothing plays.
 */
#include "platform/sound/QtSoundPlayer.h"

#include "platform/modules/ProgramModules.h"
#include "platform/sound/SoundOutput.h"
#include "platform/sound/WavPlayingTime.h"

#include <QApplication>
#include <utility>

namespace sippora {
namespace {

// Time beyond the sound's own length that PlaySync allows for loading the
// file and starting the device.
constexpr std::chrono::milliseconds StartAllowance{750};

} // namespace

QtSoundPlayer::QtSoundPlayer(HostPathMapper paths, std::function<void()> alert)
    : paths_(std::move(paths)),
      alert_(alert ? std::move(alert) : std::function<void()>(&QApplication::beep)) {}

QtSoundPlayer::~QtSoundPlayer() = default;

// outputFailed_ stops further load attempts, so only the first caller gets SoundUnavailable and
// later callers get nullptr.
SoundOutput* QtSoundPlayer::output() {
    if (output_ == nullptr && !outputFailed_) {
        QString error;
        SoundModule* module =
            LoadProgramModule<SoundModule>(QStringLiteral("sippora_sound"), error);
        if (module == nullptr) {
            outputFailed_ = true;
            throw SoundUnavailable(error.toStdString());
        }
        output_ = module->openOutput();
    }
    return output_.get();
}

void QtSoundPlayer::PlayAsync(const std::string& windowsPath) {
    // Stops the current sound first, so even an unplayable new file silences the old one.
    if (output_ != nullptr) {
        output_->stop();
    }
    const QString path = paths_.toQtPath(windowsPath);
    if (!wavPlayingTime(path)) {
        alert_();
        return;
    }
    SoundOutput* device = output();
    if (device == nullptr || !device->hasAudioOutput()) {
        return;
    }
    device->playAsync(path, [this] { alert_(); });
}

void QtSoundPlayer::PlaySync(const std::string& windowsPath) {
    const QString path = paths_.toQtPath(windowsPath);
    const auto playingTime = wavPlayingTime(path);
    if (!playingTime) {
        alert_();
        return;
    }
    SoundOutput* device = output();
    if (device == nullptr || !device->hasAudioOutput()) {
        return;
    }
    // The wait allows the file's length plus StartAllowance: a 2-second file gets 2.75 s before
    // the alert sounds.
    if (!device->playSync(path, *playingTime + StartAllowance)) {
        alert_();
    }
}

void QtSoundPlayer::AlertSound() {
    alert_();
}

} // namespace sippora
