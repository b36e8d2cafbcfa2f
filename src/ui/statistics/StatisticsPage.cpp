/*
 * Builds the statistics page's controls at positions scaled from the design, loads the chart
 * module when the page first draws, and passes the selector's choice through cached counts and
 * DrawStatistic to the chart view. The counts are cached until tableChanged. The inbreeding
 * coefficients are added only when statistic 7 asks for them. Saving and printing skip the cache:
 * each counts the table afresh, with inbreeding, to build one listing that is either written
 * through QSaveFile or handed to the layout printer.
 */
#include "ui/statistics/StatisticsPage.h"

#include "core/kinship/Kinship.h"
#include "core/printing/StatisticsPrintout.h"
#include "core/statistics/StatisticsListing.h"
#include "platform/modules/ProgramModules.h"
#include "ui/common/DesignScale.h"
#include "ui/common/SaveFailureText.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"
#include "ui/printing/LayoutPrinter.h"
#include "ui/statistics/StatisticChartModule.h"
#include "ui/statistics/StatisticDrawing.h"

#include <algorithm>
#include <cerrno>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <utility>

namespace sippora {
namespace {

// The save dialog may hand back a longer name; the listing goes to its first
// 255 characters, never splitting a character made of two UTF-16 units.
constexpr qsizetype MaxFileNameLength = 255;

QString CutFileName(const QString& name) {
    if (name.size() <= MaxFileNameLength) {
        return name;
    }
    qsizetype length = MaxFileNameLength;
    // Cutting at 255 would leave a lone high surrogate when its low half sits at index 255, so the
    // name is cut to 254 units instead.
    if (name[length - 1].isHighSurrogate()) {
        --length;
    }
    return name.left(length);
}

// Returns the same pointer, so naming fits inside the assignment that creates the widget.
template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

char LocaleDecimalSeparator() {
    const QString separator = QLocale().decimalPoint();
    // Only one character from 0x21 to 0x7E passes; a space, a control character or a separator
    // longer than one unit falls back to '.'.
    if (separator.size() == 1 && separator[0].unicode() > 0x20 && separator[0].unicode() < 0x7F) {
        return static_cast<char>(separator[0].unicode());
    }
    return '.';
}

StatisticsPage::StatisticsPage(Services services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("StatistikPage"));
    const DesignScale s(font());

    Speichern = Named(new QPushButton(this), "Speichern");
    Speichern->setGeometry(s.rect(5, 265, 61, 20));

    Combo = Named(new QComboBox(this), "Combo");
    Combo->setGeometry(s.rect(85, 265, 151, 21));
    Combo->setEditable(true);
    // Typing in the edit field picks nothing and adds no entry.
    Combo->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer, typed text is not completed to an entry, so selectedStatistic compares
    // exactly what was typed.
    Combo->setCompleter(nullptr);
    for (int i = 0; i < StatisticsKinds; ++i) {
        // Entries start in German, as the captions do; RetextCombo changes them for the other
        // language.
        Combo->addItem(Pick(Texts::ComboEntries[i], true));
    }
    // No entry and an empty text until the page is first shown.
    Combo->setCurrentIndex(-1);
    Combo->setEditText(QString());

    Drucken = Named(new QPushButton(this), "Drucken");
    Drucken->setGeometry(s.rect(255, 265, 56, 20));

    setMinimumSize(s(316), s(286));

    // Only the user's choices draw: selecting from code (the page change,
    // the language switch) calls ComboChange itself, as the handlers do.
    connect(Combo, &QComboBox::activated, this, &StatisticsPage::ComboChange);
    // Every keystroke reaches ComboChange, which draws only while the typed text equals the
    // current entry's text.
    connect(Combo->lineEdit(), &QLineEdit::textEdited, this, &StatisticsPage::ComboChange);
    connect(Speichern, &QPushButton::clicked, this, &StatisticsPage::SpeichernClick);
    connect(Drucken, &QPushButton::clicked, this, &StatisticsPage::DruckenClick);

