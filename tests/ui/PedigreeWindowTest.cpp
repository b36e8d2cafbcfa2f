// The pedigree chart window: opened from the menu on the current norn,
// repeated ancestors drawn once, the depth boxes, a click on a box, zoom,
// the language switch, and the chart saved as SVG, PNG and PDF and printed.

#include "ui/pedigree/PedigreeWindow.h"

#include "core/pedigree/PedigreeLayout.h"
#include "ui/pedigree/DepthSpinBox.h"
#include "ui/pedigree/PedigreeChartFile.h"
#include "ui/pedigree/PedigreeScene.h"
#include "ui/pedigree/PedigreeView.h"
#include "ui/support/InbredFamily.h"
#include "ui/support/MainWindowFixture.h"
#include "ui/support/PrintTestDoubles.h"
#include "ui/support/SmallNornTables.h"

#include <algorithm>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

// The inbred family and Gus, Kid's child with Pat.
std::vector<TestNorn> InbredWithGus() {
    std::vector<TestNorn> norns = InbredFamily;
    norns.push_back({"Gus", "g0000001", "k0000001", "p0000001"});
    return norns;
}

// The main window over the inbred family with the chart opened on Kid.
struct WindowUnderTest : MainWindowFixture {
    // Shows Kid first so the menu action opens the chart on Kid, then looks the window up by
    // object name. Waiting until it is exposed matters because later checks map viewport points to
    // scene points. qFatal stops the whole run, since no test can go on without the window.
    WindowUnderTest() : MainWindowFixture(InbredWithGus()) {
        form().ShowNorn("Kid");
        form().findChild<QAction*>("Ahnentafel1")->trigger();
        window = form().findChild<PedigreeWindow*>("PedigreeWindow");
        if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
            qFatal("the pedigree window did not open");
        }
    }

    // The box of the chart that shows `name` ("?" for unknown parents: the first).
    int boxOf(const QString& name) const {
        // Scans the boxes in scene order and returns the first match. An unknown parent has an
        // empty name, so asking for "?" gives the first such box. It returns -1 when nothing
        // matches.
        const PedigreeScene& scene = window->scene();
        for (std::size_t i = 0; i < scene.boxCount(); ++i) {
            const QString shown = scene.box(i)->content().Name;
            if (shown == name || (name == "?" && shown.isEmpty())) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Goes through boxOf, so only names that appear in the chart may be asked for.
    const PedigreeBoxContent& content(const QString& name) const {
        return window->scene().box(static_cast<std::size_t>(boxOf(name)))->content();
    }

    // Lists the names in box order and writes "?" for empty names, so that whole charts compare
    // against readable lists. The tests expect the chart's own norn to come first.
    QStringList shownNames() const {
        QStringList names;
        for (std::size_t i = 0; i < window->scene().boxCount(); ++i) {
            const QString name = window->scene().box(i)->content().Name;
            names << (name.isEmpty() ? QStringLiteral("?") : name);
        }
        return names;
    }

    // Clicks the middle of a box as the player does (scrolled into view).
    void clickBox(int box) const {
        // centerOn comes first: a box outside the viewport would map to a point off the widget,
        // and the click would miss it.
        PedigreeView& view = window->view();
        const QPointF middle =
            window->scene().box(static_cast<std::size_t>(box))->sceneBoundingRect().center();
        view.centerOn(middle);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(middle));
    }

    PedigreeWindow* window = nullptr;
};

DepthSpinBox* Depth(PedigreeWindow* window, const char* name) {
    // Finds the spin box by object name, so "AncestorDepth" and "DescendantDepth" must match the
    // names the window gives its boxes.
    return window->findChild<DepthSpinBox*>(name);
}

// The view's middle in scene coordinates.
QPointF ViewCentre(PedigreeView& view) {
    // Maps the viewport's centre pixel back through the current zoom and scroll. The tests compare
    // the result with a box's middle, allowing 2 units for rounding.
    return view.mapToScene(view.viewport()->rect().center());
}

} // namespace

class PedigreeWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The German default makes the decimal comma and words such as "alle" appear in the texts the
    // tests expect. cleanup resets it so that a later test does not inherit the language.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    void menuOpensTheCurrentNornsChartWithRepeatedAncestorsOnce();
    void depthBoxesLimitTheGenerations();
    void clickOnABoxMakesItsNornCurrent();
    void zoomButtonsWheelAndFit();
    void languageSwitchReTextsWindowAndBoxes();
    void chartIsSavedInEachKind_data();
    void chartIsSavedInEachKind();
    void saveRefusesOtherKindsAndCancels();
    void printsOnOnePage();
};

