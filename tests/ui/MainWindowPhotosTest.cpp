// The photo commands on the real main window: the palette loaded as the last
// step of the first showing, and FotoBit and Ansicht > Foto opening the
// album of the norn on the family page.

#include "core/photos/PhotoAlbumBytes.h"
#include "ui/common/NameListBox.h"
#include "ui/photos/TFotoForm.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"

#include <functional>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

// This is the album file of Mum, moniker m0000001, who is the current norn after the first
// showing.
const std::string MumAlbum = std::string(MainDirectory) + "m0000001.Photo Album";
// The three photos are built from seeds FirstSeed, FirstSeed + 1 and FirstSeed + 2. The first one
// shown uses FirstSeed.
constexpr int FirstSeed = 3;

Bytes ThreePhotoAlbum() {
    testing::PhotoAlbumBytes album(3);
    for (int k = 0; k < 3; ++k) {
        album.GameRecord(FirstSeed + k);
    }
    return album.Bytes();
}

// Photo `seed` of a built album as the grey palette of the test installation
// colours it (all black with no palette).
QImage ExpectedPhoto(int seed, bool greyPalette) {
    QImage image(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    for (int row = 0; row < PhotoHeight; ++row) {
        for (int x = 0; x < PhotoWidth; ++x) {
            // The grey level is the pixel index rounded down to a multiple of 4, so index 7 gives
            // 4 and index 8 gives 8. With no palette every level is 0.
            const int level = greyPalette ? testing::PixelIndex(seed, row, x) / 4 * 4 : 0;
            // Rows are mirrored: source row 0 lands on image line PhotoHeight - 1.
            image.setPixel(x, PhotoHeight - 1 - row, qRgb(level, level, level));
        }
    }
    return image;
}

struct PhotoWindowSeen {
    bool shown = false;
    QString title;
    QString label;
    QImage picture;
};

// Runs `command` and looks at the photo window it shows modally, then closes
// it with its OK button. A command that opens no window leaves `shown` false.
PhotoWindowSeen RunPhotoCommand(const std::function<void()>& command) {
    PhotoWindowSeen seen;
    // The single shot is tied to guard. If command() returns before the timer fires, destroying
    // guard drops the timer. When a window opens modally, the zero-delay timer fires inside its
    // nested event loop.
    QObject guard;
    QTimer::singleShot(0, &guard, [&seen] {
        auto* window = qobject_cast<TFotoForm*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            return;
        }
        seen.shown = true;
        seen.title = window->windowTitle();
        seen.label = window->findChild<QLabel*>("AnzLabel")->text();
        // Converting to RGB32 gives the same format as ExpectedPhoto, so QCOMPARE can compare the
        // images.
        seen.picture = window->Picture().convertToFormat(QImage::Format_RGB32);
        // Clicking OK ends the modal loop, and only then does command() return.
        QTest::mouseClick(window->findChild<QPushButton*>("OkBt"), Qt::LeftButton);
    });
    command();
    return seen;
}

} // namespace

class MainWindowPhotosTest : public QObject {
    Q_OBJECT

private slots:
    void buttonAndMenuOpenTheAlbumOfTheCurrentNorn_data();
    void buttonAndMenuOpenTheAlbumOfTheCurrentNorn();
    void nornWithoutAlbumIsToldAndGetsNoWindow();
    void missingPaletteIsReportedLastAndPhotosShowBlack();
};

// One row clicks the FotoBit button and the other triggers the Foto1 menu action. Both must give
// the same result.
void MainWindowPhotosTest::buttonAndMenuOpenTheAlbumOfTheCurrentNorn_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("FotoBit") << false;
    QTest::newRow("Foto1") << true;
}

