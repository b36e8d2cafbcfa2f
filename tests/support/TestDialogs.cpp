/*
 * Scripts the program's dialogs for window tests. Each dialog is first stored in shown_ with a
 * matching false flag in seen_. Each question, input, save, choice or folder dialog then takes the
 * next answer from its own queue, and it must be recorded first because next() names the latest
 * stored dialog when its queue is empty. Reading through shown(), texts() or messages() sets seen_
 * flags, and the destructor fails the test for each message, information or error box whose flag
 * is still clear. Progress steps from all bars share one list, so cancelAtStep counts over the
 * whole test.
 */
#include "support/TestDialogs.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>

namespace sippora::testing {

namespace {

TestDialogs::Shown Dialog(const char* kind, const QString& text) {
    TestDialogs::Shown dialog;
    dialog.kind = QString::fromLatin1(kind);
    dialog.text = text;
    return dialog;
}

// Only these three kinds need no answer, and they are the only kinds that must be looked at before
// the destructor runs.
bool IsMessage(const TestDialogs::Shown& dialog) {
    return dialog.kind == QLatin1String("message") || dialog.kind == QLatin1String("information") ||
           dialog.kind == QLatin1String("error");
}

} // namespace

// Questions and inputs are left out here because a missing answer already fails the test in
// next().
TestDialogs::~TestDialogs() {
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (!seen_[i] && IsMessage(shown_[i])) {
            QTest::qFail(qPrintable(QStringLiteral("a %1 nobody looked at: %2")
                                        .arg(shown_[i].kind, shown_[i].text)),
                         __FILE__, __LINE__);
        }
    }
}

// The wait cursor is sampled when the dialog appears. whileShowing runs after the dialog is
// stored, so the callback already finds it in shown_.
void TestDialogs::record(Shown dialog) {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    dialog.waitCursor = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    shown_.push_back(std::move(dialog));
    seen_.push_back(false);
    if (whileShowing) {
        whileShowing();
    }
}

// An empty queue fails the test but still returns `cancelled`, so the code under test goes on as
// if the user had cancelled.
template <typename Answer> Answer TestDialogs::next(std::deque<Answer>& answers, Answer cancelled) {
    if (answers.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("a %1 nobody scripted an answer for: %2")
                                    .arg(shown_.back().kind, shown_.back().text)),
                     __FILE__, __LINE__);
    } else {
        cancelled = answers.front();
        answers.pop_front();
    }
    return cancelled;
}

// Marks every dialog recorded so far as seen, questions and inputs included.
const std::vector<TestDialogs::Shown>& TestDialogs::shown() {
    seen_.assign(shown_.size(), true);
    return shown_;
}

QStringList TestDialogs::texts() {
    QStringList result;
    for (const Shown& dialog : shown()) {
        result << dialog.text;
    }
    return result;
}

// Unlike texts(), this marks only the dialogs of the given kind as seen, so other unread messages
// still fail the test.
QStringList TestDialogs::texts(const QString& kind) {
    QStringList result;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (shown_[i].kind == kind) {
            result << shown_[i].text;
            seen_[i] = true;
        }
    }
    return result;
}

std::vector<TestDialogs::Shown> TestDialogs::messages() {
    std::vector<Shown> result;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (IsMessage(shown_[i])) {
            result.push_back(shown_[i]);
            seen_[i] = true;
        }
    }
    return result;
}

// seen_ is dropped together with shown_, so messages cleared unread no longer fail the test.
// progressSteps is kept.
void TestDialogs::clear() {
    shown_.clear();
    seen_.clear();
}

void TestDialogs::ShowMessage(QWidget*, const QString& text) {
    record(Dialog("message", text));
}

void TestDialogs::ShowInformation(QWidget*, const QString& text) {
    record(Dialog("information", text));
}

void TestDialogs::ShowError(QWidget*, const QString& text) {
    record(Dialog("error", text));
}

bool TestDialogs::AskYesNo(QWidget*, const QString& text) {
    record(Dialog("question", text));
    return next(questionAnswers, false);
}

// It is recorded as a "question" and takes its answer from questionAnswers, in the same queue as
// AskYesNo.
bool TestDialogs::AskOkCancel(QWidget* parent, const QString& text) {
    return AskYesNo(parent, text);
}

std::optional<QString> TestDialogs::AskText(QWidget*, const QString& caption, const QString& prompt,
                                            const QString& initialText, int maxLength) {
    Shown dialog = Dialog("input", prompt);
    dialog.caption = caption;
    dialog.initialText = initialText;
    dialog.maxLength = maxLength;
    record(std::move(dialog));
    const std::optional<QString> answer = next(textAnswers, std::optional<QString>());
    // A scripted answer longer than maxLength is cut to it: with maxLength 10, "Abcdefghijkl"
    // comes back as "Abcdefghij".
    return answer ? std::optional(answer->left(maxLength)) : std::nullopt;
}

std::optional<QString> TestDialogs::AskSaveFileName(QWidget*, const QString& filter,
                                                    const QString& defaultSuffix) {
    Shown dialog = Dialog("save", filter);
    dialog.initialText = defaultSuffix;
    record(std::move(dialog));
    return next(saveAnswers, std::optional<QString>());
}

std::optional<int> TestDialogs::AskChoice(QWidget*, const QString& caption, const QString& prompt,
                                          const QStringList& items) {
    Shown dialog = Dialog("choice", prompt);
    dialog.caption = caption;
    dialog.items = items;
    record(std::move(dialog));
    return next(choiceAnswers, std::optional<int>());
}

std::optional<QString> TestDialogs::AskFolder(QWidget*, const QString& caption,
                                              const QString& startFolder) {
    // The caption serves as both text and caption here, because a folder dialog has no prompt.
    Shown dialog = Dialog("folder", caption);
    dialog.caption = caption;
    dialog.initialText = startFolder;
    record(std::move(dialog));
    return next(folderAnswers, std::optional<QString>());
}

// The returned progress holds a reference to these dialogs, so it must not outlive them.
std::unique_ptr<WorkProgress> TestDialogs::StartProgress(QWidget*, const QString& cancelText) {
    progressCancelTexts.push_back(cancelText);
    struct Recording final : WorkProgress {
        explicit Recording(TestDialogs& owner) : dialogs(owner) {}
        bool advance(std::size_t done, std::size_t total, const QString& label) override {
            dialogs.progressSteps.push_back({label, done, total});
            // Steps count across all bars: with cancelAtStep 3, the third advance of the test
            // returns false. The value 0 never matches, since the size is at least 1 after the
            // push.
            return dialogs.progressSteps.size() != dialogs.cancelAtStep;
        }
        TestDialogs& dialogs;
    };
    return std::make_unique<Recording>(*this);
}

} // namespace sippora::testing
