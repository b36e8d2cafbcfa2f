/*
 * Shows the splash window. Its widgets are laid out at design coordinates that DesignScale scales
 * from the font. A single-shot timer hides the window once FormCreate has started it.
 * PicturesAtStart reports the picture size derived from the same PictureArea, so a picture painted
 * ahead matches Image1. StartSound plays the start sound through SoundPlayer, and the only failure
 * it reports is a sound system that cannot start.
 */
#include "ui/app/SplashScreen.h"

#include "core/data/GameDirectory.h"
#include "core/data/GameFiles.h"
#include "platform/sound/SoundPlayer.h"
#include "ui/common/DesignScale.h"
#include "ui/common/ProgramPictures.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/mainwindow/ReadingAtStart.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace sippora {
namespace {

// Where the design puts the program's picture.
constexpr QRect PictureArea(20, 25, 100, 93);

} // namespace

TSplashScreen::TSplashScreen(GameFiles& files, SoundPlayer& sound, UserDialogs& dialogs,
                             QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      files_(files), sound_(sound), dialogs_(dialogs) {
    setObjectName("SplashScreen");
    // All sizes and positions below are design values scaled by the font, so the layout grows with
    // larger fonts.
    const DesignScale s(font());
    setFixedSize(s(319), s(139));

    // The dialog frame that the window keeps without its title bar.
    auto* frame = new QFrame(this);
    frame->setObjectName("DialogFrame");
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    frame->setGeometry(rect());

    // The sunken bevel, at 15,20 with size 111×101, surrounds the picture area at 20,25 with size
    // 100×93.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(s.rect(15, 20, 111, 101));

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(s.rect(PictureArea));
    // The program's name is always taken in German, whatever the chosen language.
    Image1->setAccessibleName(Pick(Texts::ProgramName, true));

    Label1 = new QLabel(Pick(Texts::ProgramName, true), this);
    Label1->setObjectName("Label1");
    QFont title = font();
    title.setBold(true);
    title.setPixelSize(s(13));
    Label1->setFont(title);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);
    Label1->move(s(150), s(20));
    Label1->adjustSize();
    // Set once the title is laid out, which gives a picture painted ahead
    // that time to be finished.
    Image1->setPixmap(ProgramPicture(Image1->size(), devicePixelRatioF()));

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    // Single-shot with DisplayMilliseconds. The start sequence may change the interval before
    // FormCreate starts it.
    Timer1->setInterval(DisplayMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &TSplashScreen::Timer1Timer);

    // Without a primary screen, the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - rect().center());
    }
}

std::vector<PictureOrder> TSplashScreen::PicturesAtStart(const DesignScale& scale,
                                                         qreal devicePixelRatio) {
    // Uses the same PictureArea as the constructor, so the size that was ordered equals Image1's
    // size.
    return {{PictureKind::Program, scale.rect(PictureArea).size(), devicePixelRatio}};
}

bool TSplashScreen::FormCreate() {
    // The timer starts before the check, and it runs even when the game is missing.
    Timer1->start();
    return GameFoundAsAtStart(files_, dialogs_, this, true);
}

void TSplashScreen::StartSound(bool isGerman) {
    try {
        // The path is the game's sound directory for its main directory, followed by "MU08.wav". A
        // missing file is not reported here, because the player falls back to the alert sound.
        sound_.PlayAsync(SoundDirectory(files_, files_.ReadGameDirectory("Main Directory")) +
                         "MU08.wav");
    } catch (const SoundUnavailable&) {
        dialogs_.ShowMessage(this, Pick(Texts::SoundError, isGerman));
    }
}

void TSplashScreen::Timer1Timer() {
    // The window is only hidden; its owner still deletes it.
    Timer1->stop();
    hide();
}

} // namespace sippora
