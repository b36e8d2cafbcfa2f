#pragma once

#include <functional>
#include <QObject>

class QEvent;
class QWidget;

namespace sippora {

// Runs `then` once, after the watched widget has been painted for the first
// time: queued behind the painting, so that what it does never delays it.
class WhenPainted final : public QObject {
public:
    WhenPainted(QWidget* watched, std::function<void()> then, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> then_;
};

} // namespace sippora