void PedigreeWindowTest::menuOpensTheCurrentNornsChartWithRepeatedAncestorsOnce() {
    WindowUnderTest t;
    QCOMPARE(t.form().findChild<QAction*>("Ahnentafel1")->text(), QString("&Ahnentafel…"));
    QCOMPARE(t.window->windowTitle(), QString("Ahnentafel \u2013 Kid"));
    // Ancestors four up, descendants two down: Mum and Dad once, each "?" a
    // parent without a record (the egg genomes).
    QCOMPARE(t.shownNames(),
             (QStringList{"Kid", "Bro", "Sis", "Dad", "Mum", "?", "?", "?", "?", "Gus"}));
    // Mum and Dad are parents of both Bro and Sis, so each would be drawn twice. They are drawn
    // once, and the second place of each becomes a repeated link, 2 in all. This is also why Mum
    // has Places 2 and Sis has 1.
    QCOMPARE(t.window->scene().repeatedLinks(), std::size_t(2));
    QCOMPARE(t.content("Mum").Places, 2);
    QCOMPARE(t.content("Sis").Places, 1);
    const PedigreeBoxContent& kid = t.content("Kid");
    QVERIFY(kid.Current);
    QCOMPARE(kid.Generation, QString("Generation 3"));
    // Kid's parents Bro and Sis share both of their parents, which gives 25 %, formatted with the
    // German comma and two decimals.
    QCOMPARE(kid.Inbreeding, QString("Inzucht: 25,00 %"));
    QCOMPARE(t.content("Sis").Parent, PedigreeBoxContent::Role::Mother);
    QCOMPARE(t.content("Bro").Parent, PedigreeBoxContent::Role::Father);
    // Fathers on the left, mothers on the right.
    const PedigreeChart& chart = t.window->chart();
    QVERIFY(chart.Boxes[t.boxOf("Bro")].X < chart.Boxes[t.boxOf("Sis")].X);
    QVERIFY(chart.Boxes[t.boxOf("Dad")].X < chart.Boxes[t.boxOf("Mum")].X);
    // The chart's norn in the middle of the view.
    const PedigreeBox& centre = chart.Boxes.front();
    // X and Y are the box's top-left corner, so adding half the box size gives its middle. The
    // front box is the norn the chart is drawn for.
    const QPointF middle(centre.X + PedigreeBoxWidth / 2, centre.Y + PedigreeBoxHeight / 2);
    QVERIFY(QLineF(ViewCentre(t.window->view()), middle).length() < 2);
}

void PedigreeWindowTest::depthBoxesLimitTheGenerations() {
    WindowUnderTest t;
    DepthSpinBox* ancestors = Depth(t.window, "AncestorDepth");
    DepthSpinBox* descendants = Depth(t.window, "DescendantDepth");
    // A depth of 1 keeps only Kid's parents above Kid. Bro has MoreAbove because Dad and Mum were
    // cut off. Gus has no child, so he has no MoreBelow.
    ancestors->setValue(1);
    QCOMPARE(t.shownNames(), (QStringList{"Kid", "Bro", "Sis", "Gus"}));
    QVERIFY(t.content("Bro").MoreAbove);
    QVERIFY(!t.content("Gus").MoreBelow);
    // The highest value is every generation, shown as the word for it.
    ancestors->setValue(ancestors->maximum());
    QCOMPARE(ancestors->text(), QString("alle"));
    QCOMPARE(ancestors->generations(), AllGenerations);
    // At every generation the count is again the 10 boxes of the opening chart, so the default
    // depth already reached the top of this family.
    QCOMPARE(t.window->scene().boxCount(), std::size_t(10));
    t.form().ShowNorn("Mum");
    // After Mum becomes current, one generation down shows Sis and Bro. Sis gets MoreBelow because
    // Kid lies beyond the limit.
    descendants->setValue(1);
    QCOMPARE(t.shownNames(), (QStringList{"Mum", "?", "?", "Sis", "Bro"}));
    QVERIFY(t.content("Sis").MoreBelow);
    // Typing the word works too.
    descendants->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(descendants, "alle");
    QTest::keyClick(descendants, Qt::Key_Return);
    QCOMPARE(descendants->generations(), AllGenerations);
    QCOMPARE(t.shownNames(), (QStringList{"Mum", "?", "?", "Sis", "Bro", "Kid", "Gus"}));
}

