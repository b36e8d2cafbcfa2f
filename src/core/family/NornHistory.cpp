/*
 * Keeps a browser-like list of the norns shown, with a current position. visit cuts off what lies
 * ahead and appends; back and forward move the position; keepOnly rebuilds the list after a
 * re-read and picks the new current entry.
 */
#include "core/family/NornHistory.h"

namespace sippora {

void NornHistory::visit(const ShownNorn& norn) {
    // Showing the current norn again keeps the forward entries.
    if (!entries_.empty() && entries_[current_] == norn) {
        return;
    }
    if (!entries_.empty()) {
        // Drops the entries after current_, as a browser does on a new page.
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(current_) + 1,
                       entries_.end());
    }
    entries_.push_back(norn);
    if (entries_.size() > Capacity) {
        // At capacity the oldest entry goes; current_ is set after this, so it still points at the
        // new last entry.
        entries_.erase(entries_.begin());
    }
    current_ = entries_.size() - 1;
}

std::optional<ShownNorn> NornHistory::back() {
    if (!canGoBack()) {
        return std::nullopt;
    }
    return entries_[--current_];
}

std::optional<ShownNorn> NornHistory::forward() {
    if (!canGoForward()) {
        return std::nullopt;
    }
    return entries_[++current_];
}

void NornHistory::keepOnly(const std::function<bool(const ShownNorn&)>& stillThere) {
    std::vector<ShownNorn> kept;
    std::optional<std::size_t> newCurrent;
    std::optional<std::size_t> firstAfterCurrent;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Not keeping an entry equal to the last one kept folds together runs that became
        // neighbours once entries between them were dropped.
        const bool keep =
            stillThere(entries_[i]) && (kept.empty() || !(kept.back() == entries_[i]));
        // An entry equal to the one before it is the same place in the
        // history: the current entry may be folded into it.
        const bool sameAsBefore = !keep && stillThere(entries_[i]);
        if (keep) {
            kept.push_back(entries_[i]);
        }
        // Each surviving entry at or before the old current moves newCurrent on, so the last of
        // them, the nearest before, wins.
        if (i <= current_ && (keep || sameAsBefore)) {
            newCurrent = kept.size() - 1;
        } else if (i > current_ && keep && !firstAfterCurrent && !newCurrent) {
            firstAfterCurrent = kept.size() - 1;
        }
    }
    entries_ = std::move(kept);
    // For example, A,B,C with current 1 and B rejected gives A,C with current 0. An empty result
    // leaves current_ at 0.
    current_ = newCurrent.value_or(firstAfterCurrent.value_or(0));
}

} // namespace sippora
