#pragma once

#include "core/family/NornHistory.h"

#include <functional>
#include <QObject>

class QAction;
class QWidget;

namespace sippora {

// Back and forward over the norns shown, like a browser: the two menu items
// (Alt+Left, Alt+Right) and the mouse's back and forward buttons anywhere
// in the main window. The window tells every norn it shows (`shown`) and,
// after reading the register anew, which norns are still there; the commands
// tell the window which norn to show again (`nornChosen`).
class HistoryCommands final : public QObject {
    Q_OBJECT

public:
    // `back` and `forward` are the window's menu items, captioned by it.
    HistoryCommands(QWidget* window, QAction* back, QAction* forward);

    void shown(const ShownNorn& norn);
    void tableChanged(const std::function<bool(const ShownNorn&)>& stillThere);

    void goBack();
    void goForward();

signals:
    void nornChosen(const ShownNorn& norn);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(const std::optional<ShownNorn>& norn);
    void updateItems();

    QWidget* window_;
    QAction* back_;
    QAction* forward_;
    NornHistory history_;
    // While the window shows a norn chosen here, what it shows is no new
    // step of the history.
    bool choosing_ = false;
};

} // namespace sippora
