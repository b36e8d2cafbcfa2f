/*
 * Implements the UserDialogs interface with Qt's standard dialogs, each built on the stack of the
 * method that shows it, run with exec and tied to the caller's window only through StandOver's
 * transient link. Every message and question box goes through Box, which titles it with the
 * program's name and hands back the pressed button. The constructor loads Qt's German translator
 * once and installs it; SetGerman then installs or removes that same object as the language
 * changes, and the destructor removes it so the application is not left holding a translator that
 * is about to be deleted. StartProgress hands the caller a ProgressDialog that it owns.
 */
#include "ui/common/QtUserDialogs.h"

#include "ui/common/Texts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTranslator>
#include <QWindow>

namespace sippora {
namespace {

// ProgramName reads the same in both languages, so the fixed German form gives every dialog the
// same title whatever the program speaks.
QString Title() {
    return Pick(Texts::ProgramName, true);
}

// A dialog is never the child of the window it is shown for: that window may
// be deleted while the dialog is open (the splash ends itself by its timer),
// and a child would go with it, answered or not. The dialog belongs to the
// call that shows it and only stands over the window as its transient, which
// keeps it above the window and centred on it.
void StandOver(QDialog& dialog, QWidget* parent) {
    // Without a parent the dialog stands alone, placed by the window system.
    if (parent == nullptr) {
        return;
    }
    // window() climbs to the top-level widget; its windowHandle is null until that widget has a
    // native window, and then the transient link is simply not made.
    QWindow* window = parent->window()->windowHandle();
    if (window == nullptr) {
        return;
    }
    // winId makes the dialog create its native window now, so windowHandle() on the next line is
    // not null when the transient parent is set.
    dialog.winId();
    dialog.windowHandle()->setTransientParent(window);
}

// exec returns the pressed standard button, which AskYesNo and AskOkCancel compare against Yes or
// Ok; any other result, such as closing the box, counts as No or Cancel.
QMessageBox::StandardButton Box(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, Title(), text, buttons);
    box.setDefaultButton(defaultButton);
    StandOver(box, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// A QProgressDialog that appears after half a second of work. Modal, so that
// each step lets the window repaint and the cancel button be pressed.
class ProgressDialog final : public WorkProgress {
public:
    // The dialog is a member with no Qt parent, so it lives exactly as long as this object, i.e.
    // until the pointer from StartProgress is dropped.
    ProgressDialog(QWidget* parent, const QString& cancelText) {
        dialog_.setWindowTitle(Title());
        dialog_.setCancelButtonText(cancelText);
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setMinimumDuration(500);
        // With auto reset and auto close off, reaching the maximum neither zeroes nor hides the
        // dialog; it stays until the object is destroyed.
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        StandOver(dialog_, parent);
    }

    // The maximum is set before the value so the new value lies within the new range: advance(3,
    // 10, label) sets 0..10 and shows 3 of 10, 30 %. Once cancel is pressed wasCanceled stays
    // true, so this and every later call return false.
    bool advance(std::size_t done, std::size_t total, const QString& label) override {
        // A job's items are the register's entries and norns, far below
        // QProgressDialog's int range.
        dialog_.setMaximum(static_cast<int>(total));
        dialog_.setLabelText(label);
        dialog_.setValue(static_cast<int>(done));
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

} // namespace

// load tries Qt's catalogs for German/Germany in Qt's translations folder; if none is found the
// translator stays empty, and SetGerman never installs an empty one, so Qt's English texts remain.
QtUserDialogs::QtUserDialogs() : german_(std::make_unique<QTranslator>()) {
    // qt_de names Qt's German catalogs per module (qtbase_de, ...).
    if (!german_->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning("Qt's German texts were not found in %s; dialogs show Qt's English texts",
                 qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
    // germanInstalled_ starts false, so this call does install the loaded translator: the program
    // starts in German.
    SetGerman(true);
}

QtUserDialogs::~QtUserDialogs() {
    SetGerman(false);
}

void QtUserDialogs::SetGerman(bool isGerman) {
    // A call with the language already in force does nothing, so the translator is never installed
    // twice nor removed when it was not installed; an empty translator is never installed and
    // germanInstalled_ then stays false.
    if (isGerman == germanInstalled_ || german_->isEmpty()) {
        return;
    }
    if (isGerman) {
        QCoreApplication::installTranslator(german_.get());
    } else {
        QCoreApplication::removeTranslator(german_.get());
    }
    germanInstalled_ = isGerman;
}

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
    QInputDialog dialog;
    StandOver(dialog, parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initialText);
    // The cap on the line edit stops typing beyond maxLength; the result is still cut with
    // left(maxLength), so maxLength 8 and the text "Grendelina" give "Grendeli". Cancel gives
    // nullopt, while accepting an empty field gives an empty string.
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
    // No Qt parent, as with every dialog here; the empty directory argument leaves the starting
    // folder to QFileDialog.
    QFileDialog dialog(nullptr, Title(), QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    StandOver(dialog, parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets defaultSuffix appended by the dialog.
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog with no selected file yields an empty string, not nullopt, so callers
    // must also test for an empty name.
    return files.isEmpty() ? QString() : files.first();
}

std::optional<int> QtUserDialogs::AskChoice(QWidget* parent, const QString& caption,
                                            const QString& prompt, const QStringList& items) {
    QInputDialog dialog;
    StandOver(dialog, parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The dialog reports the chosen text, mapped back to its position with indexOf; with duplicate
    // texts the first one's index is returned, and a text not in the list gives nullopt.
    const int index = static_cast<int>(items.indexOf(dialog.textValue()));
    return index >= 0 ? std::optional(index) : std::nullopt;
}

std::optional<QString> QtUserDialogs::AskFolder(QWidget* parent, const QString& caption,
                                                const QString& startFolder) {
    QFileDialog dialog(nullptr, caption, startFolder);
    StandOver(dialog, parent);
    // Directory mode with ShowDirsOnly lets only folders be chosen; cancelling or an empty
    // selection gives nullopt.
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

std::unique_ptr<WorkProgress> QtUserDialogs::StartProgress(QWidget* parent,
                                                           const QString& cancelText) {
    return std::make_unique<ProgressDialog>(parent, cancelText);
}

} // namespace sippora
