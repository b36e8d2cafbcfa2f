/*
 * An empty $WINEPREFIX is treated as unset; the result is not checked for existence.
 */
#include "platform/files/WinePrefix.h"

#include <QDir>

namespace sippora {

QString currentWinePrefix() {
    const QString fromEnvironment = qEnvironmentVariable("WINEPREFIX");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    return QDir::homePath() + QStringLiteral("/.wine");
}

} // namespace sippora
