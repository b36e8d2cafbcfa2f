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
    QImage image(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    for (int y = 0; y < PhotoHeight; ++y) {
        for (int x = 0; x < PhotoWidth; ++x) {
            image.setPixel(x, y, qRgb(40 * k + 20, 2 * x, y));
        }
    }
    return image;
}

QList<QImage> TestPhotos(int count) {
    QList<QImage> photos;
    for (int k = 0; k < count; ++k) {
        photos.append(TestPhoto(k));
    }
    return photos;
}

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
    return QAccessible::queryAccessibleInterface(Control<QLabel>(form, "AnzLabel"))
        ->text(QAccessible::Name);
}

const std::string MainDirectory = "C:\\Creatures\\";
const std::string AlbumPath = MainDirectory + "42434b31.Photo Album";

// What a test saw of the photo window that the photo command showed modally.
struct ShownWindow {
    bool shown = false;
    QString title;
    QString label;
    QImage picture;
    QList<QImage> images;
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

    void opensTheAlbumOnPhotoOne_data();
    void opensTheAlbumOnPhotoOne();
    void missingAlbum_data();
    void missingAlbum();
    void lowColourDepth_data();
    void lowColourDepth();
    void damagedAlbum_data();
    void damagedAlbum();
    void loadPalette_data();
    void loadPalette();

private:
    ShownWindow runFotoBitClick(PhotoCommands& commands, QWidget* mainWindow,
                                const std::string& name, bool isGerman);
};

void PhotoWindowTest::controlsAtOpening() {
    testing::TestDialogs dialogs;
    QWidget mainWindow;
    mainWindow.move(100, 200);
    TFotoForm form(&mainWindow, true, dialogs);

    QCOMPARE(form.pos(), QPoint(104, 240));
    QVERIFY(form.isModal());
    QVERIFY(form.windowFlags().testFlag(Qt::Tool));
    QCOMPARE(form.parentWidget(), &mainWindow);
    QVERIFY(form.width() >= 140 && form.height() >= 245);
    QCOMPARE(form.minimumSize(), form.maximumSize());

    QVERIFY(Control<QPushButton>(form, "Film")->isEnabled());
    QVERIFY(!Control<QPushButton>(form, "Stop")->isEnabled());
    auto* timer = Control<QTimer>(form, "Timer1");
    QVERIFY(!timer->isActive());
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
        const QString shown = button->text().remove(QLatin1Char('&'));
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(shown) < button->width(), name);
    }
    auto* label = Control<QLabel>(form, "AnzLabel");
    QVERIFY(label->font().bold());
    const double scale = form.width() / 140.0;
    QVERIFY(qAbs(label->x() + label->width() - 139 * scale) <= 1.0);
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(form.rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
}