void PedigreeWindowTest::clickOnABoxMakesItsNornCurrent() {
    WindowUnderTest t;
    // A click on Sis makes her current in the main form. The title and the chart follow, and the
    // view is centred on her again.
    t.clickBox(t.boxOf("Sis"));
    QCOMPARE(t.form().currentName(), std::string("Sis"));
    QCOMPARE(t.window->windowTitle(), QString("Ahnentafel \u2013 Sis"));
    QCOMPARE(t.shownNames().first(), QString("Sis"));
    const PedigreeBox& centre = t.window->chart().Boxes.front();
    const QPointF middle(centre.X + PedigreeBoxWidth / 2, centre.Y + PedigreeBoxHeight / 2);
    QVERIFY(QLineF(ViewCentre(t.window->view()), middle).length() < 2);

    // A "?" box is no norn; a drag pans and chooses nothing.
    t.clickBox(t.boxOf("?"));
    QCOMPARE(t.form().currentName(), std::string("Sis"));
    PedigreeView& view = t.window->view();
    // Zooming to 4 makes the chart larger than the viewport, so the scroll bars have room to move
    // when the test drags.
    view.zoomBy(4);
    view.centerOn(t.window->scene().box(0)->sceneBoundingRect().center());
    const QPoint start = view.viewport()->rect().center();
    const QPoint before(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, start);
    // The event is built by hand so that the left button is held while the mouse moves (button
    // NoButton, buttons LeftButton). The view then sees a drag and not a plain hover.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(60, 40),
                     view.viewport()->mapToGlobal(start + QPoint(60, 40)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, start + QPoint(60, 40));
    QCOMPARE(t.form().currentName(), std::string("Sis"));
    // The chart follows the mouse: the view moved against it.
    QCOMPARE(QPoint(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value()),
             before - QPoint(60, 40));
}

void PedigreeWindowTest::zoomButtonsWheelAndFit() {
    WindowUnderTest t;
    PedigreeView& view = t.window->view();
    const qreal start = view.zoom();
    t.window->findChild<QToolButton*>("ZoomIn")->click();
    // Each button multiplies or divides by ZoomStep. From s, one in and two outs go s·k → s → s/k.
    QCOMPARE(view.zoom(), start * PedigreeView::ZoomStep);
    t.window->findChild<QToolButton*>("ZoomOut")->click();
    t.window->findChild<QToolButton*>("ZoomOut")->click();
    QCOMPARE(view.zoom(), start / PedigreeView::ZoomStep);
    const QPoint middle = view.viewport()->rect().center();
    // An angle delta of 240 is two notches of 120. From s/k it must reach s·k, so each notch is
    // one step.
    QWheelEvent wheel(middle, view.viewport()->mapToGlobal(middle), {}, QPoint(0, 240),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    QCOMPARE(view.zoom(), start * PedigreeView::ZoomStep);
    // Never beyond the limits.
    for (int i = 0; i < 40; ++i) {
        view.zoomBy(PedigreeView::ZoomStep);
    }
    QCOMPARE(view.zoom(), PedigreeView::LargestZoom);
    t.window->findChild<QPushButton*>("ZoomFit")->click();
    const QRectF shown = view.mapToScene(view.viewport()->rect()).boundingRect();
    // After fitting, the visible scene area must hold the whole chart, with 1 unit of slack for
    // rounding.
    QVERIFY(shown.adjusted(-1, -1, 1, 1).contains(t.window->scene().chartRect()));
}

void PedigreeWindowTest::languageSwitchReTextsWindowAndBoxes() {
    WindowUnderTest t;
    // The locale is switched before the language, so the numbers change to "25.00". Switching back
    // to German re-texts the words even though the default locale is still English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    t.form().SwitchLanguage(false);
    QCOMPARE(t.window->windowTitle(), QString("Pedigree chart \u2013 Kid"));
    QCOMPARE(t.window->findChild<QPushButton*>("SaveChart")->text(), QString("&Save…"));
    QCOMPARE(t.content("Kid").Inbreeding, QString("Inbreeding: 25.00 %"));
    DepthSpinBox* ancestors = Depth(t.window, "AncestorDepth");
    ancestors->setValue(ancestors->maximum());
    QCOMPARE(ancestors->text(), QString("all"));
    QVERIFY(t.content("Mum").ToolTip.contains("Stands 2 times in the chart"));
    t.form().SwitchLanguage(true);
    QCOMPARE(ancestors->text(), QString("alle"));
    QCOMPARE(t.window->findChild<QPushButton*>("PrintChart")->text(), QString("&Drucken"));
}

void PedigreeWindowTest::chartIsSavedInEachKind_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    // Each row gives the name typed into the save dialog and the file expected on disk. A name
    // without a suffix gets .svg, and a capitalised suffix is kept as it was typed.
    QTest::newRow("SVG, suffix added") << "chart"
                                       << "chart.svg";
    QTest::newRow("PNG") << "chart.png"
                         << "chart.png";
    QTest::newRow("PDF, capitals") << "chart.PDF"
                                   << "chart.PDF";
}

