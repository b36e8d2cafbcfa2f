#pragma once

#include <string>

namespace sippora {

// Plays the game's WAV files as the Windows sound call does: a file that is
// missing or cannot be played gives the desktop's alert sound instead, and no
// call ever reports an error. Windows take it at construction; tests hand in
// a fake.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Starts the sound at the Windows path and returns at once. A sound this
    // player started earlier and that still plays is stopped first.
    virtual void PlayAsync(const std::string& windowsPath) = 0;

    // Plays the sound and returns when it has ended; never waits much longer
    // than the sound's own length, also when there is no audio device.
    virtual void PlaySync(const std::string& windowsPath) = 0;

    // The desktop's default alert sound.
    virtual void AlertSound() = 0;
};

} // namespace sippora
