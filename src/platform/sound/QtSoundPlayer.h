#pragma once

#include "platform/files/HostPathMapper.h"
#include "platform/sound/SoundPlayer.h"

#include <functional>
#include <memory>

namespace sippora {

class SoundOutput;

// SoundPlayer through Qt Multimedia's QSoundEffect, which plays uncompressed
// WAV files. Needs a running QApplication.
//
// Qt Multimedia is reached through the sound module (SoundOutput), loaded at
// the first file that can be played. Without any audio output device (a
// headless machine) nothing is played and nothing is reported: the files are
// still checked, and a missing or unplayable one still gives the alert sound.
// A sound module that cannot be loaded is reported once, by the call that
// needed it first throwing SoundUnavailable; later calls play nothing.
class QtSoundPlayer : public SoundPlayer {
public:
    // `alert` makes the desktop's alert sound; QApplication::beep unless a
    // test hands in its own.
    explicit QtSoundPlayer(HostPathMapper paths, std::function<void()> alert = {});
    ~QtSoundPlayer() override;

    void PlayAsync(const std::string& windowsPath) override;
    void PlaySync(const std::string& windowsPath) override;
    void AlertSound() override;

private:
    // The sound module's output, loaded on the first call that needs it;
    // nothing when it could not be loaded (reported by that call).
    SoundOutput* output();

    HostPathMapper paths_;
    std::function<void()> alert_;
    std::unique_ptr<SoundOutput> output_;
    bool outputFailed_ = false;
};

} // namespace sippora
