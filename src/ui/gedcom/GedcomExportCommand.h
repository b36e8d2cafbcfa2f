#pragma once

#include "core/data/NornData.h"

class QWidget;

namespace sippora {

class UserDialogs;

// "Datei → Exportieren → GEDCOM…": asks where to save, writes the whole
// world there as a GEDCOM file and says what it wrote, or why it could not.
class GedcomExportCommand {
public:
    explicit GedcomExportCommand(UserDialogs& dialogs) : dialogs_(dialogs) {}

    void run(QWidget* parent, const NornData& data, bool isGerman);

private:
    UserDialogs& dialogs_;
};

} // namespace sippora
