#pragma once

#include "core/text/TextTable.h"

#include <cstdint>
#include <QAbstractListModel>
#include <string>
#include <string_view>
#include <vector>

namespace sippora {

// The entries of a list box of norn names: Windows-1252 texts kept as the
// game wrote them and compared as such; a row's Unicode text is made only
// when the view asks for it, so a list of 65,535 names costs no widgets.
// Each row holds the number of its text: of a text the model keeps
// (setNames), or of a text of a TextTable that outlives the entries
// (setTexts: the norn list numbers the table's names, 4 bytes a row, and is
// emptied before the table goes).
class NameListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int NotFound = -1;

    explicit NameListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int count() const { return static_cast<int>(rows_.size()); }
    std::string_view name(int row) const { return textOf(rows_[static_cast<std::size_t>(row)]); }
    // The entries from the top, as views valid until the entries change.
    std::vector<std::string_view> names() const;

    void setNames(std::vector<std::string> names);
    // The table's texts numbered `ids`; the table must stay unchanged until
    // the entries change again.
    void setTexts(const TextTable& table, std::vector<TextId> ids);
    void clear();
    // Puts the entries in the order of the given positions (a permutation).
    void reorder(const std::vector<std::size_t>& order);

    // The first row, from the top, whose entry ...
    // ... equals `text` byte for byte;
    int firstEqual(std::string_view text) const;
    // ... contains `part`, case-sensitively;
    int firstContaining(std::string_view part) const;
    // ... contains `part` with the letters a-z of both turned to capitals;
    int firstContainingFolded(std::string_view part) const;
    // ... occurs within `text`, case-sensitively (an empty entry never does).
    int firstContainedIn(std::string_view text) const;

private:
    std::string_view textOf(std::uint32_t number) const {
        return table_ != nullptr ? table_->text(number) : std::string_view(owned_[number]);
    }
    void setRows(std::vector<std::uint32_t> rows);
    const std::vector<std::string>& foldedNames() const;

    // Per row, the number of its text: in *table_ when it is set, else the
    // position in owned_.
    std::vector<std::uint32_t> rows_;
    const TextTable* table_ = nullptr;
    // The texts of setNames.
    std::vector<std::string> owned_;
    // The entries with a-z capitalised, made on the first folded search and
    // dropped whenever the entries change.
    mutable std::vector<std::string> folded_;
    mutable bool foldedValid_ = false;
};

} // namespace sippora
