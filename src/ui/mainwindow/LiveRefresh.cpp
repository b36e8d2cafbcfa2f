/*
 * Rereads the register when the watcher reports settled files, or when asked, and retries on a
 * single-shot timer.
 */
#include "ui/mainwindow/LiveRefresh.h"

#include <QApplication>

namespace sippora {

LiveRefresh::LiveRefresh(GameFiles& files, TableRead tableRead, QObject* parent)
    : QObject(parent), files_(files), tableRead_(std::move(tableRead)) {
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &LiveRefresh::readAgain);
    connect(&watcher_, &RegisterWatcher::settled, this, [this] {
        attempts_ = 0;
        readAgain();
    });
}

void LiveRefresh::watch(const QStringList& hostPaths) {
    watcher_.watch(hostPaths);
}

void LiveRefresh::setEnabled(bool enabled) {
    watcher_.setEnabled(enabled);
}

// A wait for a modal window does not count as an attempt. With Attempts 4, three failed readings
// are retried, and the fourth outcome is handed on whatever it is.
void LiveRefresh::readAgain() {
    retry_.stop();
    if (QApplication::activeModalWidget() != nullptr) {
        retry_.start(RetryMilliseconds);
        return;
    }
    NornData fresh;
    const RegisterReadOutcome read = ReadRegister(files_, fresh);
    if (read.Status != RegisterReadStatus::Read && ++attempts_ < Attempts) {
        retry_.start(RetryMilliseconds);
        return;
    }
    attempts_ = 0;
    tableRead_(std::move(fresh), read);
}

} // namespace sippora
