/*
 * Builds an in-memory game installation from test norns and opens the real main window over it.
 * The constructor requires FormCreate to succeed, attaches one model tester per distinct view
 * model, and then shows and activates the window. The free helpers click and read item views as a
 * user would.
 */
#include "ui/support/MainWindowFixture.h"

#include "core/support/GameFileBlobs.h"

#include <algorithm>
#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTest>

namespace sippora::mainwindowtest {

Bytes RegisterOf(const std::vector<TestNorn>& norns) {
    Bytes out;
    // The register starts with the norn count in two bytes, followed by one record per norn. The
    // cast wraps counts above 65535.
    AppendLittleEndian(out, static_cast<std::uint16_t>(norns.size()), 2);
    for (const auto& norn : norns) {
        fixtures::GameRecord record;
        record.Moniker = norn.Moniker;
        record.Name = norn.Name;
        record.FatherMoniker = norn.FatherMoniker;
        record.MotherMoniker = norn.MotherMoniker;
        fixtures::appendRecord(out, record);
    }
    return out;
}

Bytes GreyPalette() {
    Bytes out;
    for (int index = 0; index < 256; ++index) {
        // Integer division maps the 256 indices onto 0..63, four at a time: indices 0..3 give 0,
        // and 255 gives 63.
        const auto level = static_cast<std::uint8_t>(index / 4);
        out.insert(out.end(), {level, level, level});
    }
    return out;
}

FakeGameFiles InstallationOf(const std::vector<TestNorn>& norns) {
    FakeGameFiles files;
    files.Registry["Main Directory"] = MainDirectory;
    files.Registry["Sound Directory"] = "Sounds\\";
    files.Registry["Palette Directory"] = "Palettes\\";
    files.Files[std::string(MainDirectory) + "The Register"] = RegisterOf(norns);
    files.Files[std::string(MainDirectory) + "Palettes\\palette.dta"] = GreyPalette();
    return files;
}

MainWindowFixture::MainWindowFixture(const std::vector<TestNorn>& norns)
    : files(InstallationOf(norns)) {
    form_ = std::make_unique<TNornForm>(NornFormServices{files, dialogs, sound, help, &printers});
    // A failed read ends the run at once, since nothing below works without the loaded window.
    if (form_->FormCreate() != FormCreateOutcome::Created) {
        qFatal("the test installation's register could not be read");
    }
    // Views that share one model get a single tester. The models are collected only after
    // FormCreate, so its loading happens before any tester is attached.
    std::vector<QAbstractItemModel*> models;
    for (const auto* view : form_->findChildren<QAbstractItemView*>()) {
        if (std::find(models.begin(), models.end(), view->model()) == models.end()) {
            models.push_back(view->model());
            modelTesters_.push_back(std::make_unique<QAbstractItemModelTester>(
                view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest));
        }
    }
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) {
        qWarning("the main window did not become active");
    }
}

// This is defined here because the tester type is only forward-declared in the header, and
// unique_ptr needs a complete type to delete.
MainWindowFixture::~MainWindowFixture() = default;

void ClickRow(QAbstractItemView* view, const QModelIndex& index) {
    // Scrolling first puts the row's rectangle inside the viewport, which is where the view takes
    // its mouse events.
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

void ClickRow(QAbstractItemView* view, int row) {
    // Column 0 under the root, so in a tree only top-level rows are reached.
    ClickRow(view, view->model()->index(row, 0));
}

QStringList Entries(QAbstractItemView* view) {
    QStringList out;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        out << view->model()->index(row, 0).data().toString();
    }
    return out;
}

QString SelectedText(QAbstractItemView* view) {
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    // Takes the first index in the selection model's list.
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

} // namespace sippora::mainwindowtest
