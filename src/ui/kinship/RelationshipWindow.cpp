/*
 * Builds a dialog that shows how a second norn relates to the current one, or lists suggested
 * mates for the current norn, in one rich-text pane. Both views are rebuilt as HTML from current_
 * and second_. showingMates_ records which view is showing, so a language change redraws the same
 * view. The picker narrows OtherList by the text typed into OtherEdit, and listed_ maps each
 * visible row back to its position in table_. Names in the HTML are links whose scheme tells
 * linkClicked whether to pick a mate or ask the owner to change the current norn.
 */
#include "ui/kinship/RelationshipWindow.h"

#include "core/kinship/Kinship.h"
#include "core/kinship/MateSuggestion.h"
#include "core/kinship/NornSex.h"
#include "core/kinship/Relationships.h"
#include "core/text/NameMatching.h"
#include "ui/common/GameText.h"
#include "ui/common/NameListBox.h"
#include "ui/common/Texts.h"
#include "ui/common/WaitCursor.h"
#include "ui/kinship/RelationshipWords.h"
#include "ui/statistics/StatisticsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace sippora {
namespace {

// As many ways as a player reads; the rest are counted as "more".
constexpr std::size_t ListedWays = 12;
// At most this many suggested mates get a row; showMates reports the count of the rest in one
// line.
constexpr std::size_t ListedMates = 50;

// Link schemes written by nameLink and read back by linkClicked: a chain name asks for a new
// current norn, a mate name picks the second norn.
const char* const ChainLink = "norn";
const char* const MateLink = "mate";

} // namespace

// The constructor only builds and wires widgets. fillOtherList runs before applyLanguage, so the
// list holds every name before the first view is drawn. applyLanguage(true) starts in German and,
// since showingMates_ is still false, draws the relationship view.
RelationshipWindow::RelationshipWindow(const NornData& data,
                                       std::function<const Kinship&()> kinship, QWidget* parent)
    : QDialog(parent), data_(data), table_(data.NornTable), kinship_(std::move(kinship)) {
    setObjectName("RelationshipWindow");
    currentLabel_ = new QLabel(this);
    currentName_ = new QLabel(this);
    currentName_->setObjectName("CurrentName");
    QFont bold = currentName_->font();
    bold.setBold(true);
    currentName_->setFont(bold);
    otherLabel_ = new QLabel(this);
    otherEdit_ = new QLineEdit(this);
    otherEdit_->setObjectName("OtherEdit");
    otherLabel_->setBuddy(otherEdit_);
    otherList_ = new NameListBox(this);
    otherList_->setObjectName("OtherList");
    result_ = new QTextBrowser(this);
    result_->setObjectName("RelationshipText");
    // Links go only to linkClicked through anchorClicked; without this the browser would try to
    // follow an address such as norn:5 itself.
    result_->setOpenLinks(false);
    mateButton_ = new QPushButton(this);
    mateButton_->setObjectName("MateButton");
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName("CloseButton");
    // Enter in OtherEdit picks a norn; it presses no button.
    for (QPushButton* button : {mateButton_, closeButton_})
        button->setAutoDefault(false);

    auto* picker = new QWidget(this);
    auto* pickerLayout = new QVBoxLayout(picker);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    pickerLayout->addWidget(otherLabel_);
    pickerLayout->addWidget(otherEdit_);
    pickerLayout->addWidget(otherList_);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(picker);
    splitter->addWidget(result_);
    // The result pane, index 1, takes three times the picker's share of any extra width.
    splitter->setStretchFactor(1, 3);

    auto* top = new QHBoxLayout;
    top->addWidget(currentLabel_);
    top->addWidget(currentName_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mateButton_);
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(760, 460);

    // textEdited fires only for typing, not for setText, so the list is refilled only when the
    // player edits.
    connect(otherEdit_, &QLineEdit::textEdited, this, &RelationshipWindow::otherEditChanged);
    connect(otherEdit_, &QLineEdit::returnPressed, this, &RelationshipWindow::otherEditEntered);
    connect(otherList_, &NameListBox::userClicked, this, &RelationshipWindow::otherListClicked);
    connect(result_, &QTextBrowser::anchorClicked, this, &RelationshipWindow::linkClicked);
    connect(mateButton_, &QPushButton::clicked, this, &RelationshipWindow::showMates);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);

    fillOtherList();
    applyLanguage(true);
}

// Positions past the end of a shorter table are repaired first, so showRelationship never indexes
// beyond it. With 7 records left, a current 9 becomes 0 and a second 8 is dropped. An empty table
// leaves current_ at 0, which showRelationship checks for. The relationship view is always
// redrawn, even if mates were showing.
void RelationshipWindow::tableChanged() {
    if (current_ >= table_.size())
        current_ = 0;
    if (second_ && *second_ >= table_.size())
        second_.reset();
    fillOtherList();
    showRelationship();
}

