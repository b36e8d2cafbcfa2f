#pragma once

#include "ui/common/UserDialogs.h"

namespace sippora {

// The dialogs of the desktop: QMessageBox, QInputDialog and QFileDialog, all
// modal, titled with the program's name. Each lives until it is answered,
// whatever happens meanwhile to the window it is shown over.
class QtUserDialogs final : public UserDialogs {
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
