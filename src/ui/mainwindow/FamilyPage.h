#pragma once

#include "core/data/ParentKind.h"
#include "core/family/NornFamily.h"
#include "ui/common/CaptionTable.h"

#include <optional>
#include <QWidget>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace sippora {

class NameListBox;

// The family page (NornSheet): the current norn in NornEdit with its
// mother, father, partners, children and siblings, and the pop-up menu that
// names a missing parent. It shows what the main window hands it and tells
// the window what the player did; it holds no state of its own.
class FamilyPage final : public QWidget {
    Q_OBJECT

public:
    explicit FamilyPage(QWidget* parent = nullptr);

    // Shows `name` in NornEdit, bold in the active title colour, and the
    // family in the five lists.
    void ShowFamily(const std::string& name, NornFamily family);
    // Shows `name` in NornEdit as it is.
    void showName(const std::string& name);
    // Empty, as before the first norn is shown (a register without norns).
    void clear();
    // What NornEdit holds now: the current norn's name, or a part the
    // player has typed for a search.
    QString editText() const;
    // After a parent entry: the mother's or father's list shows `parentName`
    // at once, in place of what it showed.
    void showNewParent(ParentKind kind, const std::string& parentName);
    // The current norn's inbreeding line ("Inzucht: 12,50 %").
    void showInbreeding(const QString& line);

    void ApplyCaptions(bool isGerman);

signals:
    // A click in one of the relation lists: the clicked entry, or nothing
    // when the click selected none (an unknown parent "?" is never chosen).
    void relationClicked(std::optional<std::string> name);
    // Enter in NornEdit.
    void searchEntered();
    // Mutter1 or Vater1 in the pop-up menu.
    void parentEntryChosen(ParentKind kind);
    // Verwandtschaft2 in the pop-up menu.
    void relationshipChosen();

private:
    void relationClick(NameListBox* list, bool ignoreUnknownParent);
    void MumListClick();
    void DadListClick();
    void PartnerListClick();
    void ChildListClick();
    void SisterListClick();
    // Sets the pop-up menu's captions to the language each time it opens.
    void PopupMenu1Popup();

    QLabel* Aktuell = nullptr;
    QLineEdit* NornEdit = nullptr;
    QLabel* Mutter = nullptr;
    NameListBox* MumList = nullptr;
    QLabel* Partner = nullptr;
    NameListBox* PartnerList = nullptr;
    QLabel* Vater = nullptr;
    NameListBox* DadList = nullptr;
    QLabel* Kinder = nullptr;
    NameListBox* ChildList = nullptr;
    QLabel* Geschw = nullptr;
    NameListBox* SisterList = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Mutter1 = nullptr;
    QAction* Vater1 = nullptr;
    QAction* Verwandtschaft2 = nullptr;
    QLabel* Inzucht = nullptr;

    CaptionTable captions_;
    bool isGerman_ = true;
};

} // namespace sippora
