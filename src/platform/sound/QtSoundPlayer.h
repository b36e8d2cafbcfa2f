#pragma once

#include "platform/files/HostPathMapper.h"
#include "platform/sound/SoundPlayer.h"

#include <functional>
#include <memory>

class QSoundEffect;

namespace sippora {

// SoundPlayer through Qt Multimedia's QSoundEffect, which plays uncompressed
// WAV files. Needs a running QApplication.
//
// Without any audio output device (a headless machine) nothing is played and
// nothing is reported: the files are still checked, and a missing or
// unplayable one still gives the alert sound.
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
    HostPathMapper paths_;
    std::function<void()> alert_;
    // The sound PlayAsync started, kept alive while it plays.
    std::unique_ptr<QSoundEffect> playing_;
};

} // namespace sippora
