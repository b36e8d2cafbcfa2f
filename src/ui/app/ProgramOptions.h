#pragma once

#include "platform/InstallationSource.h"

#include <optional>
#include <QString>
#include <QStringList>

namespace sippora {

// The program's command-line options. Adding one: a member here, its
// QCommandLineOption in ProgramOptions.cpp, and the line there that reads it.
struct ProgramOptions {
    // --dialogs-to-stderr: every message, question and input is written to
    // the standard error output and answered at once (for runs without
    // anyone at the screen: the start-up tests and benchmark).
    bool DialogsToStandardError = false;
    // --quit-when-shown: the program ends once the family page has been
    // painted for the first time (the start-up benchmark).
    bool QuitWhenShown = false;
    // --visit-pages: once the family page has been painted, the program
    // opens every page and every statistic in turn and then ends (the
    // memory benchmark).
    bool VisitPages = false;
    // --splash-ms N: how long the splash window stays, for tests that let it
    // end while a message is open. Unset: the splash's own time.
    std::optional<int> SplashMilliseconds;
    // --prefix DIR (a Wine prefix) or --game-dir DIR (a folder holding "The
    // Register", such as a copy of a world): where the game's files are
    // taken from. Unset: the system's installation.
    std::optional<InstallationSource> Installation;
    // --language de|en: the interface's language at the start (true for
    // German). Unset: as the settings or the program choose.
    std::optional<bool> German;
    // --export-gedcom FILE: write the world as a GEDCOM file and end, without
    // any window (for scripts).
    std::optional<QString> GedcomFile;
};

// What the command line asks for: the options to start with, or the end of
// the program before anything else (--help, --version, or a mistake), with
// the text to print and the exit code.
struct CommandLine {
    std::optional<ProgramOptions> Options;
    QString Output;
    bool OutputIsError = false;
    int ExitCode = 0;
};

// The exit code for a command line the program does not understand.
inline constexpr int ExitUsage = 2;

// Reads the command line, the program's name first (QCoreApplication's
// arguments, after Qt has taken its own). Needs a QCoreApplication for the
// program's name and version in --help and --version.
CommandLine ParseCommandLine(const QStringList& arguments);

// Whether the raw command line asks for --export-gedcom, which runs without
// a window system: decided before any application object exists.
bool AsksForGedcomExport(int argc, const char* const* argv);

} // namespace sippora
