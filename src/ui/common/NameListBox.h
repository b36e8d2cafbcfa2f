#pragma once

#include "ui/common/NameListModel.h"

#include <optional>
#include <QListView>
#include <string>

namespace sippora {

// A single-selection list box of norn names over a NameListModel. It keeps a
// list box's rules: selecting from code raises no event; `userClicked` comes only
// from the user, for a mouse click on an entry or a move with the keyboard.
class NameListBox final : public QListView {
    Q_OBJECT

public:
    explicit NameListBox(QWidget* parent = nullptr);

    NameListModel& names() { return model_; }
    const NameListModel& names() const { return model_; }
    int count() const { return model_.count(); }

    // The selected row, or NameListModel::NotFound.
    int selectedRow() const;
    // The selected entry's bytes; nothing when no entry is selected.
    std::optional<std::string> selectedName() const;
    // Selects the row and scrolls it into view; NotFound clears the selection.
    void selectRow(int row);
    void clearListSelection();

signals:
    void userClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    NameListModel model_;
};

} // namespace sippora
