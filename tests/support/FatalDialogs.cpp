/*
 * Turns every dialog the program would show during a benchmark into a fatal error that carries the
 * dialog's kind and one identifying string, so a run that asks or complains stops instead of
 * measuring. That string is a message's text, the prompt of an input or choice, a save dialog's
 * filter, or a folder dialog's caption.
 */
#include "support/FatalDialogs.h"

#include <QtGlobal>

namespace sippora::testing {
namespace {

// qFatal never returns, so the overrides below that return a value need no return statement after
// calling this.
[[noreturn]] void Unexpected(const char* kind, const QString& text) {
    qFatal("a %s while measuring: %s", kind, qPrintable(text));
}

} // namespace

void FatalDialogs::ShowMessage(QWidget*, const QString& text) {
    Unexpected("message", text);
}

void FatalDialogs::ShowInformation(QWidget*, const QString& text) {
    Unexpected("information", text);
}

void FatalDialogs::ShowError(QWidget*, const QString& text) {
    Unexpected("error", text);
}

bool FatalDialogs::AskYesNo(QWidget*, const QString& text) {
    Unexpected("question", text);
}

bool FatalDialogs::AskOkCancel(QWidget*, const QString& text) {
    Unexpected("question", text);
}

std::optional<QString> FatalDialogs::AskText(QWidget*, const QString&, const QString& prompt,
                                             const QString&, int) {
    Unexpected("input", prompt);
}

std::optional<QString> FatalDialogs::AskSaveFileName(QWidget*, const QString& filter,
                                                     const QString&) {
    Unexpected("save dialog", filter);
}

std::optional<int> FatalDialogs::AskChoice(QWidget*, const QString&, const QString& prompt,
                                           const QStringList&) {
    Unexpected("choice", prompt);
}

std::optional<QString> FatalDialogs::AskFolder(QWidget*, const QString& caption, const QString&) {
    Unexpected("folder dialog", caption);
}

} // namespace sippora::testing
