// The switch between German and English: the menu items Deutsch1 and
// English1. A switch re-texts the window's captions, the tree's texts and
// the statistics selector and redraws the chart; every other text reads
// IsGerman when it is shown, so nothing else needs telling.

#include "core/familytree/TreeTextTranslation.h"
#include "ui/mainwindow/FamilyTreeController.h"
#include "ui/mainwindow/NornForm.h"
#include "ui/statistics/StatisticsPage.h"

#include <QAction>

namespace sippora {

void TNornForm::connectLanguageSwitch() {
    // Qt flips a checkable item's mark before it reports the click, so the
    // menu enters the handlers after their first step.
    connect(Deutsch1, &QAction::triggered, this, [this] { languageItemFlipped(Deutsch1); });
    connect(English1, &QAction::triggered, this, [this] { languageItemFlipped(English1); });
}

void TNornForm::Deutsch1Click() {
    Deutsch1->toggle();
    languageItemFlipped(Deutsch1);
}

void TNornForm::English1Click() {
    English1->toggle();
    languageItemFlipped(English1);
}

void TNornForm::languageItemFlipped(QAction* item) {
    const bool toGerman = item == Deutsch1;
    // The item lost its mark: it was the active language's, and a click on
    // that one switches to the other language.
    if (!item->isChecked()) {
        if (toGerman) {
            English1Click();
        } else {
            Deutsch1Click();
        }
        return;
    }

    IsGerman = toGerman;
    (toGerman ? English1 : Deutsch1)->setChecked(false);
    ApplyCaptions(IsGerman);
    StatistikPage->ApplyCaptions(IsGerman);
    treeController_->switchLanguage(toGerman ? TreeLanguage::German : TreeLanguage::English);
    // The chart is drawn again in the new language; with no statistic
    // selected yet it keeps what it shows.
    StatistikPage->RetextCombo(IsGerman);
    ComboChange();
}

} // namespace sippora
