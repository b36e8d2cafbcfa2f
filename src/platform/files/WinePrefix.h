#pragma once

#include <QString>

namespace sippora {

// The Wine prefix that holds the game, chosen as Wine chooses it:
// $WINEPREFIX when it is set and not empty, otherwise ~/.wine.
QString currentWinePrefix();

} // namespace sippora
