/*
 * Creates the chart window only when it is first needed. It remembers the current norn and the
 * language the main window reports and passes them on once the window exists. It also forwards the
 * window's nornChosen as its own signal.
 */
#include "ui/pedigree/PedigreeCommands.h"

namespace sippora {

PedigreeCommands::PedigreeCommands(PedigreeWindow::Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

PedigreeCommands::~PedigreeCommands() {
    // The QPointer is null if the window was already destroyed with its parent widget, and
    // deleting null does nothing.
    delete window_.data();
}

void PedigreeCommands::tableChanged() {
    if (current_ >= services_.Data.NornTable.size())
        current_ = 0;
    if (window_)
        window_->tableChanged();
}

void PedigreeCommands::currentChanged(std::uint32_t norn) {
    current_ = norn;
    if (window_)
        window_->setCurrent(norn);
}

void PedigreeCommands::languageChanged(bool isGerman) {
    isGerman_ = isGerman;
    if (window_)
        window_->applyLanguage(isGerman);
}

void PedigreeCommands::openWindow(QWidget* parent) {
    if (!window_) {
        // The parent is used only when the window is first made. Later calls reuse that window.
        window_ = new PedigreeWindow(services_, parent);
        connect(window_, &PedigreeWindow::nornChosen, this, &PedigreeCommands::nornChosen);
        window_->applyLanguage(isGerman_);
    }
    window_->setCurrent(current_);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace sippora
