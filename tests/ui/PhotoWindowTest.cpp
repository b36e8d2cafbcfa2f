/*
 * Tests the photo window and the photo commands with Qt Test: the window's fixed layout and
 * captions, stepping and the slide show, saving bitmaps, opening an album and loading a palette.
 * Each test builds a TFotoForm or PhotoCommands over test doubles. TestDialogs answers save
 * dialogs from a queue and records every box shown, FakeGameFiles supplies registry values and
 * file bytes and records reads, and RecordingSound records sounds and alerts. Photos come either
 * from TestPhotos or from album bytes built by PhotoAlbumBytes and decoded through
 * DistinctPalette, which ExpectedAlbumPhoto reproduces by hand. The photo command shows the form
 * modally, so runFotoBitClick inspects and closes it from a zero-delay timer that fires inside
 * that modal loop.
 */
#include "core/photos/PhotoAlbum.h"
#include "core/photos/PhotoAlbumBytes.h"
#include "support/FakeGameFiles.h"
#include "support/RecordingSound.h"
#include "support/TestDialogs.h"
#include "ui/common/Texts.h"
#include "ui/photos/PhotoCommands.h"
#include "ui/photos/PhotoImages.h"
#include "ui/photos/TFotoForm.h"

#include <memory>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace sippora;
using testing::TestDialogs;

