#pragma once

// The benchmarks' stand-in for the program's dialogs. TestDialogs cannot
// serve there: it reports a dialog nobody scripted through Qt Test, which
// only works inside a Qt Test function, and a benchmark runs under Google
// Benchmark. A benchmark scripts no dialogs at all: a window that asks or
// complains while it is measured measures the wrong thing, so any dialog
// ends the program with its text.

#include "ui/common/UserDialogs.h"

namespace sippora::testing {

class FatalDialogs final : public UserDialogs {
public:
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
};

} // namespace sippora::testing
