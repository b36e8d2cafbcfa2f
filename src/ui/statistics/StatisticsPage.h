#pragma once

#include "core/data/NornData.h"

#include <functional>
#include <QString>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace sippora {

class LayoutPrinter;
class QtStatisticsChart;
class UserDialogs;

// The statistics page of the main window: the chart `Chart`, the selector
// `Combo` of the eight statistics and the buttons `Speichern` (all
// statistics as a text file) and `Drucken` (all statistics printed).
//
// The counts are made afresh from the norn table for every drawing, file and
// printout, so a changed table shows the next time; labels, legends,
// questions and the listing take the language at that moment.
class StatisticsPage final : public QWidget {
    Q_OBJECT

public:
    struct Services {
        // The norn table and MaxGeneration; read, never changed.
        const NornData& Data;
        std::function<bool()> IsGerman;
        UserDialogs& Dialogs;
        LayoutPrinter& Printer;
    };

    explicit StatisticsPage(Services services, QWidget* parent = nullptr);
    ~StatisticsPage() override;

    // Draws the statistic selected in Combo; with no entry selected the
    // chart keeps what it shows.
    void ComboChange();
    // The page has become the active one: draws the first statistic.
    void EnterPage();
    // Asks for a file name and writes the statistics listing there.
    void SpeichernClick();
    // Asks whether to print and prints the statistics listing.
    void DruckenClick();
    // Builds the listing and writes it to FileName (ToFile) or prints it.
    // A file that cannot be written is reported; it is replaced only as a
    // whole, never left half-written.
    void OutputStatistics(bool ToFile, const QString& FileName);

    // The captions of the buttons and the accessible names, by language.
    void ApplyCaptions(bool isGerman);
    // The selector's entries in a language, the selected entry kept. The
    // language switch calls this and then ComboChange.
    void RetextCombo(bool isGerman);

    // The statistic the selector shows, -1 when none is selected (also while
    // typed text in its edit field matches no entry).
    int selectedStatistic() const;

    QWidget* Chart = nullptr;
    QComboBox* Combo = nullptr;
    QPushButton* Speichern = nullptr;
    QPushButton* Drucken = nullptr;

private:
    Services services_;
    QtStatisticsChart* chart_ = nullptr;
};

// The user's locale's decimal separator as one byte for the listing; '.'
// when the locale's is not a single ASCII character.
char LocaleDecimalSeparator();

} // namespace sippora
