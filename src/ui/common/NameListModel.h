#pragma once

#include <cstdint>
#include <QAbstractListModel>
#include <string>
#include <string_view>
#include <vector>

namespace sippora {

// The entries of a list box of norn names: Windows-1252 texts kept as the
// game wrote them and compared as such; a row's Unicode text is made only
// when the view asks for it, so a list of 65,535 names costs no widgets.
// Entries are views: of texts the model keeps (setNames) or of texts kept
// elsewhere for longer than the entries (setViews: the norn list views the
// table's texts, 16 bytes a row, and is emptied before the table goes).
class NameListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int NotFound = -1;

    explicit NameListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int count() const { return static_cast<int>(names_.size()); }
    std::string_view name(int row) const { return names_[static_cast<std::size_t>(row)]; }
    const std::vector<std::string_view>& names() const { return names_; }

    void setNames(std::vector<std::string> names);
    // Texts that stay valid and unchanged until the entries change again.
    void setViews(std::vector<std::string_view> names);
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
    const std::vector<std::string>& foldedNames() const;

    std::vector<std::string_view> names_;
    // The texts of setNames, which names_ views.
    std::vector<std::string> owned_;
    // The entries with a-z capitalised, made on the first folded search and
    // dropped whenever the entries change.
    mutable std::vector<std::string> folded_;
    mutable bool foldedValid_ = false;
};

} // namespace sippora