void RelationshipWindow::setCurrent(std::uint32_t norn) {
    current_ = norn;
    showRelationship();
}

void RelationshipWindow::setSecond(std::optional<std::uint32_t> norn) {
    second_ = norn;
    // A new second norn always leaves the mate list, so a later language change redraws the
    // relationship.
    showingMates_ = false;
    showRelationship();
}

void RelationshipWindow::applyLanguage(bool isGerman) {
    isGerman_ = isGerman;
    setWindowTitle(Pick(Texts::RelationshipTitle, isGerman));
    currentLabel_->setText(Pick(Texts::RelationshipCurrent, isGerman));
    otherLabel_->setText(Pick(Texts::RelationshipOther, isGerman));
    mateButton_->setText(Pick(Texts::MateSuggestionButton, isGerman));
    closeButton_->setText(Pick(Texts::RelationshipClose, isGerman));
    // Redraws whichever view is showing, so its texts follow the new language.
    if (showingMates_)
        showMates();
    else
        showRelationship();
}

void RelationshipWindow::fillOtherList() {
    // The filter is converted to the game's text once, so it can be compared with the stored
    // names.
    const std::string part = ToGameText(otherEdit_->text());
    // A text no game name can hold matches nothing (as in the parent entry).
    const bool representable = FromGameText(part) == otherEdit_->text();
    listed_.clear();
    std::vector<std::string> names;
    for (std::uint32_t i = 0; i < table_.size(); ++i) {
        // An empty filter lists every record; otherwise a name must contain the text, a-z folded.
        // listed_ and names grow together, so row r of OtherList is record listed_[r].
        if (part.empty() ||
            (representable && ContainsAsciiFolded(data_.text(table_[i].Name), part))) {
            listed_.push_back(i);
            names.emplace_back(data_.text(table_[i].Name));
        }
    }
    otherList_->names().setNames(std::move(names));
}

void RelationshipWindow::otherEditChanged() {
    fillOtherList();
}

void RelationshipWindow::otherEditEntered() {
    // Enter on an empty edit is ignored, because the list then holds the whole table and its first
    // record would be picked. Otherwise the first listed match becomes the second norn, and no
    // match picks nothing.
    if (!otherEdit_->text().isEmpty() && !listed_.empty())
        setSecond(listed_.front());
}

void RelationshipWindow::otherListClicked() {
    const int row = otherList_->selectedRow();
    // A row outside listed_, such as a negative row when nothing is selected, is ignored.
    if (row >= 0 && static_cast<std::size_t>(row) < listed_.size())
        setSecond(listed_[static_cast<std::size_t>(row)]);
}

void RelationshipWindow::linkClicked(const QUrl& link) {
    bool ok = false;
    // For mate:12 the scheme is mate and the path is 12. A path that is not an unsigned number is
    // ignored, and so is a position past a table that shrank after the HTML was built.
    const std::uint32_t norn = link.path().toUInt(&ok);
    if (!ok || norn >= table_.size())
        return;
    // Every scheme other than the mate one is treated as a chain link.
    if (link.scheme() == QLatin1String(MateLink))
        setSecond(norn);
    else
        emit nornChosen(norn);
}

QString RelationshipWindow::shownName(std::uint32_t norn) const {
    // Escaped because names go into HTML, where a '<' or '&' in a name would otherwise be read as
    // markup.
    return FromGameText(data_.text(table_[norn].Name)).toHtmlEscaped();
}

QString RelationshipWindow::nameLink(std::uint32_t norn, const char* kind) const {
    // Builds an anchor whose href is kind, a colon and the position, for example mate:12, around
    // the escaped name.
    return QStringLiteral("<a href=\"%1:%2\">%3</a>")
        .arg(QLatin1String(kind))
        .arg(norn)
        .arg(shownName(norn));
}

