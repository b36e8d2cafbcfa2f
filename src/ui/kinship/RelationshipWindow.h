#pragma once

#include "core/data/NornData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace sippora {

class Kinship;
class NameListBox;

// The relationship window ("Verwandtschaft"): how a second norn is related
// to the current one, every way one line each with clickable names, the
// coefficient of relationship, and the mate suggestion for the current norn.
//
// The second norn is picked in OtherList, or by typing part of a name into
// OtherEdit (the list then holds the names that contain it, a-z folded, and
// Enter picks the first of them, as the parent entry does). A click on a
// name of a chain asks the main window to make that norn current
// (`nornChosen`); a click on a suggested mate picks it as the second norn.
// It shows what the main window hands it; positions are those of NornTable,
// counted from 0.
class RelationshipWindow final : public QDialog {
    Q_OBJECT

public:
    // `kinship` is asked for when the window first needs it (building it can
    // take a while on a huge register).
    RelationshipWindow(const NornData& data, std::function<const Kinship&()> kinship,
                       QWidget* parent = nullptr);

    // After the table changed (refresh, parent entry): lists its names again
    // and forgets a second norn that no longer exists.
    void tableChanged();
    void setCurrent(std::uint32_t norn);
    void setSecond(std::optional<std::uint32_t> norn);
    void applyLanguage(bool isGerman);
    // Lists the current norn's mates in place of the relationship.
    void showMates();

    std::optional<std::uint32_t> second() const { return second_; }

signals:
    void nornChosen(std::uint32_t norn);

private:
    void fillOtherList();
    void otherEditChanged();
    void otherEditEntered();
    void otherListClicked();
    void linkClicked(const QUrl& link);
    void showRelationship();
    QString nameLink(std::uint32_t norn, const char* kind) const;
    QString shownName(std::uint32_t norn) const;

    const NornData& data_;
    const std::vector<NornRecord>& table_;
    std::function<const Kinship&()> kinship_;
    std::uint32_t current_ = 0;
    std::optional<std::uint32_t> second_;
    bool isGerman_ = true;
    bool showingMates_ = false;
    // The record of each row of OtherList.
    std::vector<std::uint32_t> listed_;

    QLabel* currentLabel_ = nullptr;
    QLabel* currentName_ = nullptr;
    QLabel* otherLabel_ = nullptr;
    QLineEdit* otherEdit_ = nullptr;
    NameListBox* otherList_ = nullptr;
    QTextBrowser* result_ = nullptr;
    QPushButton* mateButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace sippora
