#pragma once

#include "core/data/NornData.h"
#include "core/data/RegisterReader.h"
#include "ui/mainwindow/RegisterWatcher.h"

#include <functional>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace sippora {

class GameFiles;

// Reads the game's register (with the album marks and links, as at the
// start) again once the game has written it or its album, and hands the
// result to the main window.
//
// The game may still be writing when the files have settled, so a register
// that ends early or cannot be opened is read again a few times before the
// last outcome is handed on. While a modal window is open (a message, the
// photo window) nothing is read: the table must not change under it; the
// reading waits until the window has closed. No file is held open between
// reads.
class LiveRefresh final : public QObject {
    Q_OBJECT

public:
    // Called with the fresh table and how the reading went: the register
    // read whole or with its complete entries (Truncated), or not opened
    // (the table empty).
    using TableRead = std::function<void(NornData fresh, const RegisterReadOutcome& read)>;

    LiveRefresh(GameFiles& files, TableRead tableRead, QObject* parent = nullptr);

    // The host paths of the register and the album; none: nothing watched.
    void watch(const QStringList& hostPaths);
    // Switched off, changes of the files are not followed (readAgain still
    // reads when asked).
    void setEnabled(bool enabled);
    bool isEnabled() const { return watcher_.isEnabled(); }

    // Reads the register now, or as soon as no modal window is open.
    void readAgain();

    static constexpr int Attempts = 4;
    static constexpr int RetryMilliseconds = 400;

private:
    GameFiles& files_;
    TableRead tableRead_;
    RegisterWatcher watcher_;
    QTimer retry_;
    // Readings so far of a register that ended early or was not opened.
    int attempts_ = 0;
};

} // namespace sippora