namespace {

// Photo k of a test album: every pixel differs from its neighbours and from
// the same pixel of the other photos.
QImage TestPhoto(int k) {
    // The red channel, 40 * k + 20, is what tells photos apart: photo 0 has red 20 and photo 2 has
    // red 100. Green and blue follow the column and the row, so neighbouring pixels differ.
    // Callers only ask for up to three photos, well below the point where the red value would
    // exceed 255.
    QImage image(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    for (int y = 0; y < PhotoHeight; ++y) {
        for (int x = 0; x < PhotoWidth; ++x) {
            image.setPixel(x, y, qRgb(40 * k + 20, 2 * x, y));
        }
    }
    return image;
}

// Photo k of the list is TestPhoto(k), so a test can look up the photo it expects at any index.
QList<QImage> TestPhotos(int count) {
    QList<QImage> photos;
    for (int k = 0; k < count; ++k) {
        photos.append(TestPhoto(k));
    }
    return photos;
}

// The picture the tests expect when the index points at no photo, for example after stepping back
// in an empty album.
QImage BlankPicture() {
    QImage blank(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

// The photo of `seed` in a built album, decoded by hand through the palette.
QImage ExpectedAlbumPhoto(int seed) {
    const Palette palette = testing::DistinctPalette();
    QImage image(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    for (int row = 0; row < PhotoHeight; ++row) {
        for (int x = 0; x < PhotoWidth; ++x) {
            const ColorRef color = palette[testing::PixelIndex(seed, row, x)];
            image.setPixel(x, PhotoHeight - 1 - row,
                           qRgb(RedOf(color), GreenOf(color), BlueOf(color)));
        }
    }
    return image;
}

// A missing child aborts the whole run through qFatal, so no test goes on to dereference a null
// pointer. Controls are found by object name, so renaming a widget in the form breaks these
// lookups.
template <typename T> T* Control(QWidget& form, const char* name) {
    auto* control = form.findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) {
        qFatal("control %s is missing", name);
    }
    return control;
}

QString LabelText(QWidget& form) {
    return Control<QLabel>(form, "AnzLabel")->text();
}

// What a screen reader speaks for the photo number.
QString SpokenLabel(QWidget& form) {
    // This reads the accessibility interface's Name rather than the widget text. It checks that
    // assistive technology hears the same number that is drawn on screen.
    return QAccessible::queryAccessibleInterface(Control<QLabel>(form, "AnzLabel"))
        ->text(QAccessible::Name);
}

const std::string MainDirectory = "C:\\Creatures\\";
// The album path is the main directory followed by the name that runFotoBitClick passes to
// FotoBitClick. A FakeGameFiles entry only matches if its key has this exact spelling.
const std::string AlbumPath = MainDirectory + "42434b31.Photo Album";

// What a test saw of the photo window that the photo command showed modally.
struct ShownWindow {
    // Stays false when no TFotoForm was the active modal widget at the moment the timer fired.
    bool shown = false;
    QString title;
    QString label;
    QImage picture;
    QList<QImage> images;
    // True if an override cursor was still set while the window was on screen.
    bool waitCursor = false;
};

} // namespace

class PhotoWindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAtOpening();
    void saveCaptionFollowsTheLanguage_data();
    void saveCaptionFollowsTheLanguage();
    void pictureScalesWithoutBlending();
    void stepping_data();
    void stepping();
    void slideShow();
    void savesThePhotoShownAfterStepping();
    void savesThePhotoShownWhenAsked();
    void albumPhotoSavedWithItsColours();
    void saving_data();
    void saving();

    void photoCommand_data();
    void photoCommand();
    void loadPalette_data();
    void loadPalette();

private:
    // Runs the photo command once and returns what was seen of its modal window, closing that
    // window so the call can return.
    ShownWindow runFotoBitClick(PhotoCommands& commands, QWidget* mainWindow,
                                const std::string& name, bool isGerman);
};

void PhotoWindowTest::controlsAtOpening() {
    testing::TestDialogs dialogs;
    QWidget mainWindow;
    mainWindow.move(100, 200);
    // The main window is placed at (100, 200), so the position checked below is an offset of (4,
    // 40) from its parent.
    TFotoForm form(&mainWindow, true, dialogs);

    QCOMPARE(form.pos(), QPoint(104, 240));
    QVERIFY(form.isModal());
    QVERIFY(form.windowFlags().testFlag(Qt::Tool));
    QCOMPARE(form.parentWidget(), &mainWindow);
    // Equal minimum and maximum sizes mean the window cannot be resized. Its size may exceed 140
    // by 245 when the layout is scaled up.
    QVERIFY(form.width() >= 140 && form.height() >= 245);
    QCOMPARE(form.minimumSize(), form.maximumSize());

    QVERIFY(Control<QPushButton>(form, "Film")->isEnabled());
    QVERIFY(!Control<QPushButton>(form, "Stop")->isEnabled());
    auto* timer = Control<QTimer>(form, "Timer1");
    QVERIFY(!timer->isActive());
    // The interval starts at 900 ms, which matches the slider's starting value. The slider's range
    // is 100 to 2100.
    QCOMPARE(timer->interval(), 900);
    auto* trackBar = Control<QSlider>(form, "TrackBar1");
    QCOMPARE(trackBar->minimum(), 100);
    QCOMPARE(trackBar->maximum(), 2100);
    QCOMPARE(trackBar->value(), 900);
    QCOMPARE(trackBar->tickPosition(), QSlider::NoTicks);

    for (const char* name : {"Image", "LiSpBt", "ReSpBt", "TrackBar1"}) {
        QVERIFY2(!Control<QWidget>(form, name)->accessibleName().isEmpty(), name);
    }
    QCOMPARE(Control<QLabel>(form, "AnzLabel")->accessibleDescription(),
             QStringLiteral("Fotonummer"));
    QVERIFY(!Control<QToolButton>(form, "LiSpBt")->icon().isNull());
    QVERIFY(!Control<QToolButton>(form, "ReSpBt")->icon().isNull());
    QCOMPARE(Control<QPushButton>(form, "Film")->text(), QStringLiteral("'&Film'"));
    QCOMPARE(Control<QPushButton>(form, "Stop")->text(), QStringLiteral("S&top"));
    QCOMPARE(Control<QPushButton>(form, "OkBt")->text(), QStringLiteral("&OK"));

    // No caption is cut, and every control lies inside the window.
    for (const char* name : {"SpeichBit", "OkBt", "Film", "Stop"}) {
        auto* button = Control<QPushButton>(form, name);
        // The '&' only marks the mnemonic and is not drawn, so it is removed before the text is
        // measured.
        const QString shown = button->text().remove(QLatin1Char('&'));
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(shown) < button->width(), name);
    }
    auto* label = Control<QLabel>(form, "AnzLabel");
    QVERIFY(label->font().bold());
    // The layout is checked against a 140-pixel-wide design scaled to the real width. The label's
    // right edge must fall at column 139 of that design, to within one pixel.
    const double scale = form.width() / 140.0;
    QVERIFY(qAbs(label->x() + label->width() - 139 * scale) <= 1.0);
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(form.rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
}

void PhotoWindowTest::saveCaptionFollowsTheLanguage_data() {
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<QString>("caption");
    // Only the save caption depends on the language. The Film, Stop and OK captions checked above
    // are the same in both.
    QTest::newRow("German") << true << QStringLiteral("&Speichern");
    QTest::newRow("English") << false << QStringLiteral("&Save");
}

void PhotoWindowTest::saveCaptionFollowsTheLanguage() {
    QFETCH(bool, isGerman);
    QFETCH(QString, caption);
    testing::TestDialogs dialogs;
    TFotoForm form(nullptr, isGerman, dialogs);
    QCOMPARE(Control<QPushButton>(form, "SpeichBit")->text(), caption);
}

void PhotoWindowTest::pictureScalesWithoutBlending() {
    testing::TestDialogs dialogs;
    TFotoForm form(nullptr, true, dialogs);
    const QImage photo = TestPhoto(2);
    form.SetPhotos({photo});
    form.ShowPhoto(0);
    auto* picture = Control<QWidget>(form, "Image");
    // At this size each photo pixel maps to one logical pixel, so any scaling seen below comes
    // only from the device pixel ratio.
    picture->resize(PhotoWidth, PhotoHeight);

    // As on a screen of two device pixels per pixel: each photo pixel
    // becomes a 2 x 2 block of exactly its colour.
    QImage screen(2 * PhotoWidth, 2 * PhotoHeight, QImage::Format_RGB32);
    // The image has a device pixel ratio of 2 and a black background, so any part of the widget
    // that is not painted shows up as black.
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::black);
    picture->render(&screen);
    for (int y = 0; y < PhotoHeight; ++y) {
        for (int x = 0; x < PhotoWidth; ++x) {
            // Two diagonal corners of each 2 x 2 block are checked. Smoothed scaling would mix
            // neighbouring colours into at least one of them, because every photo pixel differs
            // from its neighbours.
            for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1)}) {
                const QPoint at = QPoint(2 * x, 2 * y) + corner;
                if (screen.pixel(at) != photo.pixel(x, y)) {
                    QFAIL(qPrintable(
                        QStringLiteral("device pixel (%1, %2) blends").arg(at.x()).arg(at.y())));
                }
            }
        }
    }
}

