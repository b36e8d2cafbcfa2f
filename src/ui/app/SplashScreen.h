#pragma once

#include "ui/common/ProgramPictures.h"

#include <QWidget>
#include <vector>

class QFrame;
class QLabel;
class QTimer;

namespace sippora {

class DesignScale;
class GameFiles;
class SoundPlayer;
class UserDialogs;

// The splash window shown while the main window reads the register: the
// program's picture in a sunken frame and its name, without a title bar, on
// top, centred. It hides itself 4000 ms after FormCreate, once the event
// loop runs, so it stays at least until the main window has been shown. Its
// owner deletes it; it never deletes itself, because messages shown while it
// is up stand over it.
class TSplashScreen final : public QWidget {
    Q_OBJECT

public:
    static constexpr int DisplayMilliseconds = 4000;

    TSplashScreen(GameFiles& files, SoundPlayer& sound, UserDialogs& dialogs,
                  QWidget* parent = nullptr);

    // The pictures the window shows, at the design scaled by `scale`.
    static std::vector<PictureOrder> PicturesAtStart(const DesignScale& scale,
                                                     qreal devicePixelRatio);

    // Starts the timer and tests that the game is installed. False when the
    // game's registry key is missing: the message has been shown and the
    // program must end.
    bool FormCreate();
    // Starts the start sound; the start sequence calls it once the main
    // window's family page has been painted, so that starting the sound
    // system (and loading its module) does not hold up that first painting.
    // A sound system that cannot start is reported in the language given.
    void StartSound(bool isGerman);

    QLabel* Image1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

private:
    void Timer1Timer();

    GameFiles& files_;
    SoundPlayer& sound_;
    UserDialogs& dialogs_;
};

} // namespace sippora
