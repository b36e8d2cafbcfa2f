#pragma once

#include "core/data/NornData.h"
#include "core/statistics/NornStatistics.h"

#include <functional>
#include <optional>
#include <QString>
#include <QWidget>
#include <vector>

class QComboBox;
class QPushButton;

namespace sippora {

class LayoutPrinter;
class StatisticChartView;
class UserDialogs;

// The statistics page of the main window: the chart `Chart`, the selector
// `Combo` of the eight statistics and the buttons `Speichern` (all
// statistics as a text file) and `Drucken` (all statistics printed).
//
// The chart's counts are made once per table: the window tells the page when
// the table changed (tableChanged), and the next drawing counts it afresh.
// Files and printouts count the table as it is; labels, legends, questions
// and the listing take the language at that moment.
//
// The chart comes from the chart module (Qt Charts), loaded when the page
// first draws: `Chart` is null until then. A module that cannot be loaded is
// reported at that first drawing; the page then goes on without a chart.
class StatisticsPage final : public QWidget {
    Q_OBJECT

public:
    struct Services {
        // The norn table and MaxGeneration; read, never changed.
        const NornData& Data;
        std::function<bool()> IsGerman;
        UserDialogs& Dialogs;
        LayoutPrinter& Printer;
        // Every norn's coefficient of inbreeding in table order, for the
        // eighth statistic (the window's kinship, shared with the family
        // page); unset, the page works it out from the table itself.
        std::function<const std::vector<double>&()> Inbreeding = {};
    };

    explicit StatisticsPage(Services services, QWidget* parent = nullptr);
    ~StatisticsPage() override;

    // Draws the statistic selected in Combo; with no entry selected the
    // chart keeps what it shows.
    void ComboChange();
    // The page has become the active one: draws the first statistic.
    void EnterPage();
    // The table or MaxGeneration changed: the next drawing counts afresh.
    void tableChanged();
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

    // Null until the page first draws (see above).
    QWidget* Chart = nullptr;
    QComboBox* Combo = nullptr;
    QPushButton* Speichern = nullptr;
    QPushButton* Drucken = nullptr;

private:
    // The counts of the table for the chart, made when first drawn after a
    // table change; with the inbreeding only once the eighth statistic was.
    const NornStatistics& counts(bool withInbreeding);
    std::vector<double> inbreeding();
    // The chart, made at the first call; null when the chart module could
    // not be loaded (reported at that call).
    StatisticChartView* chart();

    Services services_;
    std::optional<NornStatistics> counts_;
    bool countsHaveInbreeding_ = false;
    StatisticChartView* chart_ = nullptr;
    bool chartFailed_ = false;
};

// The user's locale's decimal separator as one byte for the listing; '.'
// when the locale's is not a single ASCII character.
char LocaleDecimalSeparator();

} // namespace sippora
