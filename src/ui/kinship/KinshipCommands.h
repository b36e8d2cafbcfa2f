#pragma once

#include "core/data/NornRecord.h"
#include "core/kinship/Kinship.h"
#include "ui/kinship/RelationshipWindow.h"

#include <cstdint>
#include <memory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace sippora {

// The main window's kinship: the kinship of its table, built when first
// needed and dropped when the table changes, the relationship window, and
// the family page's inbreeding line. The main window tells it what changed
// (table, current norn, language); it tells the main window which norn the
// player chose in the relationship window (`nornChosen`).
class KinshipCommands final : public QObject {
    Q_OBJECT

public:
    // `NornTable` must outlive this object.
    explicit KinshipCommands(const std::vector<NornRecord>& NornTable, QObject* parent = nullptr);
    ~KinshipCommands() override;

    // The table's parent monikers or names changed, or records came or went.
    void tableChanged();
    // Positions in NornTable, counted from 0.
    void currentChanged(std::uint32_t norn);
    void languageChanged(bool isGerman);

    // "Verwandtschaft…": shows the relationship window for the current norn
    // (a second command brings the open window to the front).
    void openRelationshipWindow(QWidget* parent);
    RelationshipWindow* relationshipWindow() const { return window_; }

    // The family page's line for a norn: "Inzucht: 12,50 %".
    QString inbreedingLine(std::uint32_t norn);

    const Kinship& kinship();

signals:
    void nornChosen(std::uint32_t norn);

private:
    const std::vector<NornRecord>& table_;
    std::unique_ptr<Kinship> kinship_;
    QPointer<RelationshipWindow> window_;
    std::uint32_t current_ = 0;
    bool isGerman_ = true;
};

} // namespace sippora