void PhotoWindowTest::stepping_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("clicks"); // R: ReSpBt, L: LiSpBt
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<QStringList>("labels");

    // The label shows the index plus one. After the last photo, next returns to index 0.
    QTest::newRow("three photos, next wraps to the first")
        << 3 << "RRR" << QList<int>{1, 2, 0} << QStringList{"2", "3", "1"};
    QTest::newRow("three photos, previous wraps to the last")
        << 3 << "LLL" << QList<int>{2, 1, 0} << QStringList{"3", "2", "1"};
    // From index 0, L wraps to 2, then R wraps to 0, then R goes to 1.
    QTest::newRow("three photos, back and forth")
        << 3 << "LRR" << QList<int>{2, 0, 1} << QStringList{"3", "1", "2"};
    QTest::newRow("one photo, next") << 1 << "RR" << QList<int>{0, 0} << QStringList{"1", "1"};
    QTest::newRow("one photo, previous") << 1 << "LL" << QList<int>{0, 0} << QStringList{"1", "1"};
    // With no photos, next still yields index 0 and label "1", but previous yields index -1 and
    // label "0". Both indexes show the blank picture.
    QTest::newRow("no photo, next") << 0 << "R" << QList<int>{0} << QStringList{"1"};
    QTest::newRow("no photo, previous") << 0 << "L" << QList<int>{-1} << QStringList{"0"};
    QTest::newRow("no photo, previous then next")
        << 0 << "LR" << QList<int>{-1, 0} << QStringList{"0", "1"};
}

void PhotoWindowTest::stepping() {
    QFETCH(int, count);
    QFETCH(QString, clicks);
    QFETCH(QList<int>, indexes);
    QFETCH(QStringList, labels);

    testing::TestDialogs dialogs;
    TFotoForm form(nullptr, true, dialogs);
    const QList<QImage> photos = TestPhotos(count);
    form.SetPhotos(photos);
    form.ShowPhoto(0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.PhotoCount(), count);
    // ShowPhoto(0) labels the window "1" even when there are no photos.
    QCOMPARE(LabelText(form), QStringLiteral("1"));

    for (int i = 0; i < clicks.size(); ++i) {
        const char* button = clicks[i] == QLatin1Char('R') ? "ReSpBt" : "LiSpBt";
        QTest::mouseClick(Control<QToolButton>(form, button), Qt::LeftButton);
        QCOMPARE(form.PhotoIndex(), indexes[i]);
        QCOMPARE(LabelText(form), labels[i]);
        QCOMPARE(SpokenLabel(form), labels[i]);
        const int index = indexes[i];
        // An index outside 0 to count - 1 means the blank picture should be shown.
        const QImage expected = index >= 0 && index < count ? photos[index] : BlankPicture();
        QCOMPARE(form.Picture(), expected);
    }
}

