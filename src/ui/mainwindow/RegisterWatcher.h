#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace sippora {

// Tells when the game has written its files and the writing has settled.
// Watches the files (the register and the album) and their folder, since
// the game may replace a file instead of writing into it; a change starts a
// short wait that every further change starts anew. When it ends, `settled`
// comes if a watched file is not as it was (size, times, there or not): the
// game writes other files into the same folder, which need no reading. The
// watcher holds no file open (the system's notifications need none).
class RegisterWatcher final : public QObject {
    Q_OBJECT

public:
    explicit RegisterWatcher(QObject* parent = nullptr);

    // Watches these host paths (and the folder of the first) from now on,
    // instead of any before; none stops watching.
    void watch(const QStringList& files);
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // How long the files must stay unchanged before `settled`.
    static constexpr int SettleMilliseconds = 600;

signals:
    void settled();

private:
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        QDateTime changed;
        bool operator==(const Stamp&) const = default;
    };

    void changed();
    void rewatch();
    QList<Stamp> stamps() const;

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QStringList files_;
    QList<Stamp> stamps_;
    bool enabled_ = true;
};

} // namespace sippora
