#include "ui/mainwindow/RegisterWatcher.h"

#include <QFileInfo>

namespace sippora {

RegisterWatcher::RegisterWatcher(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [this] {
        // A replaced file is no longer watched under its name: watch anew.
        rewatch();
        if (enabled_) {
            emit settled();
        }
    });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &RegisterWatcher::changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &RegisterWatcher::changed);
}

void RegisterWatcher::watch(const QStringList& files) {
    files_ = files;
    rewatch();
}

void RegisterWatcher::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        settle_.stop();
    }
}

void RegisterWatcher::changed() {
    if (enabled_) {
        settle_.start();
    }
}

void RegisterWatcher::rewatch() {
    const QStringList watched = watcher_.files() + watcher_.directories();
    if (!watched.isEmpty()) {
        watcher_.removePaths(watched);
    }
    QStringList paths;
    for (const QString& file : files_) {
        if (QFileInfo::exists(file)) {
            paths << file;
        }
    }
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