void PhotoWindowTest::slideShow() {
    testing::TestDialogs dialogs;
    TFotoForm form(nullptr, true, dialogs);
    form.SetPhotos(TestPhotos(3));
    form.ShowPhoto(0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* film = Control<QPushButton>(form, "Film");
    auto* stop = Control<QPushButton>(form, "Stop");
    auto* timer = Control<QTimer>(form, "Timer1");
    auto* trackBar = Control<QSlider>(form, "TrackBar1");

    QTest::mouseClick(film, Qt::LeftButton);
    QVERIFY(timer->isActive());
    QVERIFY(!film->isEnabled());
    QVERIFY(stop->isEnabled());

    // Moving the slider while the show runs changes the timer interval directly and does not stop
    // the timer.
    trackBar->setValue(2100);
    QCOMPARE(timer->interval(), 2100);
    QVERIFY(timer->isActive());
    trackBar->setValue(100);
    QCOMPARE(timer->interval(), 100);

    // Each tick steps on like ReSpBt, label included, wrapping at the end.
    QStringList seen;
    // The test connects after the form has been built, and the expected list is the labels after
    // each step. The first tick from photo 1 is therefore "2", and the fourth has wrapped round to
    // "2" again.
    connect(timer, &QTimer::timeout, &form, [&] { seen.append(LabelText(form)); });
    // At a 100 ms interval, four ticks take about 400 ms. The 5 second limit leaves room for a
    // slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 4, 5000);
    QCOMPARE(seen.mid(0, 4), (QStringList{"2", "3", "1", "2"}));

    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(!timer->isActive());
    QVERIFY(!stop->isEnabled());
    QVERIFY(film->isEnabled());
    const qsizetype ticks = seen.size();
    // 300 ms is three intervals at 100 ms, so even one tick after Stop would change the count.
    QTest::qWait(300);
    QCOMPARE(seen.size(), ticks);
}

void PhotoWindowTest::savesThePhotoShownAfterStepping() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    testing::TestDialogs dialogs;
    // The answer has no extension. The test expects ".bmp" to be added to it.
    dialogs.saveAnswers.push_back(folder.filePath(QStringLiteral("norn")));
    TFotoForm form(nullptr, true, dialogs);
    const QList<QImage> photos = TestPhotos(3);
    form.SetPhotos(photos);
    form.ShowPhoto(0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(Control<QToolButton>(form, "ReSpBt"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(form, "SpeichBit"), Qt::LeftButton);

    // A single filter for bitmaps is offered, and a successful save shows no box.
    QCOMPARE(dialogs.texts("save"), QStringList{QStringLiteral("*.bmp (*.bmp)")});
    QVERIFY(dialogs.messages().empty());
    const QString written = folder.filePath(QStringLiteral("norn.bmp"));
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must start with the BMP signature, not merely be readable as some image format.
    QCOMPARE(file.read(2), QByteArray("BM"));
    QImage readBack(written);
    QVERIFY(!readBack.isNull());
    // After one click on ReSpBt the window shows photos[1], so that photo is the one expected in
    // the file.
    QCOMPARE(readBack.convertToFormat(QImage::Format_RGB32), photos[1]);
}

void PhotoWindowTest::albumPhotoSavedWithItsColours() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    testing::TestDialogs dialogs;
    dialogs.saveAnswers.push_back(folder.filePath(QStringLiteral("norn")));
    TFotoForm form(nullptr, true, dialogs);
    // The album declares two photos, with picture seeds 5 and 6.
    const auto album = testing::PhotoAlbumBytes(2).GameRecord(5).GameRecord(6);
    form.SetPhotos(PhotoImages(DecodePhotoAlbum(album.Bytes(), testing::DistinctPalette())));
    form.ShowPhoto(0);

    // These call the handlers directly, without showing the window. The one step moves to the
    // photo of seed 6.
    form.ReSpBtClick();
    form.SpeichBitClick();

    const QImage readBack(folder.filePath(QStringLiteral("norn.bmp")), "BMP");
    // The saved colours must match a decoding done by hand through the palette, so a change in the
    // palette lookup or in row order fails here.
    QCOMPARE(readBack.convertToFormat(QImage::Format_RGB32), ExpectedAlbumPhoto(6));
}

void PhotoWindowTest::savesThePhotoShownWhenAsked() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    testing::TestDialogs dialogs;
    // The answer already ends in ".bmp", so the file name stays as it is.
    dialogs.saveAnswers.push_back(folder.filePath(QStringLiteral("norn.bmp")));
    TFotoForm form(nullptr, true, dialogs);
    const QList<QImage> photos = TestPhotos(3);
    form.SetPhotos(photos);
    form.ShowPhoto(0);
    // A slide-show tick while the file dialog is open.
    dialogs.whileShowing = [&form] { form.Timer1Timer(); };

    // The tick during the dialog moves the window to photo 2, but the saved file must still hold
    // photos[0]. That is the photo shown when Save was clicked.
    form.SpeichBitClick();

    QCOMPARE(LabelText(form), QStringLiteral("2"));
    QCOMPARE(
        QImage(folder.filePath(QStringLiteral("norn.bmp"))).convertToFormat(QImage::Format_RGB32),
        photos[0]);
}

