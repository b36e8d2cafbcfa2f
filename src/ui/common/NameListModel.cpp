#include "ui/common/NameListModel.h"

#include "core/text/NameMatching.h"
#include "core/text/Windows1252.h"
#include "ui/common/GameText.h"

#include <algorithm>

namespace sippora {

NameListModel::NameListModel(QObject* parent) : QAbstractListModel(parent) {}

int NameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const std::string_view entry = name(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return FromGameText(entry);
    default:
        return {};
    }
}

void NameListModel::setNames(std::vector<std::string> names) {
    beginResetModel();
    owned_ = std::move(names);
    names_.assign(owned_.begin(), owned_.end());
    foldedValid_ = false;
    endResetModel();
}

void NameListModel::setViews(std::vector<std::string_view> names) {
    beginResetModel();
    names_ = std::move(names);
    // Views of owned_ may be among them: kept while the entries last.
    if (names_.empty())
        owned_.clear();
    foldedValid_ = false;
    endResetModel();
}

void NameListModel::clear() {
    setNames({});
}

void NameListModel::reorder(const std::vector<std::size_t>& order) {
    std::vector<std::string_view> reordered;
    reordered.reserve(order.size());
    for (const auto position : order) {
        reordered.push_back(names_[position]);
    }
    setViews(std::move(reordered));
}

int NameListModel::firstEqual(std::string_view text) const {
    const auto it = std::find(names_.begin(), names_.end(), text);
    return it == names_.end() ? NotFound : static_cast<int>(it - names_.begin());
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
        if (ContainsText(text, name(row))) {
            return row;
        }
    }
    return NotFound;
}

const std::vector<std::string>& NameListModel::foldedNames() const {
    if (!foldedValid_) {
        folded_.clear();
        folded_.reserve(names_.size());
        for (const auto& entry : names_) {
            folded_.push_back(UpperAsciiLetters(entry));
        }
        foldedValid_ = true;
    }
    return folded_;
}

} // namespace sippora
