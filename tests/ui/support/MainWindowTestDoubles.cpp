/*
 * Records every dialog, sound and help call made on these doubles. Dialogs answer from fields a
 * test sets beforehand: one fixed yes/no answer, and queued choice and folder answers used front
 * first.
 */
#include "ui/support/MainWindowTestDoubles.h"

#include <stdexcept>

namespace sippora::mainwindowtest {

void RecordingDialogs::record(const char* kind, const QString& text) {
    shown.push_back({QString::fromLatin1(kind), text});
    // The hook runs after the entry is stored, so it already sees this dialog in shown. It also
    // runs before the caller gets its answer.
    if (whileShowing) {
        whileShowing();
    }
}

bool RecordingDialogs::AskYesNo(QWidget*, const QString& text) {
    record("question", text);
    return answerYes;
}

bool RecordingDialogs::AskOkCancel(QWidget*, const QString& text) {
    record("question", text);
    // OK/Cancel shares answerYes and the "question" kind with yes/no questions.
    return answerYes;
}

std::optional<QString> RecordingDialogs::AskText(QWidget*, const QString&, const QString& prompt,
                                                 const QString&, int) {
    record("input", prompt);
    return std::nullopt;
}

std::optional<QString> RecordingDialogs::AskSaveFileName(QWidget*, const QString& filter,
                                                         const QString&) {
    record("save", filter);
    return std::nullopt;
}

std::optional<int> RecordingDialogs::AskChoice(QWidget*, const QString&, const QString& prompt,
                                               const QStringList& items) {
    // The prompt and items become one text; for example, "Pick" with items "A" and "B" gives
    // "Pick\nA\nB".
    record("choice", (QStringList{prompt} + items).join(QLatin1Char('\n')));
    if (choiceAnswers.empty()) {
        return std::nullopt;
    }
    // Each answer is used once, and a queued nullopt cancels only that dialog.
    const std::optional<int> answer = choiceAnswers.front();
    choiceAnswers.erase(choiceAnswers.begin());
    return answer;
}

std::optional<QString> RecordingDialogs::AskFolder(QWidget*, const QString& caption,
                                                   const QString&) {
    record("folder", caption);
    if (folderAnswers.empty()) {
        return std::nullopt;
    }
    const std::optional<QString> answer = folderAnswers.front();
    folderAnswers.erase(folderAnswers.begin());
    return answer;
}

QStringList RecordingDialogs::texts() const {
    QStringList out;
    for (const auto& s : shown) {
        out << s.text;
    }
    return out;
}

void RecordingSound::PlaySync(const std::string& windowsPath) {
    // The path is recorded before the throw, so a failed play still shows up.
    playedSync.push_back(windowsPath);
    if (failSync) {
        throw std::runtime_error("the sound device failed");
    }
}

bool RecordingHelp::Open(const QString& topic) {
    opened << topic;
    // The topic is recorded even when pages are missing, and open follows the result.
    open = !pagesMissing;
    return !pagesMissing;
}

void RecordingHelp::Close() {
    // Counts every call, even when no page is open.
    ++closed;
    open = false;
}

} // namespace sippora::mainwindowtest
