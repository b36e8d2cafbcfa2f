/*
 * Puts SoundOutput on Qt Multimedia's QSoundEffect. Each output keeps at most one asynchronous
 * effect alive in `playing_`. A synchronous play uses its own stack effect and a local event loop,
 * which ends on an error, at the end of the sound, or at the time bound, whichever comes first.
 * Failures reach the caller only through the Error status: as a callback for asynchronous play,
 * and as the return value for synchronous play.
 */
#include "platform/sound/module/QtMultimediaSound.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace sippora {
namespace {

class SoundEffectOutput final : public SoundOutput {
public:
    bool hasAudioOutput() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    void playAsync(const QString& path, std::function<void()> failed) override {
        // Destroys the previous effect before a new one is made, so that one output never plays
        // two sounds at once.
        stop();
        playing_ = std::make_unique<QSoundEffect>();
        QSoundEffect* effect = playing_.get();
        // Using the effect as the connection's context ties the lambda's life to the effect. Once
        // stop() destroys it, no late error can call `failed`.
        QObject::connect(effect, &QSoundEffect::statusChanged, effect,
                         [effect, failed = std::move(failed)] {
                             if (effect->status() == QSoundEffect::Error) {
                                 failed();
                             }
                         });
        effect->setSource(QUrl::fromLocalFile(path));
        effect->play();
    }

    void stop() override { playing_.reset(); }

    bool playSync(const QString& path, std::chrono::milliseconds bound) override {
        QSoundEffect effect;
        QEventLoop loop;
        bool failed = false;
        // An Error status quits the loop and marks the call as failed. Only this makes playSync
        // return false.
        QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
            if (effect.status() == QSoundEffect::Error) {
                failed = true;
                loop.quit();
            }
        });
        // The sound ending normally also quits the loop.
        QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
            if (!effect.isPlaying()) {
                loop.quit();
            }
        });
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        // The single-shot timer caps the wait at `bound`, even if playingChanged never comes.
        limit.start(bound);
        effect.setSource(QUrl::fromLocalFile(path));
        effect.play();
        // The user cannot act while the sound plays, as with the blocking
        // Windows call; painting and timers go on.
        if (!failed && effect.isPlaying()) {
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        // Ends a sound that outlived `bound`. A timeout still counts as success.
        effect.stop();
        return !failed;
    }

private:
    // The sound playAsync started, kept alive while it plays.
    std::unique_ptr<QSoundEffect> playing_;
};

} // namespace

// Each call makes a fresh output, and no state is shared between outputs.
std::unique_ptr<SoundOutput> QtMultimediaSound::openOutput() {
    return std::make_unique<SoundEffectOutput>();
}

} // namespace sippora
