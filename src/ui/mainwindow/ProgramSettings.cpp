/*
 * Reads and writes the program's persisted choices through one QSettings object in the user scope,
 * with one key per setting. Getters check the stored value's type or spelling and return unset, or
 * a fixed default, for anything else, so an odd value never reaches the program as if it were
 * valid. The recent installations are a settings array. rememberInstallation and
 * forgetInstallation read it back through recentInstallations, edit the list and rewrite the whole
 * array through setRecentInstallations.
 */
#include "ui/mainwindow/ProgramSettings.h"

#include <algorithm>
#include <QByteArray>
#include <QString>

namespace sippora {
namespace {

// The key names, all of them.
const QString LanguageKey = QStringLiteral("Language");
const QString WindowPositionKey = QStringLiteral("MainWindow/Position");
const QString AlphabeticalKey = QStringLiteral("View/Alphabetical");
const QString LiveRefreshKey = QStringLiteral("View/LiveRefresh");
const QString LastNornMonikerKey = QStringLiteral("LastNorn/Moniker");
const QString LastNornNameKey = QStringLiteral("LastNorn/Name");
const QString RecentInstallationsKey = QStringLiteral("RecentInstallations");
const QString KindKey = QStringLiteral("Kind");
const QString FolderKey = QStringLiteral("Folder");

// Stored language codes; any other stored text reads back as unset.
const QString German = QStringLiteral("de");
const QString English = QStringLiteral("en");
// Stored spellings of the two kinds the list keeps; the System kind never reaches storage through
// rememberInstallation.
const QString WinePrefix = QStringLiteral("prefix");
const QString GameFolder = QStringLiteral("game-folder");

// Takes the stored bytes unchanged, the counterpart of the QByteArray values setLastNorn writes.
std::string GameBytes(const QVariant& value) {
    return value.toByteArray().toStdString();
}

} // namespace

ProgramSettings::ProgramSettings()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Sippora"),
                QStringLiteral("Sippora")) {}

std::optional<bool> ProgramSettings::german() const {
    const QString code = settings_.value(LanguageKey).toString();
    // Only the two exact codes count: "DE" or an empty value gives nullopt and leaves the default
    // to the caller.
    if (code == German || code == English) {
        return code == German;
    }
    return std::nullopt;
}

void ProgramSettings::setGerman(bool isGerman) {
    settings_.setValue(LanguageKey, isGerman ? German : English);
}

std::optional<QPoint> ProgramSettings::windowPosition() const {
    const QVariant value = settings_.value(WindowPositionKey);
    // A value stored under any other type reads as never stored rather than being converted.
    if (value.typeId() != QMetaType::QPoint) {
        return std::nullopt;
    }
    return value.toPoint();
}

void ProgramSettings::setWindowPosition(const QPoint& topLeft) {
    settings_.setValue(WindowPositionKey, topLeft);
}

bool ProgramSettings::alphabetical() const {
    // A value never stored reads as false.
    return settings_.value(AlphabeticalKey, false).toBool();
}

void ProgramSettings::setAlphabetical(bool alphabetical) {
    settings_.setValue(AlphabeticalKey, alphabetical);
}

bool ProgramSettings::liveRefresh() const {
    return settings_.value(LiveRefreshKey, true).toBool();
}

void ProgramSettings::setLiveRefresh(bool enabled) {
    settings_.setValue(LiveRefreshKey, enabled);
}

std::optional<ShownNorn> ProgramSettings::lastNorn() const {
    // Both keys are needed; one without the other gives no norn.
    if (!settings_.contains(LastNornMonikerKey) || !settings_.contains(LastNornNameKey)) {
        return std::nullopt;
    }
    return ShownNorn{GameBytes(settings_.value(LastNornMonikerKey)),
                     GameBytes(settings_.value(LastNornNameKey))};
}

void ProgramSettings::setLastNorn(const ShownNorn& norn) {
    // The game's bytes as they are (Windows-1252), not as text.
    settings_.setValue(LastNornMonikerKey, QByteArray::fromStdString(norn.Moniker));
    settings_.setValue(LastNornNameKey, QByteArray::fromStdString(norn.Name));
}

std::vector<InstallationSource> ProgramSettings::recentInstallations() const {
    std::vector<InstallationSource> sources;
    // beginReadArray and setArrayIndex are non-const calls, which this const method can make only
    // because the member is mutable.
    QSettings& settings = settings_;
    const int count = settings.beginReadArray(RecentInstallationsKey);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString kind = settings.value(KindKey).toString();
        const QString folder = settings.value(FolderKey).toString();
        // Entries with an empty folder or an unknown kind are skipped silently.
        if (folder.isEmpty() || (kind != WinePrefix && kind != GameFolder)) {
            continue;
        }
        const InstallationSource source{kind == WinePrefix ? InstallationSource::Kind::WinePrefix
                                                           : InstallationSource::Kind::GameFolder,
                                        folder};
        // A duplicate keeps its first place, and nothing is added past RecentCount, so seven
        // distinct stored entries read back as the first five.
        if (std::find(sources.begin(), sources.end(), source) == sources.end() &&
            sources.size() < std::size_t(RecentCount)) {
            sources.push_back(source);
        }
    }
    settings.endArray();
    return sources;
}

void ProgramSettings::rememberInstallation(const InstallationSource& source) {
    // System installations are never remembered, and the stored list stays as it was.
    if (source.kind == InstallationSource::Kind::System) {
        return;
    }
    std::vector<InstallationSource> sources = recentInstallations();
    // Removing the equal entry first moves it to the front instead of doubling it: with A, B, C
    // stored, remembering C gives C, A, B.
    std::erase(sources, source);
    sources.insert(sources.begin(), source);
    // With five stored and a new one in front, the sixth and oldest entry is dropped.
    if (sources.size() > std::size_t(RecentCount)) {
        sources.resize(RecentCount);
    }
    setRecentInstallations(sources);
}

void ProgramSettings::forgetInstallation(const InstallationSource& source) {
    std::vector<InstallationSource> sources = recentInstallations();
    std::erase(sources, source);
    setRecentInstallations(sources);
}

void ProgramSettings::setRecentInstallations(const std::vector<InstallationSource>& sources) {
    // The whole array is removed first, so no keys of a longer earlier list stay in storage.
    settings_.remove(RecentInstallationsKey);
    settings_.beginWriteArray(RecentInstallationsKey, int(sources.size()));
    int index = 0;
    for (const InstallationSource& source : sources) {
        settings_.setArrayIndex(index++);
        // Anything other than WinePrefix is written with the game-folder spelling.
        const bool prefix = source.kind == InstallationSource::Kind::WinePrefix;
        settings_.setValue(KindKey, prefix ? WinePrefix : GameFolder);
        settings_.setValue(FolderKey, source.folder);
    }
    settings_.endArray();
}

} // namespace sippora