void PhotoWindowTest::saving_data() {
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("answer");    // relative to a fresh folder
    QTest::addColumn<QString>("existing");  // a file put there before
    QTest::addColumn<QString>("written");   // the bitmap expected afterwards
    QTest::addColumn<QString>("shownKind"); // the one box shown, if any
    QTest::addColumn<QString>("shownText");

    // Cancelling writes nothing and shows nothing.
    QTest::newRow("cancelled") << true << ""
                               << ""
                               << ""
                               << ""
                               << "";
    // An empty name shows the German prompt to enter a name and writes no file.
    QTest::newRow("empty name") << false << ""
                                << ""
                                << ""
                                << "information" << QString::fromUtf8(Texts::EnterFileName.German);
    // An extension that is already present, in any letter case and of any kind, is kept and ".bmp"
    // is not added.
    QTest::newRow("extension kept") << false << "bild.BMP"
                                    << ""
                                    << "bild.BMP"
                                    << ""
                                    << "";
    QTest::newRow("other extension kept") << false << "bild.dib"
                                          << ""
                                          << "bild.dib"
                                          << ""
                                          << "";
    // The old non-bitmap file is overwritten without a confirmation box, and afterwards it reads
    // back as the photo.
    QTest::newRow("existing file replaced") << false << "alt.bmp"
                                            << "alt.bmp"
                                            << "alt.bmp"
                                            << ""
                                            << "";
    // The subfolder does not exist, so writing fails. The error box must name the full path with
    // ".bmp" added.
    QTest::newRow("folder missing") << false << "fehlt/norn"
                                    << ""
                                    << ""
                                    << "error"
                                    << "fehlt/norn.bmp";
}

void PhotoWindowTest::saving() {
    QFETCH(bool, cancelled);
    QFETCH(QString, answer);
    QFETCH(QString, existing);
    QFETCH(QString, written);
    QFETCH(QString, shownKind);
    QFETCH(QString, shownText);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!existing.isEmpty()) {
        QFile old(folder.filePath(existing));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not a bitmap");
    }
    testing::TestDialogs dialogs;
    // std::nullopt means the dialog was cancelled and an empty string means an empty name. Any
    // other answer is made absolute inside the fresh folder.
    dialogs.saveAnswers.push_back(cancelled          ? std::nullopt
                                  : answer.isEmpty() ? std::optional(QString())
                                                     : std::optional(folder.filePath(answer)));
    // English, to show that the empty-name message is German in both.
    TFotoForm form(nullptr, false, dialogs);
    form.SetPhotos(TestPhotos(1));
    form.ShowPhoto(0);
    form.SpeichBitClick();

    const std::vector<testing::TestDialogs::Shown> messages = dialogs.messages();
    if (shownKind.isEmpty()) {
        QVERIFY(messages.empty());
    } else {
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].kind, shownKind);
        // The dialog answers were built with forward slashes, but the message must show the path
        // with the platform's native separators.
        QVERIFY2(messages[0].text.contains(QDir::toNativeSeparators(shownText)),
                 qPrintable(messages[0].text));
        if (shownKind == "error") {
            // The reason in the window's language, not the system's.
            QVERIFY2(messages[0].text.endsWith(": No such file or directory"),
                     qPrintable(messages[0].text));
        }
    }
    // Only files are listed, so the folder-missing row also checks that no stray file was created.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    if (written.isEmpty()) {
        QVERIFY2(files.isEmpty(), qPrintable(files.join(", ")));
    } else {
        QCOMPARE(files, QStringList{written});
        QCOMPARE(QImage(folder.filePath(written), "BMP").convertToFormat(QImage::Format_RGB32),
                 TestPhoto(0));
    }
}

