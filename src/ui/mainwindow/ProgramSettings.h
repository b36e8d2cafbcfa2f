#pragma once

#include "core/family/NornHistory.h"
#include "platform/InstallationSource.h"

#include <optional>
#include <QPoint>
#include <QSettings>
#include <vector>

namespace sippora {

// What the program keeps between runs, in the user's settings of the
// system: on Linux the file ~/.config/Sippora/Sippora.conf (where
// XDG_CONFIG_HOME points, if set), on Windows the registry key
// HKEY_CURRENT_USER\Software\Sippora\Sippora. Every key name lives here.
//
// Nothing is read or written unless asked; a value never stored reads as
// unset (or the program's own default). Tests point the user's settings
// elsewhere (QSettings::setPath) before they make one of these.
class ProgramSettings {
public:
    ProgramSettings();

    // The interface language; unset: the program's default (German).
    std::optional<bool> german() const;
    void setGerman(bool isGerman);

    // Where the main window's frame stood (its top-left corner).
    std::optional<QPoint> windowPosition() const;
    void setWindowPosition(const QPoint& topLeft);

    bool alphabetical() const;
    void setAlphabetical(bool alphabetical);

    // Live refresh; on unless switched off.
    bool liveRefresh() const;
    void setLiveRefresh(bool enabled);

    // The norn shown last, found again by moniker and name.
    std::optional<ShownNorn> lastNorn() const;
    void setLastNorn(const ShownNorn& norn);

    // The installations opened last, the most recent first, each once.
    std::vector<InstallationSource> recentInstallations() const;
    // Puts `source` first, taking it out further down and keeping at most
    // RecentCount entries.
    void rememberInstallation(const InstallationSource& source);
    void forgetInstallation(const InstallationSource& source);
    static constexpr int RecentCount = 5;

    // Writes what was set to the system's storage at once (also done when
    // the object goes away).
    void sync() { settings_.sync(); }
    // Forgets everything stored.
    void clear() { settings_.clear(); }

private:
    void setRecentInstallations(const std::vector<InstallationSource>& sources);

    // Reading an array moves its cursor, so reading needs it mutable.
    mutable QSettings settings_;
};

} // namespace sippora
