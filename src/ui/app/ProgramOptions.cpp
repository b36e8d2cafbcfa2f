/*
 * Builds the program's options on QCommandLineParser and turns the parsed values into a
 * CommandLine. That result holds either ProgramOptions, or the text and exit code to end with. The
 * checks run in order: parse errors first, then help and version, then stray arguments, then each
 * option's value. The first check that fails ends the parse with ExitUsage, its message and the
 * help text.
 */
#include "ui/app/ProgramOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

namespace sippora {
namespace {

// Options for tests and benchmarks: understood, but not listed by --help.
QCommandLineOption Hidden(QCommandLineOption option) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// Every usage mistake is error output with ExitUsage, and it is followed by the full help text.
CommandLine Mistake(const QString& text, const QCommandLineParser& parser) {
    return {std::nullopt, text + "\n\n" + parser.helpText(), true, ExitUsage};
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dialogsToStandardError = Hidden(
        {"dialogs-to-stderr", "Write messages to the error output and answer them at once."});
    const QCommandLineOption quitWhenShown =
        Hidden({"quit-when-shown", "End once the first family page has been painted."});
    const QCommandLineOption visitPages = Hidden(
        {"visit-pages", "Open every page and statistic once the window is painted, then end."});
    const QCommandLineOption splashMilliseconds =
        Hidden({"splash-ms", "Milliseconds the splash window stays.", "milliseconds"});
    const QCommandLineOption prefix(
        "prefix",
        "Take the game from the Wine prefix <folder> (instead of $WINEPREFIX or ~/.wine).",
        "folder");
    const QCommandLineOption gameFolder(
        "game-dir",
        "Take the game's files from <folder>, which holds \"The Register\" (a copy or a "
        "backup of a world). Its files are only read, unless a parent is entered.",
        "folder");
    const QCommandLineOption language("language", "Start in German (de) or English (en).", "de|en");
    const QCommandLineOption gedcomFile(
        "export-gedcom", "Write all norns as a GEDCOM file and end, without a window.", "file");
    parser.addOptions({prefix, gameFolder, language, dialogsToStandardError, quitWhenShown,
                       visitPages, splashMilliseconds, gedcomFile});

    if (!parser.parse(arguments)) {
        return Mistake(parser.errorText(), parser);
    }
    // "help-all" is checked by name, since no option object for it is kept here.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        return {std::nullopt, parser.helpText(), false, 0};
    }
    if (parser.isSet(version)) {
        return {std::nullopt,
                QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() +
                    '\n',
                false, 0};
    }
    // Positional arguments are refused. Only the first one is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        return Mistake("Unexpected argument: " + parser.positionalArguments().first(), parser);
    }

    ProgramOptions options;
    options.DialogsToStandardError = parser.isSet(dialogsToStandardError);
    options.QuitWhenShown = parser.isSet(quitWhenShown);
    options.VisitPages = parser.isSet(visitPages);
    if (parser.isSet(splashMilliseconds)) {
        bool number = false;
        const int value = parser.value(splashMilliseconds).toInt(&number);
        // Negative or non-numeric values are refused. For example, "1500" gives 1500 ms, while
        // "-5" or "abc" is a mistake.
        if (!number || value < 0) {
            return Mistake("Not a number of milliseconds: " + parser.value(splashMilliseconds),
                           parser);
        }
        options.SplashMilliseconds = value;
    }
    // Checked before the loop, so the loop below sets Installation at most once.
    if (parser.isSet(prefix) && parser.isSet(gameFolder)) {
        return Mistake("Either --prefix or --game-dir, not both.", parser);
    }
    for (const auto& [option, kind] :
         {std::pair{&prefix, InstallationSource::Kind::WinePrefix},
          std::pair{&gameFolder, InstallationSource::Kind::GameFolder}}) {
        if (parser.isSet(*option)) {
            const QString folder = parser.value(*option);
            // The folder must exist now. It is stored as an absolute path, so a later change of
            // the working directory does not affect it.
            if (!QFileInfo(folder).isDir()) {
                return Mistake("Not a folder: " + folder, parser);
            }
            options.Installation = InstallationSource{kind, QFileInfo(folder).absoluteFilePath()};
        }
    }
    if (parser.isSet(language)) {
        // Case is ignored, so "EN" selects English (German = false).
        const QString code = parser.value(language).toLower();
        if (code != "de" && code != "en") {
            return Mistake("Not a language (de or en): " + parser.value(language), parser);
        }
        options.German = code == "de";
    }
    if (parser.isSet(gedcomFile)) {
        options.GedcomFile = parser.value(gedcomFile);
    }
    return {options, {}, false, 0};
}

// Scans argv from index 1, since argv[0] is the program. It accepts both dash forms, alone or with
// "=value". For example, "--export-gedcom=out.ged" gives true, while "--export-gedcom-x" gives
// false. In "--export-gedcom out.ged", the first word already matches.
bool AsksForGedcomExport(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        for (const char* form : {"--export-gedcom", "-export-gedcom"}) {
            if (argument == form || argument.startsWith(QByteArray(form) + '=')) {
                return true;
            }
        }
    }
    return false;
}

} // namespace sippora
