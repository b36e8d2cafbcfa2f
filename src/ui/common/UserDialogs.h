#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>

class QWidget;

namespace sippora {

// The progress of a long piece of work the user may cancel, such as a print
// job of thousands of pages. It shows only once the work has taken a moment,
// so short work never flashes it, and it is gone when the object is.
class WorkProgress {
public:
    virtual ~WorkProgress() = default;
    // Moves the bar to `done` of `total` under `label`; false once the user
    // has cancelled.
    virtual bool advance(std::size_t done, std::size_t total, const QString& label) = 0;
};

// Every message box, question, input and file dialog of the program goes
// through this interface, handed to each window at construction, so that
// tests can answer them. Texts arrive already in the interface language.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // The language of what the dialogs add to the texts they are handed:
    // standard buttons, the file dialog's labels and its own questions. The
    // program starts in German and tells every switch. Doubles that show
    // nothing may ignore it.
    virtual void SetGerman(bool /*isGerman*/) {}

    // A plain message box with one OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // An information box (information icon) with one OK button.
    virtual void ShowInformation(QWidget* parent, const QString& text) = 0;
    // An error report with one OK button (the application's standard error report).
    virtual void ShowError(QWidget* parent, const QString& text) = 0;

    // Question with Yes and No; true for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
    // Confirmation with OK and Cancel; true for OK.
    virtual bool AskOkCancel(QWidget* parent, const QString& text) = 0;

    // A one-line input; nothing when cancelled. The answer is at most
    // maxLength characters long.
    virtual std::optional<QString> AskText(QWidget* parent, const QString& caption,
                                           const QString& prompt, const QString& initialText,
                                           int maxLength) = 0;

    // A save-file dialog that asks before overwriting and accepts only an
    // existing folder. `filter` is a Qt name filter such as "*.txt (*.txt)";
    // a name typed without an extension gets `defaultSuffix`. Nothing when
    // cancelled; the empty text when confirmed without a name.
    virtual std::optional<QString> AskSaveFileName(QWidget* parent, const QString& filter,
                                                   const QString& defaultSuffix) = 0;

    // A pick from a list of `items`, the first one chosen at the start; the
    // picked item's index, nothing when cancelled.
    virtual std::optional<int> AskChoice(QWidget* parent, const QString& caption,
                                         const QString& prompt, const QStringList& items) = 0;

    // An existing folder, browsed from `startFolder`; nothing when cancelled.
    virtual std::optional<QString> AskFolder(QWidget* parent, const QString& caption,
                                             const QString& startFolder) = 0;

    // A progress bar with a cancel button labelled `cancelText`, standing
    // over `parent` while the work goes on. Doubles that show nothing keep
    // this one, which never cancels.
    virtual std::unique_ptr<WorkProgress> StartProgress(QWidget* /*parent*/,
                                                        const QString& /*cancelText*/) {
        struct NeverCancelled final : WorkProgress {
            bool advance(std::size_t, std::size_t, const QString&) override { return true; }
        };
        return std::make_unique<NeverCancelled>();
    }
};

} // namespace sippora
