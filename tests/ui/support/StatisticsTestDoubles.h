#pragma once

// Stand-ins for the statistics page and the printouts: dialogs that answer
// from a script and record what they showed, and small norn tables.

#include "core/data/NornData.h"
#include "ui/common/UserDialogs.h"

#include <deque>
#include <optional>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace sippora::statstest {

class ScriptedDialogs : public UserDialogs {
public:
    struct Shown {
        QString kind; // "message", "information", "error" or "question"
        QString text;
        bool waitCursor = false; // the hourglass was up while it showed
    };

    // Answers of the next OK/Cancel questions, in order; Cancel when none is left.
    std::deque<bool> okAnswers;
    // Answers of the next save dialogs, in order: a null QString cancels, as
    // does running out of answers.
    std::deque<QString> saveAnswers;
    std::vector<Shown> shown;
    QStringList saveFilters;
    QStringList saveSuffixes;
    // Every step of the progress bars shown: its label and done of total.
    struct ProgressStep {
        QString label;
        std::size_t done = 0;
        std::size_t total = 0;
    };
    std::vector<ProgressStep> progressSteps;
    QStringList progressCancelTexts;
    // The progress step (counted from 1 over all bars) at which the user
    // cancels; 0: never.
    std::size_t cancelAtStep = 0;

    void ShowMessage(QWidget*, const QString& text) override { record("message", text); }
    void ShowInformation(QWidget*, const QString& text) override { record("information", text); }
    void ShowError(QWidget*, const QString& text) override { record("error", text); }
    bool AskYesNo(QWidget*, const QString& text) override;
    bool AskOkCancel(QWidget*, const QString& text) override;
    std::optional<QString> AskText(QWidget*, const QString&, const QString&, const QString&,
                                   int) override {
        return std::nullopt;
    }
    std::optional<QString> AskSaveFileName(QWidget*, const QString& filter,
                                           const QString& defaultSuffix) override;
    std::optional<int> AskChoice(QWidget*, const QString&, const QString&,
                                 const QStringList&) override {
        return std::nullopt;
    }
    std::optional<QString> AskFolder(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::unique_ptr<WorkProgress> StartProgress(QWidget*, const QString& cancelText) override;

    // The texts shown of one kind, in order.
    QStringList texts(const QString& kind) const;

private:
    void record(const char* kind, const QString& text);
};

// A norn of the test tables; parents by moniker, names filled in as the
// linking passes would.
NornRecord StatisticsNorn(std::string name, std::string moniker, std::int32_t generation,
                          std::string mother = {}, std::string father = {});

// Sets IsMother, IsFather, MotherName, FatherName and MaxGeneration the way
// the register reader's passes leave them (unknown parents as "?").
void LinkForTest(NornData& data);

// Two founders of generation 1, the mother "Mama" and the father "Papa",
// and their two children "Kind1" and "Kind2" of generation 2.
NornData SmallFamily();

// `generations` generations, one couple each, every couple the children of
// the one before; the last generation's couple has no children.
NornData CoupleLine(int generations);

} // namespace sippora::statstest