void PhotoWindowTest::saveCaptionFollowsTheLanguage_data() {
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<QString>("caption");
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
    picture->resize(PhotoWidth, PhotoHeight);

    // As on a screen of two device pixels per pixel: each photo pixel
    // becomes a 2 x 2 block of exactly its colour.
    QImage screen(2 * PhotoWidth, 2 * PhotoHeight, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::black);
    picture->render(&screen);
    for (int y = 0; y < PhotoHeight; ++y) {
        for (int x = 0; x < PhotoWidth; ++x) {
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

    QTest::newRow("three photos, next wraps to the first")
        << 3 << "RRR" << QList<int>{1, 2, 0} << QStringList{"2", "3", "1"};
    QTest::newRow("three photos, previous wraps to the last")
        << 3 << "LLL" << QList<int>{2, 1, 0} << QStringList{"3", "2", "1"};
    QTest::newRow("three photos, back and forth")
        << 3 << "LRR" << QList<int>{2, 0, 1} << QStringList{"3", "1", "2"};
    QTest::newRow("one photo, next") << 1 << "RR" << QList<int>{0, 0} << QStringList{"1", "1"};
    QTest::newRow("one photo, previous") << 1 << "LL" << QList<int>{0, 0} << QStringList{"1", "1"};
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
    QCOMPARE(LabelText(form), QStringLiteral("1"));

    for (int i = 0; i < clicks.size(); ++i) {
        const char* button = clicks[i] == QLatin1Char('R') ? "ReSpBt" : "LiSpBt";
        QTest::mouseClick(Control<QToolButton>(form, button), Qt::LeftButton);
        QCOMPARE(form.PhotoIndex(), indexes[i]);
        QCOMPARE(LabelText(form), labels[i]);
        QCOMPARE(SpokenLabel(form), labels[i]);
        const int index = indexes[i];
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

    trackBar->setValue(2100);
    QCOMPARE(timer->interval(), 2100);
    QVERIFY(timer->isActive());
    trackBar->setValue(100);
    QCOMPARE(timer->interval(), 100);

    // Each tick steps on like ReSpBt, label included, wrapping at the end.
    QStringList seen;
    connect(timer, &QTimer::timeout, &form, [&] { seen.append(LabelText(form)); });
    QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 4, 5000);
    QCOMPARE(seen.mid(0, 4), (QStringList{"2", "3", "1", "2"}));

    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(!timer->isActive());
    QVERIFY(!stop->isEnabled());
    QVERIFY(film->isEnabled());
    const qsizetype ticks = seen.size();
    QTest::qWait(300);
    QCOMPARE(seen.size(), ticks);
}

void PhotoWindowTest::savesThePhotoShownAfterStepping() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    testing::TestDialogs dialogs;
    dialogs.saveAnswers.push_back(folder.filePath(QStringLiteral("norn")));
    TFotoForm form(nullptr, true, dialogs);
    const QList<QImage> photos = TestPhotos(3);
    form.SetPhotos(photos);
    form.ShowPhoto(0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(Control<QToolButton>(form, "ReSpBt"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(form, "SpeichBit"), Qt::LeftButton);

    QCOMPARE(dialogs.texts("save"), QStringList{QStringLiteral("*.bmp (*.bmp)")});
    QVERIFY(dialogs.messages().empty());
    const QString written = folder.filePath(QStringLiteral("norn.bmp"));
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(2), QByteArray("BM"));
    QImage readBack(written);
    QVERIFY(!readBack.isNull());
    QCOMPARE(readBack.convertToFormat(QImage::Format_RGB32), photos[1]);
}

void PhotoWindowTest::albumPhotoSavedWithItsColours() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    testing::TestDialogs dialogs;
    dialogs.saveAnswers.push_back(folder.filePath(QStringLiteral("norn")));
    TFotoForm form(nullptr, true, dialogs);
    const auto album = testing::PhotoAlbumBytes(2).GameRecord(5).GameRecord(6);
    form.SetPhotos(PhotoImages(DecodePhotoAlbum(album.Bytes(), testing::DistinctPalette())));
    form.ShowPhoto(0);

    form.ReSpBtClick();
    form.SpeichBitClick();

    const QImage readBack(folder.filePath(QStringLiteral("norn.bmp")), "BMP");
    QCOMPARE(readBack.convertToFormat(QImage::Format_RGB32), ExpectedAlbumPhoto(6));
}

void PhotoWindowTest::savesThePhotoShownWhenAsked() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    testing::TestDialogs dialogs;
    dialogs.saveAnswers.push_back(folder.filePath(QStringLiteral("norn.bmp")));
    TFotoForm form(nullptr, true, dialogs);
    const QList<QImage> photos = TestPhotos(3);
    form.SetPhotos(photos);
    form.ShowPhoto(0);
    // A slide-show tick while the file dialog is open.
    dialogs.whileShowing = [&form] { form.Timer1Timer(); };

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

    QTest::newRow("cancelled") << true << ""
                               << ""
                               << ""
                               << ""
                               << "";
    QTest::newRow("empty name") << false << ""
                                << ""
                                << ""
                                << "information" << QString::fromUtf8(Texts::EnterFileName.German);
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
    QTest::newRow("existing file replaced") << false << "alt.bmp"
                                            << "alt.bmp"
                                            << "alt.bmp"
                                            << ""
                                            << "";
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
        QVERIFY2(messages[0].text.contains(QDir::toNativeSeparators(shownText)),
                 qPrintable(messages[0].text));
        if (shownKind == "error") {
            // The reason in the window's language, not the system's.
            QVERIFY2(messages[0].text.endsWith(": No such file or directory"),
                     qPrintable(messages[0].text));
        }
    }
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
    QObject guard;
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
        form->accept();
    });
    commands.FotoBitClick(mainWindow, name, "42434b31", isGerman, MainDirectory,
                          testing::DistinctPalette());
    return seen;
}