ShownWindow PhotoWindowTest::runFotoBitClick(PhotoCommands& commands, QWidget* mainWindow,
                                             const std::string& name, bool isGerman) {
    ShownWindow seen;
    // This local object is the timer's context. If FotoBitClick returns without ever running an
    // event loop, the pending call is dropped when guard is destroyed. It then never runs later
    // against a seen that no longer exists.
    QObject guard;
    // A zero-delay timer fires in the first event loop that runs, which is the form's modal loop.
    // It is not the loop of any message box, since TestDialogs records messages instead of showing
    // them.
    QTimer::singleShot(0, &guard, [&seen] {
        auto* form = qobject_cast<TFotoForm*>(QApplication::activeModalWidget());
        if (form == nullptr) {
            return;
        }
        seen.shown = true;
        seen.title = form->windowTitle();
        seen.label = LabelText(*form);
        seen.picture = form->Picture();
        seen.images = form->ImageList();
        seen.waitCursor = QGuiApplication::overrideCursor() != nullptr;
        // Accepting ends the modal loop, and only then can FotoBitClick return.
        form->accept();
    });
    // The third argument is the name of the album file, and it must match AlbumPath.
    commands.FotoBitClick(mainWindow, name, "42434b31", isGerman, MainDirectory,
                          testing::DistinctPalette());
    return seen;
}

// The photo button: the album read and shown from photo 1, or the reason
// it is not shown (no album, too few colours), or shown with a note on a
// damaged album.
void PhotoWindowTest::photoCommand_data() {
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<int>("colourDepth");
    QTest::addColumn<bool>("hasAlbum");
    QTest::addColumn<QByteArray>("album");
    QTest::addColumn<QByteArray>("name"); // Windows-1252
    // An empty title means the row expects no window at all.
    QTest::addColumn<QString>("title");   // empty: no window
    // The album's photos shown, by the seed of their picture.
    QTest::addColumn<QList<int>>("photos");
    QTest::addColumn<QString>("messageKind"); // empty: no message
    QTest::addColumn<QString>("message");
    // Whether the override cursor was set at the moment the message was shown.
    QTest::addColumn<bool>("hourglassAtMessage");
    QTest::addColumn<bool>("blib");  // the sound of the missing album
    QTest::addColumn<bool>("alert"); // the system's alert
    // Whether the album file was read from FakeGameFiles.
    QTest::addColumn<bool>("albumRead");

    const auto bytesOf = [](const testing::PhotoAlbumBytes& album) {
        const auto& bytes = album.Bytes();
        return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    };
    // An album of count photos has the picture seeds 5 up to count + 4 in order. For example,
    // albumOf(3) holds seeds 5, 6 and 7.
    const auto albumOf = [&bytesOf](int count) {
        testing::PhotoAlbumBytes album(static_cast<std::uint8_t>(count));
        for (int k = 0; k < count; ++k) {
            album.GameRecord(k + 5);
        }
        return bytesOf(album);
    };
    const QByteArray alice("Alice");
    const QString damaged = QString::fromUtf8(Texts::AlbumDamaged.German);
    // Rows for a complete album on a high-colour screen. The window is shown, no message or sound
    // occurs, and the album is read.
    const auto shown = [&](const char* row, bool isGerman, const QByteArray& album,
                           const QByteArray& name, const QString& title, const QList<int>& photos) {
        QTest::newRow(row) << isGerman << 32 << true << album << name << title << photos
                           << QString() << QString() << false << false << false << true;
    };
    shown("German, three", true, albumOf(3), alice, "Alice - 3 Fotos", {5, 6, 7});
    shown("English, three", false, albumOf(3), alice, "Alice - 3 Photos", {5, 6, 7});
    shown("German, two", true, albumOf(2), alice, "Alice - 2 Fotos", {5, 6});
    shown("German, one", true, albumOf(1), alice, "Alice - 1 Foto", {5});
    shown("English, one", false, albumOf(1), alice, "Alice - 1 Photo", {5});
    // With no photos, the title uses the singular word in both languages, for example "0 Foto".
    shown("German, none", true, albumOf(0), alice, "Alice - 0 Foto", {});
    shown("English, none", false, albumOf(0), alice, "Alice - 0 Photo", {});
    // The name bytes are Windows-1252, so the byte 0xF6 must come out as "ö" in the title.
    shown("album mark and umlaut", true, albumOf(2), QByteArray("J\xF6rg +"),
          QString::fromUtf8("Jörg + - 2 Fotos"), {5, 6});

    // The header declares three photos but only two records follow. The two complete ones are
    // shown, with the damaged note.
    QTest::newRow("damaged: cut after two of three photos")
        << true << 32 << true << bytesOf(testing::PhotoAlbumBytes(3).GameRecord(5).GameRecord(6))
        << alice << "Alice - 2 Fotos" << QList<int>{5, 6} << "message" << damaged << false << false
        << false << true;
    QTest::newRow("damaged: empty file")
        << true << 32 << true << QByteArray() << alice << "Alice - 0 Foto" << QList<int>{}
        << "message" << damaged << false << false << false << true;
    // The expected message is filled with 258 and 2, and only two of the three records written are
    // shown.
    QTest::newRow("damaged: count above 255")
        << true << 32 << true
        << bytesOf(testing::PhotoAlbumBytes(2, 1).GameRecord(5).GameRecord(6).GameRecord(7))
        << alice << "Alice - 2 Fotos" << QList<int>{5, 6} << "message"
        << QString::fromUtf8(Texts::AlbumTooLarge.German).arg(258).arg(2) << false << false << false
        << true;

    // No album: the sound, then the note under the hourglass.
    QTest::newRow("missing album, German")
        << true << 24 << false << QByteArray() << QByteArray("Alice +") << QString() << QList<int>{}
        << "information"
        << "Von Alice + gibt es leider kein Album!" << true << true << false << true;
    QTest::newRow("missing album, English")
        << false << 24 << false << QByteArray() << QByteArray("Alice +") << QString()
        << QList<int>{} << "information"
        << "There is no album of Alice + !" << true << true << false << true;

    // Too few colours: the alert and the message, the album not even read.
    QTest::newRow("low colour depth, German")
        << true << 8 << true << albumOf(1) << alice << QString() << QList<int>{} << "message"
        << "Highcolor notwendig!" << false << false << true << false;
    QTest::newRow("low colour depth, English")
        << false << 8 << true << albumOf(1) << alice << QString() << QList<int>{} << "message"
        << "Highcolor necesserary!" << false << false << true << false;
}

