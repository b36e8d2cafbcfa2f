#pragma once

#include "ui/common/UserDialogs.h"

namespace sippora {

// Dialogs for runs without anyone at the screen (the start-up tests and the
// start-up benchmark drive the real program as a process): every message,
// question and input is written as one line to the standard error output,
// "<kind>: <text>", and answered at once with OK, No, Cancel or nothing.
// The program uses it only when started with --dialogs-to-stderr.
class ConsoleUserDialogs final : public UserDialogs {
public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    void ShowInformation(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;
    bool AskOkCancel(QWidget* parent, const QString& text) override;
    std::optional<QString> AskText(QWidget* parent, const QString& caption, const QString& prompt,
                                   const QString& initialText, int maxLength) override;
    std::optional<QString> AskSaveFileName(QWidget* parent, const QString& filter,
                                           const QString& defaultSuffix) override;
    std::optional<int> AskChoice(QWidget* parent, const QString& caption, const QString& prompt,
                                 const QStringList& items) override;
    std::optional<QString> AskFolder(QWidget* parent, const QString& caption,
                                     const QString& startFolder) override;
};

} // namespace sippora