void PhotoWindowTest::opensTheAlbumOnPhotoOne_data() {
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("name"); // Windows-1252
    QTest::addColumn<QString>("title");

    QTest::newRow("German, three") << true << 3 << QByteArray("Alice") << "Alice - 3 Fotos";
    QTest::newRow("English, three") << false << 3 << QByteArray("Alice") << "Alice - 3 Photos";
    QTest::newRow("German, two") << true << 2 << QByteArray("Alice") << "Alice - 2 Fotos";
    QTest::newRow("German, one") << true << 1 << QByteArray("Alice") << "Alice - 1 Foto";
    QTest::newRow("English, one") << false << 1 << QByteArray("Alice") << "Alice - 1 Photo";
    QTest::newRow("German, none") << true << 0 << QByteArray("Alice") << "Alice - 0 Foto";
    QTest::newRow("English, none") << false << 0 << QByteArray("Alice") << "Alice - 0 Photo";
    QTest::newRow("album mark and umlaut")
        << true << 2 << QByteArray("J\xF6rg +") << QString::fromUtf8("Jörg + - 2 Fotos");
}

void PhotoWindowTest::opensTheAlbumOnPhotoOne() {
    QFETCH(bool, isGerman);
    QFETCH(int, count);
    QFETCH(QByteArray, name);
    QFETCH(QString, title);

    FakeGameFiles files;
    testing::PhotoAlbumBytes album(static_cast<std::uint8_t>(count));
    for (int k = 0; k < count; ++k) {
        album.GameRecord(k + 5);
    }
    files.Files[AlbumPath] = album.Bytes();
    testing::RecordingSound sound;
    testing::TestDialogs dialogs;
    PhotoCommands commands(files, sound, dialogs, [](QWidget*) { return 32; });
    QWidget mainWindow;

    const ShownWindow seen = runFotoBitClick(commands, &mainWindow, name.toStdString(), isGerman);

    QVERIFY(seen.shown);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.label, QStringLiteral("1"));
    QCOMPARE(seen.picture.convertToFormat(QImage::Format_RGB32),
             count > 0 ? ExpectedAlbumPhoto(5) : BlankPicture());
    QCOMPARE(seen.images.size(), count);
    for (int k = 0; k < count; ++k) {
        QCOMPARE(seen.images[k].convertToFormat(QImage::Format_RGB32), ExpectedAlbumPhoto(k + 5));
    }
    QVERIFY(!seen.waitCursor);
    QVERIFY(dialogs.shown().empty());
    QVERIFY(sound.playedAsync.empty() && sound.playedSync.empty());
    QCOMPARE(files.Reads, std::vector<std::string>{AlbumPath});
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void PhotoWindowTest::missingAlbum_data() {
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<QString>("text");
    QTest::newRow("German") << true << QStringLiteral("Von Alice + gibt es leider kein Album!");
    QTest::newRow("English") << false << QStringLiteral("There is no album of Alice + !");
}

void PhotoWindowTest::missingAlbum() {
    QFETCH(bool, isGerman);
    QFETCH(QString, text);

    FakeGameFiles files;
    files.Registry["Sound Directory"] = "Sounds\\";
    testing::RecordingSound sound;
    testing::TestDialogs dialogs;
    PhotoCommands commands(files, sound, dialogs, [](QWidget*) { return 24; });

    const ShownWindow seen = runFotoBitClick(commands, nullptr, "Alice +", isGerman);

    QVERIFY(!seen.shown);
    QCOMPARE(sound.playedAsync, std::vector<std::string>{"C:\\Creatures\\Sounds\\blib.wav"});
    QCOMPARE(dialogs.shown().size(), std::size_t{1});
    QCOMPARE(dialogs.shown()[0].kind, QStringLiteral("information"));
    QCOMPARE(dialogs.shown()[0].text, text);
    QVERIFY(dialogs.shown()[0].waitCursor);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void PhotoWindowTest::lowColourDepth_data() {
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<QString>("text");
    QTest::newRow("German") << true << QStringLiteral("Highcolor notwendig!");
    QTest::newRow("English") << false << QStringLiteral("Highcolor necesserary!");
}

void PhotoWindowTest::lowColourDepth() {
    QFETCH(bool, isGerman);
    QFETCH(QString, text);
    FakeGameFiles files;
    files.Files[AlbumPath] = testing::PhotoAlbumBytes(1).GameRecord(1).Bytes();
    testing::RecordingSound sound;
    testing::TestDialogs dialogs;
    PhotoCommands commands(files, sound, dialogs, [](QWidget*) { return 8; });

    const ShownWindow seen = runFotoBitClick(commands, nullptr, "Alice", isGerman);

    QVERIFY(!seen.shown);
    QCOMPARE(sound.alerts, 1);
    QVERIFY(sound.playedAsync.empty() && sound.playedSync.empty());
    QVERIFY(files.Reads.empty());
    QCOMPARE(dialogs.shown().size(), std::size_t{1});
    QCOMPARE(dialogs.shown()[0].kind, QStringLiteral("message"));
    QCOMPARE(dialogs.shown()[0].text, text);
    QVERIFY(!dialogs.shown()[0].waitCursor);
}

void PhotoWindowTest::damagedAlbum_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    const auto bytesOf = [](const testing::PhotoAlbumBytes& album) {
        const auto& bytes = album.Bytes();
        return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    };
    QTest::newRow("cut after two of three photos")
        << bytesOf(testing::PhotoAlbumBytes(3).GameRecord(5).GameRecord(6))
        << QString::fromUtf8(Texts::AlbumDamaged.German) << "Alice - 2 Fotos";
    QTest::newRow("empty file") << QByteArray() << QString::fromUtf8(Texts::AlbumDamaged.German)
                                << "Alice - 0 Foto";
    QTest::newRow("count above 255")
        << bytesOf(testing::PhotoAlbumBytes(2, 1).GameRecord(5).GameRecord(6).GameRecord(7))
        << QString::fromUtf8(Texts::AlbumTooLarge.German).arg(258).arg(2) << "Alice - 2 Fotos";
}

