#pragma once

#include "platform/InstallationSource.h"

#include <optional>
#include <vector>

class QWidget;

namespace sippora {

class UserDialogs;

// When the system's own installation holds no game, the Wine prefixes found
// with it are offered to pick from (the front-end and the folder of each).
// The picked prefix; nothing when none was found or the player cancelled.
std::optional<InstallationSource> OfferFoundPrefixes(UserDialogs& dialogs, QWidget* parent,
                                                     bool isGerman,
                                                     const std::vector<FoundWinePrefix>& found);

} // namespace sippora
