/*
 * Holds rows as numbers into either its own string list or a borrowed TextTable, chosen by whether
 * table_ is set. name() resolves a number through textOf, and data() decodes it to Unicode only on
 * request. Every change of rows goes through setRows between beginResetModel and endResetModel.
 * setRows also drops the folded-name cache that firstContainingFolded builds on demand. The
 * searches walk the rows from the top and give the first match.
 */
#include "ui/common/NameListModel.h"

#include "core/text/NameMatching.h"
#include "core/text/Windows1252.h"
#include "ui/common/GameText.h"

#include <algorithm>
#include <numeric>

namespace sippora {

NameListModel::NameListModel(QObject* parent) : QAbstractListModel(parent) {}

int NameListModel::rowCount(const QModelIndex& parent) const {
    // A list has no children, so any valid parent has no rows.
    return parent.isValid() ? 0 : count();
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const std::string_view entry = name(index.row());
    switch (role) {
    // The display, tool tip and screen-reader texts are the same decoded entry; other roles give
    // nothing.
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return FromGameText(entry);
    default:
        return {};
    }
}

std::vector<std::string_view> NameListModel::names() const {
    std::vector<std::string_view> entries;
    entries.reserve(rows_.size());
    for (const auto number : rows_) {
        entries.push_back(textOf(number));
    }
    return entries;
}

void NameListModel::setNames(std::vector<std::string> names) {
    std::vector<std::uint32_t> rows(names.size());
    // The rows are 0 to n-1, each pointing to its own string: three names give the rows {0, 1, 2}.
    std::iota(rows.begin(), rows.end(), std::uint32_t{0});
    beginResetModel();
    table_ = nullptr;
    owned_ = std::move(names);
    setRows(std::move(rows));
    endResetModel();
}

void NameListModel::setTexts(const TextTable& table, std::vector<TextId> ids) {
    beginResetModel();
    table_ = &table;
    owned_.clear();
    setRows(std::move(ids));
    endResetModel();
}

void NameListModel::setRows(std::vector<std::uint32_t> rows) {
    rows_ = std::move(rows);
    foldedValid_ = false;
}

void NameListModel::clear() {
    setNames({});
}

void NameListModel::reorder(const std::vector<std::size_t>& order) {
    std::vector<std::uint32_t> reordered;
    reordered.reserve(order.size());
    // Row i of the result is the old row at order[i]: rows {a, b, c} with the order {2, 0, 1}
    // become {c, a, b}.
    for (const auto position : order) {
        reordered.push_back(rows_[position]);
    }
    beginResetModel();
    setRows(std::move(reordered));
    endResetModel();
}

int NameListModel::firstEqual(std::string_view text) const {
    auto it = rows_.end();
    if (table_ != nullptr) {
        // The table numbers equal texts alike, and a text it never held is
        // no entry.
        const TextId id = table_->find(text);
        // One lookup in the table, then a search for its number, instead of comparing every text.
        if (id != TextTable::NoId) {
            it = std::find(rows_.begin(), rows_.end(), id);
        }
    } else {
        it = std::find_if(rows_.begin(), rows_.end(),
                          [&](std::uint32_t number) { return owned_[number] == text; });
    }
    // The iterator's distance from the start is the row.
    return it == rows_.end() ? NotFound : static_cast<int>(it - rows_.begin());
}

int NameListModel::firstContaining(std::string_view part) const {
    for (int row = 0; row < count(); ++row) {
        if (ContainsText(name(row), part)) {
            return row;
        }
    }
    return NotFound;
}

int NameListModel::firstContainingFolded(std::string_view part) const {
    // The part is folded once; the entries come already folded from the cache.
    const std::string foldedPart = UpperAsciiLetters(part);
    const auto& folded = foldedNames();
    for (int row = 0; row < count(); ++row) {
        if (ContainsText(folded[static_cast<std::size_t>(row)], foldedPart)) {
            return row;
        }
    }
    return NotFound;
}

int NameListModel::firstContainedIn(std::string_view text) const {
    for (int row = 0; row < count(); ++row) {
        // The arguments are the other way round from firstContaining: the row's entry is searched
        // for within text.
        if (ContainsText(text, name(row))) {
            return row;
        }
    }
    return NotFound;
}

const std::vector<std::string>& NameListModel::foldedNames() const {
    // Rebuilt only after a change of rows, with one folded text per row in row order, so a row
    // indexes both lists.
    if (!foldedValid_) {
        folded_.clear();
        folded_.reserve(rows_.size());
        for (const auto number : rows_) {
            folded_.push_back(UpperAsciiLetters(textOf(number)));
        }
        foldedValid_ = true;
    }
    return folded_;
}

} // namespace sippora
