/*
 * Builds the photo window's controls at fixed design positions scaled to the font, then shows the
 * photos given to SetPhotos one at a time. Stepping wraps around at both ends. The slide show is a
 * timer whose interval the track bar sets and whose ticks step forward like the right button. The
 * photo command calls SetPhotos and ShowPhoto before running the dialog. Saving writes the picture
 * currently shown as a BMP file through a QSaveFile.
 */
#include "ui/photos/TFotoForm.h"

#include "core/photos/PhotoAlbum.h"
#include "ui/common/CaptionTable.h"
#include "ui/common/DesignScale.h"
#include "ui/common/SaveFailureText.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/photos/PhotoPicture.h"
#include "ui/photos/PointingHandIcon.h"

#include <algorithm>
#include <cerrno>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSaveFile>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace sippora {
namespace {

// Client area size in design units, before layout scaling.
constexpr int DesignClientWidth = 140;
constexpr int DesignClientHeight = 245;

// Slide-show intervals in milliseconds: the track bar's range and its starting position, which is
// also the timer's first interval.
constexpr int SlideShowFastest = 100;
constexpr int SlideShowSlowest = 2100;
constexpr int SlideShowStart = 900;

} // namespace

TFotoForm::TFotoForm(QWidget* mainWindow, bool isGerman, UserDialogs& dialogs)
    : QDialog(mainWindow,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      isGerman_(isGerman), dialogs_(dialogs) {
    // The controls must exist before placeControls, because the layout scale measures the buttons'
    // captions and the number label's font.
    createControls();
    placeControls();
    if (mainWindow != nullptr) {
        move(mainWindow->pos() + QPoint(4, 40));
    }
}

void TFotoForm::createControls() {
    setObjectName(QStringLiteral("FotoForm"));
    setModal(true);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    Image = new PhotoPicture(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setAccessibleName(Pick(Texts::PhotoPicture, isGerman_));

    // The step buttons take no focus, so the keyboard stays in the tab chain set below; their only
    // caption is the icon, so the text goes into the tooltip and the accessible name.
    const auto stepButton = [this](const char* name, HandDirection direction, const UiText& text) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(PointingHandIcon(direction));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(Pick(text, isGerman_));
        button->setToolTip(Pick(text, isGerman_));
        return button;
    };
    LiSpBt = stepButton("LiSpBt", HandDirection::Left, Texts::PreviousPhoto);
    ReSpBt = stepButton("ReSpBt", HandDirection::Right, Texts::NextPhoto);

    const auto pushButton = [this](const char* name, const UiText& text) {
        auto* button = new QPushButton(Pick(text, isGerman_), this);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    SpeichBit = pushButton("SpeichBit", Texts::SpeichBit);
    OkBt = pushButton("OkBt", Texts::PhotoOkBt);
    Film = pushButton("Film", Texts::Film);
    Stop = pushButton("Stop", Texts::Stop);
    // No slide show runs at first, so only Film is enabled; FilmClick and StopClick swap the two.
    Stop->setEnabled(false);

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(SlideShowFastest, SlideShowSlowest);
    TrackBar1->setValue(SlideShowStart);
    TrackBar1->setTickPosition(QSlider::NoTicks);
    TrackBar1->setAccessibleName(Pick(Texts::SlideShowSpeed, isGerman_));

    AnzLabel = new QLabel(this);
    AnzLabel->setObjectName(QStringLiteral("AnzLabel"));
    AnzLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont labelFont = font();
    labelFont.setPointSizeF(labelFont.pointSizeF() * 10.0 / 8.0);
    labelFont.setBold(true);
    AnzLabel->setFont(labelFont);
    QPalette labelColors = AnzLabel->palette();
    labelColors.setColor(QPalette::WindowText, Qt::red);
    AnzLabel->setPalette(labelColors);
    // Screen readers speak the shown number as the label's name (a fixed
    // name would hide it); what the number is goes into the description.
    AnzLabel->setAccessibleDescription(Pick(Texts::PhotoNumber, isGerman_));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(SlideShowStart);

    setTabOrder(Film, Stop);
    setTabOrder(Stop, OkBt);
    setTabOrder(OkBt, SpeichBit);
    setTabOrder(SpeichBit, TrackBar1);

    connect(LiSpBt, &QToolButton::clicked, this, &TFotoForm::LiSpBtClick);
    connect(ReSpBt, &QToolButton::clicked, this, &TFotoForm::ReSpBtClick);
    connect(SpeichBit, &QPushButton::clicked, this, &TFotoForm::SpeichBitClick);
    connect(OkBt, &QPushButton::clicked, this, &QDialog::accept);
    connect(Film, &QPushButton::clicked, this, &TFotoForm::FilmClick);
    connect(Stop, &QPushButton::clicked, this, &TFotoForm::StopClick);
    connect(TrackBar1, &QSlider::valueChanged, this, &TFotoForm::TrackBar1Change);
    connect(Timer1, &QTimer::timeout, this, &TFotoForm::Timer1Timer);
}

// The desktop font's scale, raised where a button caption would not fit its
// design width, so that the layout grows uniformly and cuts no text.
double TFotoForm::layoutScale() const {
    double scale = DesignScale(font()).factor();
    const QFontMetricsF metrics(font());
    const struct {
        QPushButton* button;
        int designWidth;
    } buttons[] = {{SpeichBit, 60}, {OkBt, 41}, {Film, 36}, {Stop, 36}};
    for (const auto& [button, designWidth] : buttons) {
        const double textWidth = metrics.horizontalAdvance(WithoutAccelerator(button->text()));
        const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                           2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        // Example: a caption 70 wide with a margin of 8 in a design width of 60 gives 78 / 60 =
        // 1.3, which overrides a smaller font scale.
        scale = std::max(scale, (textWidth + margin) / designWidth);
    }
    // The number label is 16 design units high. If its enlarged font needs a line height of 20
    // pixels, the scale becomes at least 1.25.
    return std::max(scale, QFontMetricsF(AnzLabel->font()).height() / 16.0);
}

void TFotoForm::placeControls() {
    // Every geometry below is in design units with one factor for all, so the layout keeps its
    // proportions.
    const DesignScale scaled(layoutScale());
    Bevel1->setGeometry(scaled.rect(5, 5, 130, 150));
    Image->setGeometry(scaled.rect(10, 10, PhotoWidth, PhotoHeight));
    LiSpBt->setGeometry(scaled.rect(5, 160, 25, 21));
    ReSpBt->setGeometry(scaled.rect(110, 160, 25, 21));
    SpeichBit->setGeometry(scaled.rect(40, 160, 60, 21));
    OkBt->setGeometry(scaled.rect(50, 190, 41, 21));
    Film->setGeometry(scaled.rect(5, 190, 36, 21));
    Stop->setGeometry(scaled.rect(100, 190, 36, 21));
    TrackBar1->setGeometry(scaled.rect(0, 220, 97, 21));
    // Right edge at 139, between the track bar and the window's edge.
    AnzLabel->setGeometry(scaled.rect(97, 220, 42, 16));
    const QSize glyph(scaled(18), scaled(14));
    LiSpBt->setIconSize(glyph);
    ReSpBt->setIconSize(glyph);
    setFixedSize(scaled(DesignClientWidth), scaled(DesignClientHeight));
}

void TFotoForm::SetPhotos(QList<QImage> photos) {
    imageList_ = std::move(photos);
    // The step buttons wrap using this stored count.
    photoCount_ = static_cast<int>(imageList_.size());
}

const QImage& TFotoForm::Picture() const {
    return Image->Picture();
}

void TFotoForm::ShowPhoto(int index) {
    photoIndex_ = index;
    // An index outside the list keeps the previous picture but still updates the number, so an
    // empty album shows 0 after stepping back.
    if (index >= 0 && index < imageList_.size()) {
        Image->SetPicture(imageList_[index]);
    }
    AnzLabel->setText(QString::number(photoIndex_ + 1));
}

void TFotoForm::ReSpBtClick() {
    // Wraps from the last photo to the first; with no photos, photoCount_ - 1 is -1, so index 0 is
    // chosen.
    ShowPhoto(photoIndex_ < photoCount_ - 1 ? photoIndex_ + 1 : 0);
}

void TFotoForm::LiSpBtClick() {
    // Wraps from the first photo to the last; with 5 photos, index 0 steps to 4.
    ShowPhoto(photoIndex_ > 0 ? photoIndex_ - 1 : photoCount_ - 1);
}

void TFotoForm::Timer1Timer() {
    // Each tick advances like the right button, so the show loops until stopped.
    ReSpBtClick();
}

void TFotoForm::SpeichBitClick() {
    // The photo shown when the user asked to save it; the slide show may
    // step on while the file dialog is open.
    const QImage photo = Picture();
    const auto chosen =
        dialogs_.AskSaveFileName(this, QStringLiteral("*.bmp (*.bmp)"), QStringLiteral("bmp"));
    // With no result the method returns silently; an empty name instead asks the user to enter
    // one.
    if (!chosen) {
        return;
    }
    if (chosen->isEmpty()) {
        dialogs_.ShowInformation(this, Pick(Texts::EnterFileName, isGerman_));
        return;
    }
    QString fileName = *chosen;
    // Only a name with no suffix at all gets .bmp; a name such as photo.png keeps its suffix and
    // is still written as BMP.
    if (QFileInfo(fileName).suffix().isEmpty()) {
        fileName += QStringLiteral(".bmp");
    }
    // Written beside the target and renamed over it, so a failed write
    // leaves an existing file as it was.
    QSaveFile file(fileName);
    // Where no temporary file can be made beside the target, the data is written straight into the
    // target.
    file.setDirectWriteFallback(true);
    // errno is cleared so that SaveFailureText sees only an error from this write.
    errno = 0;
    const bool saved = file.open(QIODevice::WriteOnly) && photo.save(&file, "BMP") && file.commit();
    if (!saved) {
        // The reason is read before cancelWriting discards the temporary file.
        const QString reason = SaveFailureText(fileName, errno, file.error(), isGerman_);
        file.cancelWriting();
        dialogs_.ShowError(
            this,
            Pick(Texts::PhotoNotSaved, isGerman_).arg(QDir::toNativeSeparators(fileName), reason));
    }
}

void TFotoForm::FilmClick() {
    Timer1->start();
    Film->setEnabled(false);
    Stop->setEnabled(true);
}

void TFotoForm::StopClick() {
    Timer1->stop();
    Stop->setEnabled(false);
    Film->setEnabled(true);
}

void TFotoForm::TrackBar1Change(int position) {
    // The position is the interval in milliseconds; a running timer restarts with it at once.
    Timer1->setInterval(position);
}

} // namespace sippora
