/*
 * Turns bursts of file-system notifications into one settled signal. Each notification restarts a
 * single-shot timer. When the timer fires, the watch list is rebuilt and the files' stamps are
 * compared with the last ones kept, so settled comes only on a real difference. watch sets that
 * baseline, and setEnabled pauses or resumes, forcing one check on resume.
 */
#include "ui/mainwindow/RegisterWatcher.h"

#include <QFileInfo>

namespace sippora {

RegisterWatcher::RegisterWatcher(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [this] {
        // A replaced file is no longer watched under its name: watch anew.
        rewatch();
        QList<Stamp> now = stamps();
        // The baseline moves only when a change is reported, so a change made while disabled still
        // differs when checking resumes.
        if (enabled_ && now != stamps_) {
            stamps_ = std::move(now);
            emit settled();
        }
    });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &RegisterWatcher::changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &RegisterWatcher::changed);
}

void RegisterWatcher::watch(const QStringList& files) {
    files_ = files;
    // The baseline is taken before watching starts, so only later changes count.
    stamps_ = stamps();
    rewatch();
}

void RegisterWatcher::setEnabled(bool enabled) {
    enabled_ = enabled;
    settle_.stop();
    // Switched on again, what the game wrote meanwhile is caught up on.
    if (enabled_) {
        rewatch();
        settle_.start();
    }
}

void RegisterWatcher::changed() {
    if (enabled_) {
        settle_.start();
    }
}

QList<RegisterWatcher::Stamp> RegisterWatcher::stamps() const {
    QList<Stamp> stamps;
    // One stamp per file, in order; a missing file gives a default stamp, so a file appearing or
    // vanishing changes the list.
    for (const QString& file : files_) {
        const QFileInfo info(file);
        stamps.append(info.exists() ? Stamp{true, info.size(), info.lastModified(),
                                            info.metadataChangeTime()}
                                    : Stamp{});
    }
    return stamps;
}

void RegisterWatcher::rewatch() {
    const QStringList watched = watcher_.files() + watcher_.directories();
    // QFileSystemWatcher warns when given an empty list, hence this check and the one before
    // addPaths.
    if (!watched.isEmpty()) {
        watcher_.removePaths(watched);
    }
    QStringList paths;
    for (const QString& file : files_) {
        if (QFileInfo::exists(file)) {
            paths << file;
        }
    }
    // Only the folder of the first file is watched.
    if (!files_.isEmpty()) {
        const QString folder = QFileInfo(files_.first()).absolutePath();
        if (QFileInfo(folder).isDir()) {
            paths << folder;
        }
    }
    if (!paths.isEmpty()) {
        watcher_.addPaths(paths);
    }
}

} // namespace sippora
