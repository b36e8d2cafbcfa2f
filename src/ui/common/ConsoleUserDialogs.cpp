/*
 * Answers every dialog request by writing one line to standard error through Write and returning
 * the refusing answer at once. The yes/no and OK/cancel questions give false, and every input
 * gives an empty optional, so callers take their cancel paths without waiting. The parent widget
 * is never used.
 */
#include "ui/common/ConsoleUserDialogs.h"

#include <cstdio>

namespace sippora {
namespace {

void Write(const char* kind, const QString& text) {
    std::fprintf(stderr, "%s: %s\n", kind, text.toUtf8().constData());
    // Flushed after each line, so a process reading the output gets the line before the program
    // goes on.
    std::fflush(stderr);
}

} // namespace

void ConsoleUserDialogs::ShowMessage(QWidget*, const QString& text) {
    Write("message", text);
}

void ConsoleUserDialogs::ShowInformation(QWidget*, const QString& text) {
    Write("information", text);
}

void ConsoleUserDialogs::ShowError(QWidget*, const QString& text) {
    Write("error", text);
}

bool ConsoleUserDialogs::AskYesNo(QWidget*, const QString& text) {
    Write("question", text);
    return false;
}

bool ConsoleUserDialogs::AskOkCancel(QWidget*, const QString& text) {
    Write("question", text);
    return false;
}

std::optional<QString> ConsoleUserDialogs::AskText(QWidget*, const QString&, const QString& prompt,
                                                   const QString&, int) {
    // Only the prompt is written; the caption, initial text and maximum length are not.
    Write("input", prompt);
    return std::nullopt;
}

std::optional<QString> ConsoleUserDialogs::AskSaveFileName(QWidget*, const QString& filter,
                                                           const QString&) {
    // Only the filter is written; the default suffix is not.
    Write("save", filter);
    return std::nullopt;
}

std::optional<int> ConsoleUserDialogs::AskChoice(QWidget*, const QString&, const QString& prompt,
                                                 const QStringList& items) {
    // One line: the prompt's lines joined, then the items.
    Write("choice", QString(prompt).replace(QLatin1Char('\n'), QLatin1Char(' ')) + ' ' +
                        items.join(QStringLiteral(" | ")));
    return std::nullopt;
}

std::optional<QString> ConsoleUserDialogs::AskFolder(QWidget*, const QString& caption,
                                                     const QString&) {
    Write("folder", caption);
    return std::nullopt;
}

} // namespace sippora
