#pragma once

// The one stand-in for the program's dialogs in the window tests. It shows
// nothing: every question, input and file dialog takes the next answer the
// test scripted for its kind, and a dialog no answer was scripted for fails
// the test (and is cancelled). Messages need no answer, but every one shown
// must be looked at by the test (through shown() or texts()) before the
// double goes away, or the test fails: a message nobody expected is a fault.

#include "ui/common/UserDialogs.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

namespace sippora::testing {

class TestDialogs : public UserDialogs {
public:
    struct Shown {
        // "message", "information", "error", "question", "input", "save",
        // "choice" or "folder".
        QString kind;
        // The text of a message or question, the prompt of an input or a
        // choice, the filter of a save dialog, the caption of a folder dialog.
        QString text;
        // The hourglass was up while it showed.
        bool waitCursor = false;
        // An input's caption and pre-filled text, a choice's items, a save
        // dialog's default suffix, a folder dialog's start folder.
        QString caption;
        QString initialText;
        QStringList items;
        int maxLength = 0;
    };

    TestDialogs() = default;
    TestDialogs(const TestDialogs&) = delete;
    TestDialogs& operator=(const TestDialogs&) = delete;
    ~TestDialogs() override;

    // The answers, one per dialog of the kind, in order. Questions: Yes or
    // OK for true; the others: nothing cancels.
    std::deque<bool> questionAnswers;
    std::deque<std::optional<QString>> textAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<int>> choiceAnswers;
    std::deque<std::optional<QString>> folderAnswers;

    // Runs while any dialog stands, before it answers (to look at the
    // window meanwhile).
    std::function<void()> whileShowing;

    // Every dialog shown, in order; reading it counts as having looked at it.
    const std::vector<Shown>& shown();
    // The texts of all dialogs shown, or of those of one kind, in order;
    // reading them counts as having looked at those dialogs.
    QStringList texts();
    QStringList texts(const QString& kind);
    // The messages, information and error boxes shown, in order (counted as
    // looked at).
    std::vector<Shown> messages();
    // Forgets what was shown so far (what a window showed as it opened).
    void clear();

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

    // The language the dialogs were told last.
    bool isGerman = true;

    void SetGerman(bool german) override { isGerman = german; }
    void ShowMessage(QWidget*, const QString& text) override;
    void ShowInformation(QWidget*, const QString& text) override;
    void ShowError(QWidget*, const QString& text) override;
    bool AskYesNo(QWidget*, const QString& text) override;
    bool AskOkCancel(QWidget*, const QString& text) override;
    std::optional<QString> AskText(QWidget*, const QString& caption, const QString& prompt,
                                   const QString& initialText, int maxLength) override;
    std::optional<QString> AskSaveFileName(QWidget*, const QString& filter,
                                           const QString& defaultSuffix) override;
    std::optional<int> AskChoice(QWidget*, const QString& caption, const QString& prompt,
                                 const QStringList& items) override;
    std::optional<QString> AskFolder(QWidget*, const QString& caption,
                                     const QString& startFolder) override;
    std::unique_ptr<WorkProgress> StartProgress(QWidget*, const QString& cancelText) override;

private:
    void record(Shown shown);
    // The next scripted answer for the dialog just recorded; when none is
    // left, a failure of the test and `cancelled`.
    template <typename Answer> Answer next(std::deque<Answer>& answers, Answer cancelled);

    std::vector<Shown> shown_;
    // Which of shown_ the test has looked at.
    std::vector<bool> seen_;
};

} // namespace sippora::testing