void PhotoWindowTest::photoCommand() {
    QFETCH(bool, isGerman);
    QFETCH(int, colourDepth);
    QFETCH(bool, hasAlbum);
    QFETCH(QByteArray, album);
    QFETCH(QByteArray, name);
    QFETCH(QString, title);
    QFETCH(QList<int>, photos);
    QFETCH(QString, messageKind);
    QFETCH(QString, message);
    QFETCH(bool, hourglassAtMessage);
    QFETCH(bool, blib);
    QFETCH(bool, alert);
    QFETCH(bool, albumRead);

    FakeGameFiles files;
    // The sound path is built from the main directory and this relative registry value, giving the
    // blib path checked at the end.
    files.Registry["Sound Directory"] = "Sounds\\";
    if (hasAlbum) {
        files.Files[AlbumPath] = Bytes(album.begin(), album.end());
    }
    testing::RecordingSound sound;
    testing::TestDialogs dialogs;
    // The last argument replaces the query of the screen's colour depth, so each row can choose
    // its own depth.
    PhotoCommands commands(files, sound, dialogs, [colourDepth](QWidget*) { return colourDepth; });
    QWidget mainWindow;

    const ShownWindow seen = runFotoBitClick(commands, &mainWindow, name.toStdString(), isGerman);

    QCOMPARE(seen.shown, !title.isEmpty());
    if (seen.shown) {
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.label, QStringLiteral("1"));
        QCOMPARE(seen.picture.convertToFormat(QImage::Format_RGB32),
                 photos.isEmpty() ? BlankPicture() : ExpectedAlbumPhoto(photos.front()));
        QCOMPARE(seen.images.size(), photos.size());
        for (qsizetype k = 0; k < photos.size(); ++k) {
            QCOMPARE(seen.images[k].convertToFormat(QImage::Format_RGB32),
                     ExpectedAlbumPhoto(photos[k]));
        }
        // The wait cursor must already be gone while the window is open.
        QVERIFY(!seen.waitCursor);
    }
    const std::vector<testing::TestDialogs::Shown> messages = dialogs.messages();
    QCOMPARE(messages.size(), messageKind.isEmpty() ? std::size_t{0} : std::size_t{1});
    if (!messages.empty()) {
        QCOMPARE(messages[0].kind, messageKind);
        QCOMPARE(messages[0].text, message);
        QCOMPARE(messages[0].waitCursor, hourglassAtMessage);
    }
    // The missing-album sound is played asynchronously and only once, and nothing is played
    // synchronously.
    QCOMPARE(sound.playedAsync, blib ? std::vector<std::string>{"C:\\Creatures\\Sounds\\blib.wav"}
                                     : std::vector<std::string>{});
    QVERIFY(sound.playedSync.empty());
    QCOMPARE(sound.alerts, alert ? 1 : 0);
    // The only file read allowed is the album itself, so reading other files would break these
    // rows.
    QCOMPARE(files.Reads,
             albumRead ? std::vector<std::string>{AlbumPath} : std::vector<std::string>{});
    // No override cursor may be left set after the command, whichever way it ended.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void PhotoWindowTest::loadPalette_data() {
    QTest::addColumn<QString>("directory"); // the registry's "Palette Directory"
    QTest::addColumn<int>("fileSize");      // -1: no file
    QTest::addColumn<QString>("path");      // where the file lies
    QTest::addColumn<int>("entries");       // entries replaced
    QTest::addColumn<QString>("message");

    const QString nr2 = QString::fromUtf8(Texts::PaletteNotOpened.German);
    // 768 bytes are three bytes for each of 256 entries, so the whole palette is replaced.
    QTest::newRow("relative directory, complete file")
        << "Palettes\\" << 768 << "C:\\Creatures\\Palettes\\palette.dta" << 256 << "";
    // An absolute directory is used as it is, without the main directory. Bytes beyond 768 are
    // ignored.
    QTest::newRow("absolute directory, longer file")
        << "D:\\Farben\\" << 800 << "D:\\Farben\\palette.dta" << 256 << "";
    QTest::newRow("no value reads the main directory")
        << "" << 768 << "C:\\Creatures\\palette.dta" << 256 << "";
    // A missing file leaves every entry unchanged and shows the could-not-open message.
    QTest::newRow("file missing") << "Palettes\\" << -1 << "" << 0 << nr2;
    // 700 bytes hold 233 complete three-byte entries, since 233 * 3 = 699. Only those entries
    // change, and the count 233 goes into the message.
    QTest::newRow("file short") << "Palettes\\" << 700 << "C:\\Creatures\\Palettes\\palette.dta"
                                << 233 << QString::fromUtf8(Texts::PaletteShort.German).arg(233);
}

