#pragma once

#include "ui/pedigree/PedigreeWindow.h"

#include <cstdint>
#include <QObject>
#include <QPointer>

class QWidget;

namespace sippora {

// The main window's pedigree chart: opens the chart window ("Ansicht →
// Ahnentafel…") and keeps it in step with what the main window tells it
// (table, current norn, language); it tells the main window which norn the
// player clicked in the chart (`nornChosen`).
class PedigreeCommands final : public QObject {
    Q_OBJECT

public:
    // What the window needs; all must outlive this object.
    explicit PedigreeCommands(PedigreeWindow::Services services, QObject* parent = nullptr);
    ~PedigreeCommands() override;

    void tableChanged();
    // Positions in NornTable, counted from 0.
    void currentChanged(std::uint32_t norn);
    void languageChanged(bool isGerman);

    // Shows the chart of the current norn (a second command brings the open
    // window to the front).
    void openWindow(QWidget* parent);
    PedigreeWindow* window() const { return window_; }

signals:
    void nornChosen(std::uint32_t norn);

private:
    PedigreeWindow::Services services_;
    QPointer<PedigreeWindow> window_;
    std::uint32_t current_ = 0;
    bool isGerman_ = true;
};

} // namespace sippora
