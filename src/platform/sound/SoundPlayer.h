#pragma once

#include <stdexcept>
#include <string>

namespace sippora {

// Plays the game's WAV files as the Windows sound call does: a file that is
// missing or cannot be played gives the desktop's alert sound instead, and no
// call reports that. Only a sound system that cannot start at all is
// reported, once: the first call that needed it throws SoundUnavailable, and
// later calls play nothing. Windows take it at construction; tests hand in a
// fake.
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

// The sound system could not be started (the player's sound module could not
// be loaded); what() says why.
class SoundUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace sippora
