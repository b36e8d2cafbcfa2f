#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sippora {

// A norn as the history remembers it: by moniker and name (Windows-1252),
// so that it is found again in a table read anew (FindNornAgain).
struct ShownNorn {
    std::string Moniker;
    std::string Name;
    bool operator==(const ShownNorn&) const = default;
};

// The norns shown, in the order they were shown, like a browser's history:
// going back and forward moves through them; showing a norn by any other way
// drops what lay ahead and makes it the newest entry. The history holds at
// most `Capacity` entries, dropping the oldest.
class NornHistory {
public:
    static constexpr std::size_t Capacity = 100;

    // The norn shown now. Showing the current norn again changes nothing.
    void visit(const ShownNorn& norn);
    // The entry before (after) the current one, which becomes current;
    // nothing at the start (end).
    std::optional<ShownNorn> back();
    std::optional<ShownNorn> forward();
    bool canGoBack() const { return current_ > 0; }
    bool canGoForward() const { return current_ + 1 < entries_.size(); }

    // After the table was read anew: the entries that `stillThere` rejects
    // are dropped, and an entry equal to the one before it with them. The
    // current entry stays current if it is kept, else the nearest kept one
    // before it takes its place (after it, when none is before).
    void keepOnly(const std::function<bool(const ShownNorn&)>& stillThere);

    const std::vector<ShownNorn>& entries() const { return entries_; }
    // The position of the current entry in entries(); meaningless while empty.
    std::size_t current() const { return current_; }

private:
    std::vector<ShownNorn> entries_;
    std::size_t current_ = 0;
};

} // namespace sippora