void RelationshipWindow::showRelationship() {
    // Marks the relationship view before anything else, so applyLanguage redraws this view even
    // when the method returns early.
    showingMates_ = false;
    // With no records both the name and the pane are emptied, since current_ would index nothing.
    if (table_.empty()) {
        currentName_->clear();
        result_->clear();
        return;
    }
    currentName_->setText(FromGameText(data_.text(table_[current_].Name)));
    if (!second_) {
        result_->setHtml(Pick(Texts::RelationshipNoneChosen, isGerman_).toHtmlEscaped());
        return;
    }
    // The wait cursor lasts until the method returns. It covers fetching the kinship data and the
    // search for ways, which is capped at ListedWays.
    WaitCursor wait;
    const Kinship& kinship = kinship_();
    const std::uint32_t second = *second_;
    const Relationships found = FindRelationships(kinship.pedigree(), current_, second, ListedWays);
    const char separator = LocaleDecimalSeparator();
    // The words follow the second norn's known sex, because they name what the second norn is to
    // the current one.
    const NornSex sex = KnownSex(table_[second]);
    QStringList html;
    // The headline covers three cases: a norn compared with itself, no way found, or each distinct
    // relationship word joined by the 'and' word.
    if (found.SameNorn) {
        html << QStringLiteral("<p><b>%1</b></p>").arg(Pick(Texts::SameNorn, isGerman_));
    } else if (found.Ways.empty()) {
        html << QStringLiteral("<p><b>%1</b></p>")
                    .arg(Pick(Texts::NotRelated, isGerman_)
                             .arg(shownName(current_), shownName(second)));
    } else {
        // Every relationship word once, in the order of the ways.
        QStringList words;
        for (const RelationshipWay& way : found.Ways) {
            const QString word = RelationshipWord(way, sex, isGerman_);
            if (!words.contains(word))
                words << word;
        }
        html << QStringLiteral("<p><b>%1</b></p>")
                    .arg(Pick(Texts::RelationshipIs, isGerman_)
                             .arg(shownName(second), words.join(Pick(Texts::KinAnd, isGerman_)),
                                  shownName(current_)));
    }
    // Both percentages are shown in every case, even for the same norn or unrelated norns. The
    // first is the coefficient of relationship from relationship(); the second is the inbreeding a
    // child of the two would have, from kinship().
    html << QStringLiteral("<p>%1<br>%2</p>")
                .arg(Pick(Texts::RelationshipCoefficient, isGerman_)
                         .arg(PercentShown(kinship.relationship(current_, second), separator)),
                     Pick(Texts::ChildInbreeding, isGerman_)
                         .arg(PercentShown(kinship.kinship(current_, second), separator)));
    // One paragraph per way: its word and common ancestors, then its chain of linked names joined
    // by arrows.
    for (const RelationshipWay& way : found.Ways) {
        QStringList ancestors;
        for (const std::uint32_t ancestor : way.CommonAncestors)
            ancestors << shownName(ancestor);
        QStringList chain;
        for (std::size_t i = 0; i < way.Chain.size(); ++i) {
            // At index Up of a full way, the chain shows all common ancestors in brackets instead
            // of the single record stored there. A half way shows that one record.
            if (i == way.Up && way.Full) {
                QStringList couple;
                for (const std::uint32_t ancestor : way.CommonAncestors)
                    couple << nameLink(ancestor, ChainLink);
                chain << QStringLiteral("[%1]").arg(couple.join(Pick(Texts::KinAnd, isGerman_)));
            } else {
                chain << nameLink(way.Chain[i], ChainLink);
            }
        }
        html << QStringLiteral("<p>%1<br>&nbsp;&nbsp;%2</p>")
                    .arg(Pick(Texts::RelationshipWayLine, isGerman_)
                             .arg(RelationshipWord(way, sex, isGerman_),
                                  ancestors.join(Pick(Texts::KinAnd, isGerman_))),
                         chain.join(QStringLiteral(" → ")));
    }
    // MoreNotShown tells that the search stopped at ListedWays.
    if (found.MoreNotShown)
        html << QStringLiteral("<p><i>%1</i></p>").arg(Pick(Texts::MoreWaysNotShown, isGerman_));
    result_->setHtml(html.join(QString()));
}

void RelationshipWindow::showMates() {
    // With no records nothing is drawn, and the previous view stays.
    if (table_.empty())
        return;
    WaitCursor wait;
    // Each row shows the inbreeding a child of the current norn and that candidate would have, in
    // the order SuggestMates returns.
    const std::vector<MateCandidate> mates = SuggestMates(kinship_(), data_, current_);
    const char separator = LocaleDecimalSeparator();
    QStringList html;
    html << QStringLiteral("<p><b>%1</b></p>")
                .arg(Pick(Texts::MatesHeading, isGerman_).arg(shownName(current_)));
    if (mates.empty())
        html << QStringLiteral("<p>%1</p>").arg(Pick(Texts::NoMates, isGerman_));
    html << QStringLiteral("<table>");
    // Only the first ListedMates candidates get a row; with 63 candidates, 50 rows are shown and
    // the line below reports 13 more.
    for (std::size_t i = 0; i < mates.size() && i < ListedMates; ++i) {
        const MateCandidate& mate = mates[i];
        html << QStringLiteral("<tr><td>%1</td><td align=\"right\">&nbsp;&nbsp;%2</td></tr>")
                    .arg(nameLink(mate.Norn, MateLink),
                         PercentShown(mate.ChildInbreeding, separator));
    }
    html << QStringLiteral("</table>");
    if (mates.size() > ListedMates)
        html << QStringLiteral("<p>%1</p>")
                    .arg(Pick(Texts::MoreMates, isGerman_).arg(mates.size() - ListedMates));
    result_->setHtml(html.join(QString()));
    // Set last, so applyLanguage redraws the mate list from now on.
    showingMates_ = true;
}

} // namespace sippora