void PhotoWindowTest::damagedAlbum() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QString, title);

    FakeGameFiles files;
    files.Files[AlbumPath] = Bytes(bytes.begin(), bytes.end());
    testing::RecordingSound sound;
    testing::TestDialogs dialogs;
    PhotoCommands commands(files, sound, dialogs, [](QWidget*) { return 32; });

    const ShownWindow seen = runFotoBitClick(commands, nullptr, "Alice", true);

    QVERIFY(seen.shown);
    QCOMPARE(seen.title, title);
    QCOMPARE(dialogs.shown().size(), std::size_t{1});
    QCOMPARE(dialogs.shown()[0].text, message);
    QVERIFY(!dialogs.shown()[0].waitCursor);
}

void PhotoWindowTest::loadPalette_data() {
    QTest::addColumn<QString>("directory"); // the registry's "Palette Directory"
    QTest::addColumn<int>("fileSize");      // -1: no file
    QTest::addColumn<QString>("path");      // where the file lies
    QTest::addColumn<int>("entries");       // entries replaced
    QTest::addColumn<QString>("message");

    const QString nr2 = QString::fromUtf8(Texts::PaletteNotOpened.German);
    QTest::newRow("relative directory, complete file")
        << "Palettes\\" << 768 << "C:\\Creatures\\Palettes\\palette.dta" << 256 << "";
    QTest::newRow("absolute directory, longer file")
        << "D:\\Farben\\" << 800 << "D:\\Farben\\palette.dta" << 256 << "";
    QTest::newRow("no value reads the main directory")
        << "" << 768 << "C:\\Creatures\\palette.dta" << 256 << "";
    QTest::newRow("file missing") << "Palettes\\" << -1 << "" << 0 << nr2;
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
    Bytes content(static_cast<std::size_t>(std::max(fileSize, 0)), 63);
    if (fileSize >= 0) {
        files.Files[path.toStdString()] = content;
    }
    testing::RecordingSound sound;
    testing::TestDialogs dialogs;
    PhotoCommands commands(files, sound, dialogs);
    Palette palette;
    palette.Colors.fill(1);

    commands.LoadPalette(nullptr, MainDirectory, true, palette);

    for (int i = 0; i < 256; ++i) {
        QCOMPARE(palette.Colors[static_cast<std::size_t>(i)],
                 i < entries ? ColorRef{0x00FCFCFC} : ColorRef{1});
    }
    if (message.isEmpty()) {
        QVERIFY(dialogs.shown().empty());
    } else {
        QCOMPARE(dialogs.shown().size(), std::size_t{1});
        QCOMPARE(dialogs.shown()[0].kind, QStringLiteral("message"));
        QCOMPARE(dialogs.shown()[0].text, message);
    }
}

QTEST_MAIN(PhotoWindowTest)
#include "PhotoWindowTest.moc"