void PedigreeWindowTest::chartIsSavedInEachKind() {
    QFETCH(QString, answer);
    QFETCH(QString, written);
    WindowUnderTest t;
    QTemporaryDir folder;
    t.dialogs.saveAnswers = {folder.filePath(answer)};
    t.window->findChild<QPushButton*>("SaveChart")->click();
    QCOMPARE(t.dialogs.texts("save"),
             QStringList{"SVG-Bild (*.svg);;PNG-Bild (*.png);;PDF-Dokument (*.pdf)"});
    QCOMPARE(t.dialogs.texts("information"),
             QStringList{"Die Ahnentafel wurde als " +
                         QDir::toNativeSeparators(folder.filePath(written)) + " gespeichert."});
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    const QString path = folder.filePath(written);
    const QRectF chart = t.window->scene().chartRect();
    // Every written name in the data has a known suffix, so the kind can be dereferenced here.
    switch (*ChartFileKindOf(path)) {
    case ChartFileKind::Svg: {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        // The SVG's viewBox is the chart size rounded to whole units.
        QCOMPARE(svg.viewBoxF().size(), QSizeF(chart.size().toSize()));
        break;
    }
    case ChartFileKind::Png: {
        const QImage image(path);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), ChartPictureSize(chart.size()));
        // Both checks hold together only when ChartPictureSize leaves this chart at its own size,
        // rounded.
        QCOMPARE(image.size(), chart.size().toSize());
        // The boxes are drawn on the white background.
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        int drawn = 0;
        for (int y = 0; y < grey.height(); ++y) {
            const uchar* line = grey.constScanLine(y);
            drawn += static_cast<int>(
                std::count_if(line, line + grey.width(), [](uchar level) { return level < 200; }));
        }
        QVERIFY(drawn > image.width());
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        break;
    }
    case ChartFileKind::Pdf: {
        // PDF words are read with the external pdftotext tool, so this row is skipped where that
        // tool is missing.
        if (!printtest::PdfToTextAvailable()) {
            QSKIP("pdftotext is not installed");
        }
        const auto pages = printtest::ReadPdfWords(path);
        QCOMPARE(pages.size(), std::size_t(1));
        QVERIFY(pages[0].find("Kid") != nullptr);
        QVERIFY(pages[0].find("Gus") != nullptr);
        break;
    }
    }
}

void PedigreeWindowTest::saveRefusesOtherKindsAndCancels() {
    WindowUnderTest t;
    QTemporaryDir folder;
    // The answers are used one per click, in order. A .jpg gets the kind error, nullopt is a
    // cancelled dialog and produces no message, an empty name asks for a name, and a folder that
    // does not exist makes the write fail. That gives two errors and one notice, and leaves the
    // folder empty.
    t.dialogs.saveAnswers = {folder.filePath("chart.jpg"), std::nullopt, QStringLiteral(""),
                             folder.filePath("missing/chart.png")};
    auto* save = t.window->findChild<QPushButton*>("SaveChart");
    for (int i = 0; i < 4; ++i) {
        save->click();
    }
    QCOMPARE(t.dialogs.texts("error").size(), 2);
    QCOMPARE(t.dialogs.texts("error")[0],
             QString("Die Ahnentafel kann als .svg, .png oder .pdf gespeichert werden."));
    QVERIFY2(t.dialogs.texts("error")[1].startsWith("Die Ahnentafel konnte nicht als "),
             qPrintable(t.dialogs.texts("error")[1]));
    QCOMPARE(t.dialogs.texts("information"), QStringList{"Bitte geben Sie einen Dateinamen ein!"});
    QVERIFY(QDir(folder.path()).isEmpty());
}

void PedigreeWindowTest::printsOnOnePage() {
    WindowUnderTest t;
    QTemporaryDir folder;
    t.printers.outputFiles = {folder.filePath("printed.pdf")};
    t.window->findChild<QPushButton*>("PrintChart")->click();
    QVERIFY(t.dialogs.shown().empty());
    QVERIFY(QFile::exists(folder.filePath("printed.pdf")));
    if (printtest::PdfToTextAvailable()) {
        const auto pages = printtest::ReadPdfWords(folder.filePath("printed.pdf"));
        QCOMPARE(pages.size(), std::size_t(1));
        QVERIFY(pages[0].find("Kid") != nullptr);
        // The chart is wider than high: the page is turned.
        QVERIFY(pages[0].widthMm > pages[0].heightMm);
    }
    // With no printer installed, the same button must report exactly one error.
    t.printers.installed = false;
    t.window->findChild<QPushButton*>("PrintChart")->click();
    QCOMPARE(t.dialogs.texts("error").size(), 1);
}

QTEST_MAIN(PedigreeWindowTest)
#include "PedigreeWindowTest.moc"
