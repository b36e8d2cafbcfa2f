#include "platform/sound/QtSoundPlayer.h"

#include "platform/sound/WavPlayingTime.h"

#include <QApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace sippora {
namespace {

// Time beyond the sound's own length that PlaySync allows for loading the
// file and starting the device.
constexpr std::chrono::milliseconds StartAllowance{750};

bool hasAudioOutput() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace

QtSoundPlayer::QtSoundPlayer(HostPathMapper paths, std::function<void()> alert)
    : paths_(std::move(paths)),
      alert_(alert ? std::move(alert) : std::function<void()>(&QApplication::beep)) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::PlayAsync(const std::string& windowsPath) {
    playing_.reset();
    const QString path = paths_.toQtPath(windowsPath);
    if (!wavPlayingTime(path)) {
        alert_();
        return;
    }
    if (!hasAudioOutput()) {
        return;
    }
    playing_ = std::make_unique<QSoundEffect>();
    QSoundEffect* effect = playing_.get();
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
        if (effect->status() == QSoundEffect::Error) {
            alert_();
        }
    });
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}

void QtSoundPlayer::PlaySync(const std::string& windowsPath) {
    const QString path = paths_.toQtPath(windowsPath);
    const auto playingTime = wavPlayingTime(path);
    if (!playingTime) {
        alert_();
        return;
    }
    if (!hasAudioOutput()) {
        return;
    }
    QSoundEffect effect;
    QEventLoop loop;
    bool failed = false;
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect.status() == QSoundEffect::Error) {
            failed = true;
            loop.quit();
        }
    });
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect.isPlaying()) {
            loop.quit();
        }
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(*playingTime + StartAllowance);
    effect.setSource(QUrl::fromLocalFile(path));
    effect.play();
    // The user cannot act while the sound plays, as with the blocking
    // Windows call; painting and timers go on.
    if (!failed && effect.isPlaying()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    effect.stop();
    if (failed) {
        alert_();
    }
}

void QtSoundPlayer::AlertSound() {
    alert_();
}

} // namespace sippora