void PhotoWindowTest::loadPalette() {
    QFETCH(QString, directory);
    QFETCH(int, fileSize);
    QFETCH(QString, path);
    QFETCH(int, entries);
    QFETCH(QString, message);

    FakeGameFiles files;
    files.Registry["Palette Directory"] = directory.toStdString();
    // Every byte of the file is 63. The expected colour has 0xFC, four times 63, in each of its
    // three low bytes.
    Bytes content(static_cast<std::size_t>(std::max(fileSize, 0)), 63);
    if (fileSize >= 0) {
        files.Files[path.toStdString()] = content;
    }
    testing::RecordingSound sound;
    testing::TestDialogs dialogs;
    PhotoCommands commands(files, sound, dialogs);
    Palette palette;
    // Starting every entry at 1 shows exactly which entries the load replaced.
    palette.Colors.fill(1);

    commands.LoadPalette(nullptr, MainDirectory, true, palette);

    for (int i = 0; i < 256; ++i) {
        QCOMPARE(palette.Colors[static_cast<std::size_t>(i)],
                 i < entries ? ColorRef{0x00FCFCFC} : ColorRef{1});
    }
    if (message.isEmpty()) {
        // This checks every box shown, not only messages, so a successful load must show nothing
        // at all.
        QVERIFY(dialogs.shown().empty());
    } else {
        QCOMPARE(dialogs.shown().size(), std::size_t{1});
        QCOMPARE(dialogs.shown()[0].kind, QStringLiteral("message"));
        QCOMPARE(dialogs.shown()[0].text, message);
    }
}

QTEST_MAIN(PhotoWindowTest)
#include "PhotoWindowTest.moc"
