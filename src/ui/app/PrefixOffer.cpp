/*
 * Lets the player choose one of the found Wine prefixes through UserDialogs. It turns the choice
 * into a WinePrefix installation source.
 */
#include "ui/app/PrefixOffer.h"

#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"

#include <QDir>

namespace sippora {

std::optional<InstallationSource> OfferFoundPrefixes(UserDialogs& dialogs, QWidget* parent,
                                                     bool isGerman,
                                                     const std::vector<FoundWinePrefix>& found) {
    if (found.empty()) {
        return std::nullopt;
    }
    // The items are built in the same order as `found`, so the picked index points straight into
    // `found`.
    QStringList items;
    for (const FoundWinePrefix& prefix : found) {
        items << QString::fromStdString(prefix.FrontEnd) + QStringLiteral(": ") +
                     QDir::toNativeSeparators(QString::fromStdString(prefix.Folder.string()));
    }
    const std::optional<int> picked =
        dialogs.AskChoice(parent, Pick(Texts::FoundPrefixesCaption, isGerman),
                          Pick(Texts::FoundPrefixesPrompt, isGerman), items);
    // A cancelled dialog or an index outside the list means no choice.
    if (!picked || *picked < 0 || *picked >= items.size()) {
        return std::nullopt;
    }
    return InstallationSource{InstallationSource::Kind::WinePrefix,
                              QString::fromStdString(found[*picked].Folder.string())};
}

} // namespace sippora