void MainWindowPhotosTest::buttonAndMenuOpenTheAlbumOfTheCurrentNorn() {
    QFETCH(bool, fromMenu);
    MainWindowFixture f(ParentsAndKid);
    // Only Mum, the norn shown first, has an album.
    f.files.Files[MumAlbum] = ThreePhotoAlbum();
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    QVERIFY(ui.FotoBit->isEnabled());
    QVERIFY(ui.Foto1->isEnabled());

    const PhotoWindowSeen seen = RunPhotoCommand([&] {
        if (fromMenu) {
            ui.Foto1->trigger();
        } else {
            QTest::mouseClick(ui.FotoBit, Qt::LeftButton);
        }
    });

    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("Mum - 3 Fotos"));
    QCOMPARE(seen.label, QStringLiteral("1"));
    // Decoded with the palette the first showing loaded.
    QCOMPARE(seen.picture, ExpectedPhoto(FirstSeed, true));
    QVERIFY(f.dialogs.shown().empty());
    QVERIFY(f.sound.playedAsync.empty());
    // No TFotoForm is left as a child of the main window after OK.
    QVERIFY(form.findChildren<TFotoForm*>().isEmpty());
    // The photo command leaves no override cursor behind.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void MainWindowPhotosTest::nornWithoutAlbumIsToldAndGetsNoWindow() {
    MainWindowFixture f(ParentsAndKid);
    f.files.Files[MumAlbum] = ThreePhotoAlbum();
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    // Row 1 of the norn list is Dad, who has no album file.
    ClickRow(ui.NornList, 1);
    QCOMPARE(form.currentMoniker(), std::string("d0000001"));

    const PhotoWindowSeen seen =
        RunPhotoCommand([&] { QTest::mouseClick(ui.FotoBit, Qt::LeftButton); });

    QVERIFY(!seen.shown);
    QCOMPARE(f.dialogs.shown().size(), std::size_t(1));
    QCOMPARE(f.dialogs.shown()[0].kind, QStringLiteral("information"));
    QCOMPARE(f.dialogs.shown()[0].text, QStringLiteral("Von Dad gibt es leider kein Album!"));
    // Besides the information dialog, the short sound is played asynchronously from the Sounds
    // folder of the main directory.
    QCOMPARE(f.sound.playedAsync, std::vector<std::string>{"C:\\Creatures\\Sounds\\blib.wav"});
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void MainWindowPhotosTest::missingPaletteIsReportedLastAndPhotosShowBlack() {
    // The form is built by hand here, so the palette file can be removed before FormCreate and
    // show.
    FakeGameFiles files = InstallationOf(ParentsAndKid);
    files.Files.erase(std::string(MainDirectory) + "Palettes\\palette.dta");
    files.Files[MumAlbum] = ThreePhotoAlbum();
    testing::TestDialogs dialogs;
    testing::RecordingSound sound;
    testing::RecordingHelp help;
    TNornForm form({files, dialogs, sound, help});
    MainWindowControls ui(form);
    QCOMPARE(form.FormCreate(), FormCreateOutcome::Created);
    // The message comes after everything else of the first showing.
    QString titleMeanwhile;
    int listedMeanwhile = -1;
    // whileShowing runs while the message is on screen. It records the title and the list count at
    // that moment, to prove both were already filled.
    dialogs.whileShowing = [&] {
        titleMeanwhile = form.windowTitle();
        listedMeanwhile = ui.NornList->count();
    };
    form.show();
    dialogs.whileShowing = nullptr;

    QCOMPARE(dialogs.texts(), QStringList{"Fehler beim Öffnen der Datei Nr.2!!!"});
    QCOMPARE(dialogs.shown()[0].kind, QStringLiteral("message"));
    QCOMPARE(titleMeanwhile, QStringLiteral("Sippora/Mum"));
    QCOMPARE(listedMeanwhile, 3);

    const PhotoWindowSeen seen = RunPhotoCommand([&] { ui.FotoBit->click(); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("Mum - 3 Fotos"));
    // The album still opens with its title, but every pixel is black without a palette.
    QCOMPARE(seen.picture, ExpectedPhoto(FirstSeed, false));
}

QTEST_MAIN(MainWindowPhotosTest)
#include "MainWindowPhotosTest.moc"
