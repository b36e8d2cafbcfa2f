#pragma once

// A main window over a small installation in memory: the register is built
// from a list of norns in the game's own layout and read by the real
// reader, so names, parent names and generations come out as the program
// computes them.

#include "support/FakeGameFiles.h"
#include "support/RecordingHelp.h"
#include "support/RecordingSound.h"
#include "support/TestDialogs.h"
#include "ui/mainwindow/NornForm.h"
#include "ui/support/PrintTestDoubles.h"

#include <memory>
#include <QModelIndex>
#include <string>
#include <vector>

class QAbstractItemModelTester;
class QAbstractItemView;

namespace sippora::mainwindowtest {

// One register entry. Monikers are 8 characters, as the game writes them;
// a parent moniker may be empty or name no norn ("?").
struct TestNorn {
    std::string Name;
    std::string Moniker;
    std::string MotherMoniker;
    std::string FatherMoniker;
};

inline constexpr const char* MainDirectory = "C:\\Creatures\\";

// Where InstallationOf puts the register.
inline const std::string RegisterPath = std::string(MainDirectory) + "The Register";

// Mum and Dad, founders, and their child Kid.
inline const std::vector<TestNorn> ParentsAndKid = {
    {"Mum", "m0000001", "", ""},
    {"Dad", "d0000001", "", ""},
    {"Kid", "k0000001", "m0000001", "d0000001"},
};

// `norns` and one more.
inline std::vector<TestNorn> With(std::vector<TestNorn> norns, const TestNorn& added) {
    norns.push_back(added);
    return norns;
}

// The register file's bytes for the norns.
Bytes RegisterOf(const std::vector<TestNorn>& norns);

// palette.dta with grey entries: index i is i / 4 in each colour (0..63).
Bytes GreyPalette();

// An installation with the game's key, its directories, the register and the
// palette.
FakeGameFiles InstallationOf(const std::vector<TestNorn>& norns);

class MainWindowFixture {
public:
    // Creates the window over the norns (FormCreate) and shows it (FormShow).
    // Every model of its views is checked after each change.
    explicit MainWindowFixture(const std::vector<TestNorn>& norns);
    ~MainWindowFixture();

    TNornForm& form() { return *form_; }

    FakeGameFiles files;
    testing::TestDialogs dialogs;
    testing::RecordingSound sound;
    testing::RecordingHelp help;
    // The printouts go to PDF files, never to a printer of the machine.
    printtest::PdfPrinterAccess printers;

private:
    std::unique_ptr<TNornForm> form_;
    // Every model of the window's views, checked after each change.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> modelTesters_;
};

// Clicks a row of a list or tree view as the user would (scrolled into view
// first).
void ClickRow(QAbstractItemView* view, const QModelIndex& index);
void ClickRow(QAbstractItemView* view, int row);

// The entries of a list view of names, as shown.
QStringList Entries(QAbstractItemView* view);
// The shown text of the selected row; empty when none is selected.
QString SelectedText(QAbstractItemView* view);

} // namespace sippora::mainwindowtest