    ApplyCaptions(true);
}

StatisticsPage::~StatisticsPage() = default;

int StatisticsPage::selectedStatistic() const {
    const int index = Combo->currentIndex();
    // In an editable combo, currentIndex keeps naming the last entry after the text is edited. For
    // example, selecting entry 2 and then deleting one character gives -1.
    if (index < 0 || Combo->itemText(index) != Combo->currentText()) {
        return -1;
    }
    return index;
}

void StatisticsPage::ComboChange() {
    const int index = selectedStatistic();
    if (index < 0 || index >= StatisticsKinds) {
        return;
    }
    StatisticChartView* view = chart();
    if (view == nullptr) {
        return;
    }
    const NornData& data = services_.Data;
    // The index was checked to lie within 0..7, so DrawStatistic returns a chart here. Inbreeding
    // is counted only for statistic 7.
    view->draw(*DrawStatistic(index, counts(index == InbreedingStatistic), data.NornCount(),
                              data.MaxGeneration, services_.IsGerman()));
}

StatisticChartView* StatisticsPage::chart() {
    // chartFailed_ makes a failed load report once; later calls return null without trying again.
    if (chart_ != nullptr || chartFailed_) {
        return chart_;
    }
    QString error;
    auto* module =
        LoadProgramModule<StatisticChartModule>(QStringLiteral("sippora_statistics_chart"), error);
    if (module == nullptr) {
        chartFailed_ = true;
        services_.Dialogs.ShowError(this,
                                    Pick(Texts::ChartUnavailable, services_.IsGerman()).arg(error));
        return nullptr;
    }
    // The page is the parent and owns the chart; chart_ and Chart are one object seen through two
    // types.
    chart_ = module->makeChart(this);
    Chart = chart_->widget();
    const DesignScale s(font());
    Named(Chart, "Chart")->setGeometry(s.rect(0, 0, 316, 261));
    Chart->setAccessibleName(Pick(Texts::StatisticsChartName, services_.IsGerman()));
    // Made late, the chart still comes first on the page: before the buttons
    // in the keyboard's order and beneath them.
    QWidget::setTabOrder(Speichern->previousInFocusChain(), Chart);
    QWidget::setTabOrder(Chart, Speichern);
    Chart->stackUnder(Speichern);
    Chart->show();
    return chart_;
}

void StatisticsPage::tableChanged() {
    // Only drops the cache; the next drawing recomputes the counts.
    counts_.reset();
    countsHaveInbreeding_ = false;
}

const NornStatistics& StatisticsPage::counts(bool withInbreeding) {
    // Counts made with inbreeding also serve calls without it, so going from statistic 7 back to 0
    // reuses them; counts made without it are redone when 7 is drawn.
    if (!counts_ || (withInbreeding && !countsHaveInbreeding_)) {
        const NornData& data = services_.Data;
        counts_ = ComputeStatistics(data, data.MaxGeneration,
                                    withInbreeding ? inbreeding() : std::vector<double>{});
        countsHaveInbreeding_ = withInbreeding;
    }
    return *counts_;
}

// Every norn's coefficient of inbreeding, in table order, for the eighth
// statistic.
std::vector<double> StatisticsPage::inbreeding() {
    WaitCursor wait;
    // The shared service is preferred; without it, Kinship works the coefficients out from the
    // table on every call.
    if (services_.Inbreeding) {
        return services_.Inbreeding();
    }
    return Kinship(services_.Data.NornTable).inbreeding();
}

void StatisticsPage::EnterPage() {
    // Setting the index from code does not emit activated, so ComboChange is called here directly.
    Combo->setCurrentIndex(0);
    ComboChange();
}

void StatisticsPage::SpeichernClick() {
    const std::optional<QString> fileName = services_.Dialogs.AskSaveFileName(
        this, QStringLiteral("*.txt (*.txt)"), QStringLiteral("txt"));
    // A cancelled dialog or an empty name writes nothing.
    if (!fileName || fileName->isEmpty()) {
        return;
    }
    OutputStatistics(true, CutFileName(*fileName));
}

void StatisticsPage::DruckenClick() {
    if (services_.Dialogs.AskOkCancel(this, Pick(Texts::PrintStatistics, services_.IsGerman()))) {
        OutputStatistics(false, QString());
    }
}

void StatisticsPage::OutputStatistics(bool ToFile, const QString& FileName) {
    const NornData& data = services_.Data;
    const bool isGerman = services_.IsGerman();
    const auto listing = [this, &data, isGerman] {
        // Counts the table afresh with inbreeding instead of using counts_, because the listing
        // covers every statistic. Being a lambda, it counts only when it is called.
        return BuildStatisticsListing(ComputeStatistics(data, data.MaxGeneration, inbreeding()),
                                      data.NornCount(), data.MaxGeneration, isGerman,
                                      LocaleDecimalSeparator());
    };

    if (!ToFile) {
        services_.Printer.print(this, isGerman, [&listing] { return LayoutStatistics(listing()); });
        return;
    }

    // Written beside the target and renamed over it when complete, so a
    // failure leaves the former file (or none) in place.
    const std::string bytes = StatisticsFileBytes(listing());
    QSaveFile file(FileName);
    // Cleared so that SaveFailureText sees only an errno set by this save.
    errno = 0;
    // Evaluation stops at the first failure: a failed open skips the write, and a short write
    // skips the commit, so the target is never replaced.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                           static_cast<qint64>(bytes.size()) &&
                       file.commit();
    if (!saved) {
        const QString reason = SaveFailureText(FileName, errno, file.error(), isGerman);
        // Discards the temporary file that stands beside the target.
        file.cancelWriting();
        services_.Dialogs.ShowError(this, Pick(Texts::StatisticsNotSaved, isGerman)
                                              .arg(QDir::toNativeSeparators(FileName), reason));
    }
}

void StatisticsPage::ApplyCaptions(bool isGerman) {
    Speichern->setText(Pick(Texts::Speichern, isGerman));
    Drucken->setText(Pick(Texts::Drucken, isGerman));
    if (Chart != nullptr) {
        Chart->setAccessibleName(Pick(Texts::StatisticsChartName, isGerman));
    }
    Combo->setAccessibleName(Pick(Texts::StatisticsChoice, isGerman));
    // A caption that needs more room than the design gives grows to the
    // right, up to the next control.
    const DesignScale s(font());
    const auto fit = [](QPushButton* button, int designWidth, int rightLimit) {
        // The width is the larger of the design width and the caption's size hint, capped so the
        // right edge stays at rightLimit. Speichern stops two design units before Combo, and
        // Drucken stops at the page's design width.
        const int wanted = std::max(designWidth, button->sizeHint().width());
        button->resize(std::min(wanted, rightLimit - button->x()), button->height());
    };
    fit(Speichern, s(61), Combo->x() - s(2));
    fit(Drucken, s(56), s(316));
}

void StatisticsPage::RetextCombo(bool isGerman) {
    const int selected = selectedStatistic();
    // Entries 0 and 2 keep their text; only 1 and 3 to 7 are set for the language.
    for (const int entry : {1, 3, 4, 5, 6, 7}) {
        Combo->setItemText(entry, Pick(Texts::ComboEntries[entry], isGerman));
    }
    // Changing item texts can change the edit text, so the selection and its text are set again;
    // with no selection, the edit field is emptied.
    Combo->setCurrentIndex(selected);
    Combo->setEditText(selected < 0 ? QString() : Combo->itemText(selected));
}

} // namespace sippora
