#pragma once

#include "ui/common/UserDialogs.h"

#include <memory>

class QTranslator;

namespace sippora {

// The dialogs of the desktop: QMessageBox, QInputDialog, QFileDialog and
// QProgressDialog, all modal, titled with the program's name. Each lives until it is answered,
// whatever happens meanwhile to the window it is shown over. Qt's own texts
// in them come from Qt's German catalog (Debian: qt6-translations-l10n),
// installed while the program speaks German; in English Qt's source texts
// stand. The file dialog is always Qt's own, as a desktop's native one would
// speak the desktop's language.
class QtUserDialogs final : public UserDialogs {
public:
    QtUserDialogs();
    ~QtUserDialogs() override;

    void SetGerman(bool isGerman) override;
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
    std::unique_ptr<WorkProgress> StartProgress(QWidget* parent,
                                                const QString& cancelText) override;

private:
    // Loaded once; installed in the application while the program speaks
    // German.
    std::unique_ptr<QTranslator> german_;
    bool germanInstalled_ = false;
};

} // namespace sippora
