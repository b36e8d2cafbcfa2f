// The program's pictures painted ahead on a worker thread: each is what the
// picture function paints on the spot for the same order, handed out once,
// and the start orders exactly the pictures its two windows then ask for.

#include "support/FakeGameFiles.h"
#include "ui/app/SplashScreen.h"
#include "ui/app/StartSequence.h"
#include "ui/common/PicturesPaintedAhead.h"
#include "ui/common/ProgramPictures.h"
#include "ui/support/MainWindowFixture.h"

#include <QTest>

using namespace sippora;
using namespace sippora::mainwindowtest;

// Registering PictureKind as a metatype is what lets it serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(sippora::PictureKind)

class PicturesAheadTest : public QObject {
    Q_OBJECT

private slots:
    void paintedAheadAsOnTheSpot_data();
    void paintedAheadAsOnTheSpot();
    void onlyTheSameOrderTakesIt();
    void theStartsPicturesAreTheWindowsOwn();
};

// Each row is one order of kind, size and ratio. Together the rows reach every case of the switch
// below, and they include fractional ratios such as 1.5 and 1.25.
void PicturesAheadTest::paintedAheadAsOnTheSpot_data() {
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");

    QTest::newRow("program, splash size") << PictureKind::Program << QSize(100, 93) << 1.0;
    QTest::newRow("program, ratio 2") << PictureKind::Program << QSize(54, 54) << 2.0;
    QTest::newRow("egg, ratio 1.5") << PictureKind::Egg << QSize(64, 54) << 1.5;
    QTest::newRow("family") << PictureKind::Family << QSize(77, 65) << 1.0;
    QTest::newRow("generation") << PictureKind::Generation << QSize(48, 46) << 1.0;
    QTest::newRow("help glyph, ratio 1.25") << PictureKind::HelpGlyph << QSize(19, 19) << 1.25;
}

void PicturesAheadTest::paintedAheadAsOnTheSpot() {
    QFETCH(PictureKind, kind);
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    // Dispatches on the row's kind to the matching picture function, so one test body covers every
    // kind. A kind outside the switch gets an empty pixmap.
    const auto picture = [kind](QSize size, qreal ratio) {
        switch (kind) {
        case PictureKind::Program:
            return ProgramPicture(size, ratio);
        case PictureKind::Egg:
            return EggPicture(size, ratio);
        case PictureKind::Family:
            return FamilyPicture(size, ratio);
        case PictureKind::Generation:
            return GenerationPicture(size, ratio);
        case PictureKind::HelpGlyph:
            return HelpGlyph(size, ratio);
        }
        return QPixmap();
    };

    // One order is placed, so one picture waits. The first call below takes it, and waiting drops
    // to 0. The second call finds nothing waiting and paints on the spot, so comparing the two
    // compares painted-ahead against on-the-spot.
    PicturesPaintedAhead painted({{kind, size, ratio}});
    const QPixmap ahead = picture(size, ratio);
    QCOMPARE(painted.waiting(), std::size_t{0});
    const QPixmap onTheSpot = picture(size, ratio);
    QCOMPARE(ahead.devicePixelRatio(), onTheSpot.devicePixelRatio());
    QCOMPARE(ahead.deviceIndependentSize(), onTheSpot.deviceIndependentSize());
    QCOMPARE(ahead.hasAlphaChannel(), onTheSpot.hasAlphaChannel());
    QCOMPARE(ahead.toImage(), onTheSpot.toImage());
    // Painted, not left blank.
    QImage blank(ahead.size(), ahead.toImage().format());
    blank.fill(Qt::transparent);
    QVERIFY(ahead.toImage() != blank);
}

void PicturesAheadTest::onlyTheSameOrderTakesIt() {
    PicturesPaintedAhead painted({{PictureKind::Egg, QSize(30, 20), 1.0}});
    // Another kind, size or ratio paints its own.
    EggPicture(QSize(30, 20), 2.0);
    EggPicture(QSize(30, 21), 1.0);
    FamilyPicture(QSize(30, 20), 1.0);
    QCOMPARE(painted.waiting(), std::size_t{1});
    EggPicture(QSize(30, 20), 1.0);
    QCOMPARE(painted.waiting(), std::size_t{0});
}

void PicturesAheadTest::theStartsPicturesAreTheWindowsOwn() {
    const auto painted = PaintStartPicturesAhead();
    // Checking that something waits first keeps the final 0 from passing when nothing was ordered.
    // Building the window and the splash then has to use up every picture the start ordered.
    QVERIFY(painted->waiting() > 0);
    MainWindowFixture window(ParentsAndKid);
    TSplashScreen splash(window.files, window.sound, window.dialogs);
    QCOMPARE(painted->waiting(), std::size_t{0});
}

QTEST_MAIN(PicturesAheadTest)
#include "PicturesAheadTest.moc"
