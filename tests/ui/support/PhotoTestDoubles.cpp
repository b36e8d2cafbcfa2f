/*
 * Scripted photo dialogs that also note whether the wait cursor was up at each message, plus an
 * in-memory installation of registry values and files that logs every read.
 */
#include "ui/support/PhotoTestDoubles.h"

#include <QCursor>
#include <QGuiApplication>

namespace sippora::phototest {

std::optional<QString> PhotoFakeDialogs::AskSaveFileName(QWidget*, const QString& filter,
                                                         const QString&) {
    saveFilters.append(filter);
    if (whileSaveDialogOpen) {
        whileSaveDialogOpen();
    }
    // Answers are taken by index rather than removed, so saveAnswers stays whole. Past its end,
    // every dialog cancels.
    if (answered_ >= saveAnswers.size()) {
        return std::nullopt;
    }
    return saveAnswers[answered_++];
}

void PhotoFakeDialogs::record(const char* kind, const QString& text) {
    // Only the topmost override cursor counts; with none set, waitCursor is false.
    const QCursor* cursor = QGuiApplication::overrideCursor();
    shown.push_back(
        {QString::fromLatin1(kind), text, cursor != nullptr && cursor->shape() == Qt::WaitCursor});
}

std::string PhotoFakeGameFiles::ReadGameDirectory(std::string_view valueName) {
    const auto value = registry.find(std::string(valueName));
    return value != registry.end() ? value->second : std::string();
}

std::optional<Bytes> PhotoFakeGameFiles::ReadFile(const std::string& windowsPath) {
    // Missing paths are logged too.
    reads.push_back(windowsPath);
    const auto file = files.find(windowsPath);
    if (file == files.end()) {
        return std::nullopt;
    }
    return file->second;
}

} // namespace sippora::phototest
