#include "ui/kinship/KinshipCommands.h"

#include "ui/common/Texts.h"
#include "ui/common/WaitCursor.h"
#include "ui/kinship/RelationshipWindow.h"
#include "ui/kinship/RelationshipWords.h"
#include "ui/statistics/StatisticsPage.h"

namespace sippora {

KinshipCommands::KinshipCommands(const std::vector<NornRecord>& NornTable, QObject* parent)
    : QObject(parent), table_(NornTable) {}

KinshipCommands::~KinshipCommands() {
    delete window_.data();
}

const Kinship& KinshipCommands::kinship() {
    if (!kinship_) {
        WaitCursor wait;
        kinship_ = std::make_unique<Kinship>(table_);
    }
    return *kinship_;
}

void KinshipCommands::tableChanged() {
    kinship_.reset();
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
            table_, [this]() -> const Kinship& { return kinship(); }, parent);
        connect(window_, &RelationshipWindow::nornChosen, this, &KinshipCommands::nornChosen);
        window_->applyLanguage(isGerman_);
    }
    window_->setCurrent(current_);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

QString KinshipCommands::inbreedingLine(std::uint32_t norn) {
    if (norn >= table_.size())
        return {};
    return Pick(Texts::Inbreeding, isGerman_)
        .arg(PercentShown(kinship().inbreeding(norn), LocaleDecimalSeparator()));
}

} // namespace sippora
