#pragma once

#include "core/data/NornData.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace sippora {

class LayoutPrinter;
class UserDialogs;

// The menu commands Datei > Drucken > Liste, Familien and Beides. Each asks
// in the interface language whether to print (OK or Cancel) and on OK prints
// on the default printer; the printed text is always German.
class NornPrintCommands {
public:
    struct Source {
        // The norn table, read at the moment of printing.
        const NornData& Data;
        // NornList's entries in their current order (table or alphabetical).
        std::function<std::vector<std::string_view>()> NornListEntries;
        std::function<bool()> IsGerman;
    };

    NornPrintCommands(QWidget* parent, UserDialogs& dialogs, LayoutPrinter& printer, Source source);

    // The list of all norns.
    void Liste1Click();
    // A family block for every norn, in table order.
    void Familien1Click();
    // The list, then the families, in one job.
    void Beides1Click();

private:
    QWidget* parent_;
    UserDialogs& dialogs_;
    LayoutPrinter& printer_;
    Source source_;
};

} // namespace sippora
