#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <QString>
#include <QtPlugin>

namespace sippora {

// The audio device behind QtSoundPlayer, in the sound module (Qt Multimedia,
// module/), which the player loads at its first playable sound. It plays
// files the player has already checked (host paths of uncompressed WAV
// files); the alert sound and the checks stay with the player.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Whether the system has an audio output device at all; without one
    // nothing is played (a headless machine), and that is no error.
    virtual bool hasAudioOutput() = 0;
    // Starts the file and returns at once, stopping the sound this output
    // started before; `failed` is called, later, when the file turns out
    // unplayable. The sound plays until it ends, the next call, or the
    // output goes.
    virtual void playAsync(const QString& path, std::function<void()> failed) = 0;
    // Stops the sound playAsync started, if it still plays.
    virtual void stop() = 0;
    // Plays the file and returns when it has ended, or at the latest after
    // `bound`; false when it could not be played.
    virtual bool playSync(const QString& path, std::chrono::milliseconds bound) = 0;
};

// The sound module's root object: makes one output per player.
class SoundModule {
public:
    virtual ~SoundModule() = default;
    virtual std::unique_ptr<SoundOutput> openOutput() = 0;
};

} // namespace sippora

#define SipporaSoundModule_iid "io.github.sippora.SoundModule/1"
Q_DECLARE_INTERFACE(sippora::SoundModule, SipporaSoundModule_iid)
