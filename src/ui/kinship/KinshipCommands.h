#pragma once

#include "core/data/NornData.h"
#include "core/kinship/Kinship.h"
#include "ui/kinship/RelationshipWindow.h"

#include <cstdint>
#include <future>
#include <memory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <vector>

class QWidget;

namespace sippora {

// The main window's kinship: the kinship of its table, built when first
// needed and dropped when the table changes, the relationship window, and
// the family page's inbreeding line. The main window tells it what changed
// (table, current norn, language); it tells the main window which norn the
// player chose in the relationship window (`nornChosen`) and when the
// inbreeding line can be shown again (`inbreedingReady`).
//
// F of one norn takes the kinships of its whole ancestry, in an old world
// much of the table, so the family page never waits for it: the first
// inbreeding line starts the kinship on a worker thread (from the pedigree,
// made here, so the worker never reads the table) and reads "…" until it is
// done. It starts only once the window has painted its family page (and the
// events waiting then are handled), so that making the pedigree never
// delays the first sight of a norn. The relationship window needs it at once and waits for it under
// the wait cursor. A table change drops a kinship still being built.
class KinshipCommands final : public QObject {
    Q_OBJECT

public:
    // `NornTable` must outlive this object.
    explicit KinshipCommands(const NornData& data, QObject* parent = nullptr);
    ~KinshipCommands() override;

    // The table's parent monikers or names changed, or records came or went.
    void tableChanged();
    // Positions in NornTable, counted from 0.
    void currentChanged(std::uint32_t norn);
    void languageChanged(bool isGerman);
    // The family page has been painted: a kinship asked for may be built.
    void pageShown();

    // "Verwandtschaft…": shows the relationship window for the current norn
    // (a second command brings the open window to the front).
    void openRelationshipWindow(QWidget* parent);
    RelationshipWindow* relationshipWindow() const { return window_; }

    // The family page's line for a norn: "Inzucht: 12,50 %", or
    // "Inzucht: …" while the kinship is still being built.
    QString inbreedingLine(std::uint32_t norn);

    // The kinship of the table, waiting for it or building it when needed.
    const Kinship& kinship();

signals:
    void nornChosen(std::uint32_t norn);
    // The kinship being built for the inbreeding line is there.
    void inbreedingReady();

private:
    void startBuilding();
    void buildInBackground();
    void builtInBackground(std::uint64_t tableVersion);

    const NornData& data_;
    const std::vector<NornRecord>& table_;
    std::unique_ptr<Kinship> kinship_;
    // The kinship being built on a worker thread for this version of the
    // table; builds of former versions, let run to their end and dropped.
    std::future<std::unique_ptr<Kinship>> building_;
    std::vector<std::future<std::unique_ptr<Kinship>>> dropped_;
    std::uint64_t tableVersion_ = 0;
    // Runs buildInBackground once the events waiting now are handled.
    QTimer toStart_;
    bool pageShown_ = false, wanted_ = false;
    QPointer<RelationshipWindow> window_;
    std::uint32_t current_ = 0;
    bool isGerman_ = true;
};

} // namespace sippora
