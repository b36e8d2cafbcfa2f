/*
 * Three menu commands, each asking for confirmation and then streaming a printout to LayoutPrinter
 * page by page; the lambdas read the norn data only when printing runs.
 */
#include "ui/printing/NornPrintCommands.h"

#include "core/printing/NornPrintout.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/printing/LayoutPrinter.h"

namespace sippora {

NornPrintCommands::NornPrintCommands(QWidget* parent, UserDialogs& dialogs, LayoutPrinter& printer,
                                     Source source)
    : parent_(parent), dialogs_(dialogs), printer_(printer), source_(std::move(source)) {}

void NornPrintCommands::Liste1Click() {
    const bool isGerman = source_.IsGerman();
    // Cancel ends the command with nothing printed.
    if (!dialogs_.AskOkCancel(parent_, Pick(Texts::PrintList, isGerman))) {
        return;
    }
    // Failures are reported inside printPages, so its result is not needed here.
    printer_.printPages(parent_, isGerman, [this](const PageSink& sink) {
        // NornListEntries is called at print time, so the list's current order is printed.
        return PrintNornList(source_.Data.NornCount(), source_.NornListEntries(), sink);
    });
}

void NornPrintCommands::Familien1Click() {
    const bool isGerman = source_.IsGerman();
    if (!dialogs_.AskOkCancel(parent_, Pick(Texts::PrintFamilies, isGerman))) {
        return;
    }
    printer_.printPages(parent_, isGerman, [this](const PageSink& sink) {
        return PrintNornFamilies(source_.Data, sink);
    });
}

void NornPrintCommands::Beides1Click() {
    const bool isGerman = source_.IsGerman();
    if (!dialogs_.AskOkCancel(parent_, Pick(Texts::PrintBoth, isGerman))) {
        return;
    }
    printer_.printPages(parent_, isGerman, [this](const PageSink& sink) {
        return PrintListAndFamilies(source_.Data, source_.NornListEntries(), sink);
    });
}

} // namespace sippora
