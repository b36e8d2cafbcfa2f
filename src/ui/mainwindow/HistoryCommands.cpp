/*
 * Ties the Back and Forward actions, their Alt+Left and Alt+Right shortcuts and the mouse's back
 * and forward buttons to a history of shown norns. shown records each norn the window shows,
 * except one shown because of a history step. goBack and goForward take the neighbouring entry and
 * emit nornChosen for it. After each change, the two actions are enabled according to what the
 * history allows.
 */
#include "ui/mainwindow/HistoryCommands.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace sippora {

HistoryCommands::HistoryCommands(QWidget* window, QAction* back, QAction* forward)
    : QObject(window), window_(window), back_(back), forward_(forward) {
    back_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    forward_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    connect(back_, &QAction::triggered, this, &HistoryCommands::goBack);
    connect(forward_, &QAction::triggered, this, &HistoryCommands::goForward);
    // The mouse's buttons reach the control under the pointer (a list would
    // take them as a click); they are caught before it.
    qApp->installEventFilter(this);
    updateItems();
}

void HistoryCommands::shown(const ShownNorn& norn) {
    // choosing_ is true only while nornChosen is emitted, so a shown() call caused by following
    // the chosen norn is not recorded as a new visit.
    if (!choosing_) {
        history_.visit(norn);
        updateItems();
    }
}

void HistoryCommands::tableChanged(const std::function<bool(const ShownNorn&)>& stillThere) {
    history_.keepOnly(stillThere);
    updateItems();
}

void HistoryCommands::goBack() {
    choose(history_.back());
}

void HistoryCommands::goForward() {
    choose(history_.forward());
}

void HistoryCommands::choose(const std::optional<ShownNorn>& norn) {
    if (norn) {
        choosing_ = true;
        emit nornChosen(*norn);
        choosing_ = false;
    }
    // The actions are updated even when there is no neighbouring entry.
    updateItems();
}

void HistoryCommands::updateItems() {
    back_->setEnabled(history_.canGoBack());
    forward_->setEnabled(history_.canGoForward());
}

bool HistoryCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress &&
        event->type() != QEvent::MouseButtonDblClick && event->type() != QEvent::MouseButtonRelease) {
        // Returning false lets every other event through untouched.
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::BackButton && mouse->button() != Qt::ForwardButton) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the main window's own controls, and not while a modal window
    // (a message, the photo window) stands over it.
    if (widget == nullptr || widget->window() != window_ ||
        (QApplication::activeModalWidget() != nullptr &&
         QApplication::activeModalWidget() != window_)) {
        return false;
    }
    // Only the press makes a step. Press, double click and release of these buttons are all
    // consumed below, so the control under the pointer never sees them.
    if (event->type() == QEvent::MouseButtonPress) {
        if (mouse->button() == Qt::BackButton) {
            goBack();
        } else {
            goForward();
        }
    }
    return true;
}

} // namespace sippora
