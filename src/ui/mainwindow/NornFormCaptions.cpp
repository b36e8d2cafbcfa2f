// The texts of the main window in one language: every caption, menu item and
// heading, and the accessible names that go with them.

#include "ui/common/GameText.h"
#include "ui/common/NameListBox.h"
#include "ui/common/Texts.h"
#include "ui/mainwindow/NornForm.h"
#include "ui/statistics/StatisticsPage.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

namespace sippora {
namespace {

// A caption as a label shows it: labels have no accelerator, and "&&" stands
// for one "&".
QString LabelText(const UiText& text, bool isGerman) {
    QString shown;
    const QString caption = Pick(text, isGerman);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        // Each character is copied, except that an "&" with a character after it is dropped and
        // that next character is copied in its place: "&Datei" becomes "Datei", "&&" becomes one
        // "&", and a lone "&" at the very end stays.
        shown += caption[i];
    }
    return shown;
}

// The name a screen reader announces for a control: its caption or label
// without the accelerator and the colon.
QString AccessibleText(const UiText& text, bool isGerman) {
    QString name = LabelText(text, isGerman);
    // Only one trailing colon is removed, after the accelerator marks are gone, so a caption
    // ending in ":" yields its plain word for a screen reader.
    if (name.endsWith(u':')) {
        name.chop(1);
    }
    return name;
}

} // namespace

// Sets every visible caption and accessible name for the chosen language from Texts; the title
// depends on shown_ and CurrentName, so calling it before and after the first showing gives
// different titles.
void TNornForm::ApplyCaptions(bool isGerman) {
    using namespace Texts;
    const auto pick = [isGerman](const UiText& text) { return Pick(text, isGerman); };

    // The design's caption until the window is shown; from then on it names
    // the current norn (none yet with an empty register).
    setWindowTitle(shown_ ? pick(CaptionPrefix) + FromGameText(CurrentName) : pick(InitialCaption));

    // Submenus take their caption with setTitle, the commands inside them with setText.
    Datei1->setTitle(pick(Texts::Datei1));
    Drucken1->setTitle(pick(Texts::Drucken1));
    Liste1->setText(pick(Texts::Liste1));
    Familien1->setText(pick(Texts::Familien1));
    Beides1->setText(pick(Texts::Beides1));
    Statistiken1->setText(pick(Texts::Statistiken1));
    Schlieen1->setText(pick(Texts::Schlieen1));
    Sprache1->setTitle(pick(Texts::Sprache1));
    Deutsch1->setText(pick(Texts::Deutsch1));
    English1->setText(pick(Texts::English1));
    Ansicht1->setTitle(pick(Texts::Ansicht1));
    Alphabetisch1->setText(pick(Texts::Alphabetisch1));
    Foto1->setText(pick(Texts::Foto1));
    Stammbaum1->setText(pick(Texts::Stammbaum1));
    NornFamilie1->setText(pick(Texts::NornFamilie1));
    Generation1->setText(pick(Texts::Generation1));
    Statistik1->setText(pick(Texts::Statistik1));
    Eintragung1->setTitle(pick(Texts::Eintragung1));
    Mutter2->setText(pick(Texts::Mutter2));
    Vater2->setText(pick(Texts::Vater2));
    Aktualisieren1->setText(pick(Texts::Aktualisieren1));
    Hilfe1->setTitle(pick(Texts::Hilfe1));
    Hilfe2->setText(pick(Texts::Hilfe2));
    // Info1 uses the same text as the InfoBit button, so the menu item and the button always read
    // alike.
    Info1->setText(pick(Texts::InfoBit));
    Mutter1->setText(pick(Texts::Mutter1));
    Vater1->setText(pick(Texts::Vater1));

    // Tabs are found by their page widget through indexOf, not by position, so the tab order can
    // change without touching this.
    PageControl1->setTabText(PageControl1->indexOf(NornSheet), pick(Texts::NornSheet));
    PageControl1->setTabText(PageControl1->indexOf(StammSheet), pick(Texts::StammSheet));
    PageControl1->setTabText(PageControl1->indexOf(GenSheet), pick(Texts::GenSheet));
    PageControl1->setTabText(PageControl1->indexOf(Statistik), pick(Texts::StatistikSheet));

    // Labels go through LabelText, which drops the accelerator marks that menus and buttons keep.
    Aktuell->setText(LabelText(Texts::Aktuell, isGerman));
    Mutter->setText(LabelText(Texts::Mutter, isGerman));
    Vater->setText(LabelText(Texts::Vater, isGerman));
    Partner->setText(LabelText(Texts::Partner, isGerman));
    Kinder->setText(LabelText(Texts::Kinder, isGerman));
    Geschw->setText(LabelText(Texts::Geschw, isGerman));
    // Before the first showing AllNorn gets the design's caption; from then on this method leaves
    // its text as it is.
    if (!shown_) {
        AllNorn->setText(LabelText(Texts::AllNornDesign, isGerman));
    }

    CheckBox->setText(pick(Texts::CheckBox));
    FotoBit->setText(pick(Texts::FotoBit));
    HilfeBit->setText(pick(Texts::HilfeBit));
    InfoBit->setText(pick(Texts::InfoBit));
    // The statistics page's buttons Speichern and Drucken.
    if (StatistikPage != nullptr) {
        StatistikPage->ApplyCaptions(isGerman);
    }

    // The list boxes and the edit box take their accessible names from the labels beside them,
    // without "&" or colon.
    NornEdit->setAccessibleName(AccessibleText(Texts::Aktuell, isGerman));
    MumList->setAccessibleName(AccessibleText(Texts::Mutter, isGerman));
    DadList->setAccessibleName(AccessibleText(Texts::Vater, isGerman));
    PartnerList->setAccessibleName(AccessibleText(Texts::Partner, isGerman));
    ChildList->setAccessibleName(AccessibleText(Texts::Kinder, isGerman));
    SisterList->setAccessibleName(AccessibleText(Texts::Geschw, isGerman));
    NornList->setAccessibleName(AccessibleText(Texts::AllNornDesign, isGerman));
    TreeView1->setAccessibleName(AccessibleText(Texts::StammSheet, isGerman));
    ListView1->setAccessibleName(AccessibleText(Texts::GenSheet, isGerman));
    // GenList joins the generation page's caption and the list caption with ": ", so it is
    // announced differently from ListView1, which carries the page's caption alone.
    GenList->setAccessibleName(AccessibleText(Texts::GenSheet, isGerman) + QStringLiteral(": ") +
                               AccessibleText(Texts::AllNornDesign, isGerman));
    CheckBox->setAccessibleName(AccessibleText(Texts::CheckBox, isGerman));
    FotoBit->setAccessibleName(AccessibleText(Texts::FotoBit, isGerman));
    HilfeBit->setAccessibleName(AccessibleText(Texts::HilfeBit, isGerman));
    InfoBit->setAccessibleName(AccessibleText(Texts::InfoBit, isGerman));
    PageControl1->setAccessibleName(AccessibleText(Texts::Ansicht1, isGerman));
    // All three images are announced only by the program's name.
    Image1->setAccessibleName(pick(Texts::ProgramName));
    Image2->setAccessibleName(pick(Texts::ProgramName));
    Image3->setAccessibleName(pick(Texts::ProgramName));

    // Runs last, after every text has changed, so control sizes are fitted to the new language's
    // captions.
    fitTextControls();
}

} // namespace sippora
