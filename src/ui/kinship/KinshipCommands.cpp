/*
 * Holds the table's kinship and the relationship window for the main window. The kinship is built
 * either at once by kinship() or on a worker thread that the inbreeding line asks for. That worker
 * starts from a zero-interval single-shot timer only after pageShown(), and hands its result back
 * through a queued call. A version counter, bumped on each table change, marks late results to
 * ignore, and outdated builds wait in dropped_ until they finish. The window is made on first
 * opening and is then kept told of table, current-norn and language changes.
 */
#include "ui/kinship/KinshipCommands.h"

#include "ui/common/Texts.h"
#include "ui/common/WaitCursor.h"
#include "ui/kinship/RelationshipWindow.h"
#include "ui/kinship/RelationshipWords.h"
#include "ui/statistics/StatisticsPage.h"

#include <chrono>
#include <QMetaObject>
#include <utility>

namespace sippora {

KinshipCommands::KinshipCommands(const NornData& data, QObject* parent)
    : QObject(parent), data_(data), table_(data.NornTable) {
    // With a zero interval the timer fires once the events now waiting are handled, so making the
    // pedigree never holds up the painting.
    toStart_.setSingleShot(true);
    toStart_.setInterval(0);
    connect(&toStart_, &QTimer::timeout, this, &KinshipCommands::buildInBackground);
}

KinshipCommands::~KinshipCommands() {
    // Deleted here because it was made with the caller's parent, which may outlive this object;
    // the QPointer is null if the window is already gone.
    delete window_.data();
    // The futures wait for their workers as they go.
}

const Kinship& KinshipCommands::kinship() {
    if (!kinship_) {
        WaitCursor wait;
        // Stopping the timer and clearing wanted_ keeps a background start from following once the
        // kinship is taken here.
        toStart_.stop();
        wanted_ = false;
        // A build already running is waited for instead of being started again; otherwise the
        // kinship is built here on the calling thread.
        kinship_ = building_.valid() ? building_.get() : std::make_unique<Kinship>(table_);
        emit inbreedingReady();
    }
    return *kinship_;
}

void KinshipCommands::startBuilding() {
    // Nothing to do if a kinship exists, is being built, or is about to start.
    if (kinship_ || building_.valid() || toStart_.isActive())
        return;
    wanted_ = true;
    // Before the page is painted the wish is only remembered, and pageShown() acts on it.
    if (pageShown_)
        toStart_.start();
}

void KinshipCommands::pageShown() {
    pageShown_ = true;
    if (wanted_)
        startBuilding();
}

void KinshipCommands::buildInBackground() {
    wanted_ = false;
    // Rechecked, since the state may have changed between setting the timer and its timeout.
    if (kinship_ || building_.valid())
        return;
    const std::uint64_t version = tableVersion_;
    building_ =
        std::async(std::launch::async, [this, version, pedigree = Pedigree(table_)]() mutable {
            auto built = std::make_unique<Kinship>(std::move(pedigree));
            // Queued to this object's thread; dropped if the object is gone by
            // then (its destructor waits for this worker first).
            QMetaObject::invokeMethod(
                this, [this, version] { builtInBackground(version); }, Qt::QueuedConnection);
            return built;
        });
}

void KinshipCommands::builtInBackground(std::uint64_t tableVersion) {
    // Finished dropped builds are discarded; running ones stay, since destroying a std::async
    // future waits for its worker.
    std::erase_if(dropped_, [](const std::future<std::unique_ptr<Kinship>>& build) {
        return build.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // Taken meanwhile by kinship(), or built for a table that has changed.
    if (tableVersion != tableVersion_ || !building_.valid())
        return;
    kinship_ = building_.get();
    emit inbreedingReady();
}

void KinshipCommands::tableChanged() {
    kinship_.reset();
    // Bumping the version makes a result queued by an older build be ignored on arrival.
    ++tableVersion_;
    if (building_.valid())
        dropped_.push_back(std::move(building_));
    // A current position past the new end falls back to the first norn; for example, 5 in a table
    // now of 3 becomes 0.
    if (current_ >= table_.size())
        current_ = 0;
    if (window_)
        window_->tableChanged();
}

void KinshipCommands::currentChanged(std::uint32_t norn) {
    current_ = norn;
    if (window_)
        window_->setCurrent(norn);
}

void KinshipCommands::languageChanged(bool isGerman) {
    isGerman_ = isGerman;
    if (window_)
        window_->applyLanguage(isGerman);
}

void KinshipCommands::openRelationshipWindow(QWidget* parent) {
    if (!window_) {
        window_ = new RelationshipWindow(
            data_, [this]() -> const Kinship& { return kinship(); }, parent);
        connect(window_, &RelationshipWindow::nornChosen, this, &KinshipCommands::nornChosen);
        window_->applyLanguage(isGerman_);
    }
    // Every opening brings the window to the norn current now, whether it was just made or already
    // open.
    window_->setCurrent(current_);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

QString KinshipCommands::inbreedingLine(std::uint32_t norn) {
    // Positions outside the table get an empty line.
    if (norn >= table_.size())
        return {};
    if (!kinship_) {
        // Asks for a background build and shows the placeholder until inbreedingReady is emitted.
        startBuilding();
        return Pick(Texts::Inbreeding, isGerman_).arg(QStringLiteral("…"));
    }
    return Pick(Texts::Inbreeding, isGerman_)
        .arg(PercentShown(kinship_->inbreeding(norn), LocaleDecimalSeparator()));
}

} // namespace sippora
