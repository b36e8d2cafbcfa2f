#include "ui/common/QtUserDialogs.h"

#include "ui/common/Texts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace sippora {
namespace {

QString Title() {
    return Pick(Texts::ProgramName, true);
}

QMessageBox::StandardButton Box(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, Title(), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void QtUserDialogs::ShowMessage(QWidget* parent, const QString& text) {
    Box(parent, QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtUserDialogs::ShowInformation(QWidget* parent, const QString& text) {
    Box(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtUserDialogs::ShowError(QWidget* parent, const QString& text) {
    Box(parent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtUserDialogs::AskYesNo(QWidget* parent, const QString& text) {
    return Box(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtUserDialogs::AskOkCancel(QWidget* parent, const QString& text) {
    return Box(parent, QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok) == QMessageBox::Ok;
}

std::optional<QString> QtUserDialogs::AskText(QWidget* parent, const QString& caption,
                                              const QString& prompt, const QString& initialText,
                                              int maxLength) {
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initialText);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(maxLength);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().left(maxLength);
}

std::optional<QString> QtUserDialogs::AskSaveFileName(QWidget* parent, const QString& filter,
                                                      const QString& defaultSuffix) {
    QFileDialog dialog(parent, Title(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace sippora
