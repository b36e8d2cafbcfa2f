/*
 * Links each living object into a chain through the file-level Current and its previous_, so
 * TakePaintedAhead asks the most recently made one. An ended object hands the role back, so these
 * objects must end in the reverse order they were made. The constructor starts one worker that
 * fulfils a promise for each order in turn, while waiting_ keeps the matching futures.
 */
#include "ui/common/PicturesPaintedAhead.h"

#include <algorithm>
#include <utility>

namespace sippora {
namespace {

// The pictures that the picture functions take from; windows' thread only.
PicturesPaintedAhead* Current = nullptr;

} // namespace

PicturesPaintedAhead::PicturesPaintedAhead(std::vector<PictureOrder> orders) : previous_(Current) {
    Current = this;
    if (orders.empty()) {
        // With no orders the object still becomes Current, so every take finds nothing and the
        // picture is painted as usual.
        return;
    }
    // Asked here: it needs the windows' thread.
    const QImage::Format format = PixmapPaintingFormat();
    std::vector<std::promise<QImage>> promises(orders.size());
    for (std::size_t i = 0; i < orders.size(); ++i) {
        waiting_.push_back({orders[i], promises[i].get_future()});
    }
    // The promises move into the worker; only their futures stay here.
    worker_ = std::async(std::launch::async, [orders = std::move(orders),
                                              promises = std::move(promises), format]() mutable {
        for (std::size_t i = 0; i < orders.size(); ++i) {
            promises[i].set_value(PaintPicture(orders[i], format));
        }
    });
}

PicturesPaintedAhead::~PicturesPaintedAhead() {
    if (worker_.valid()) {
        // Waits so the worker never paints on after the object is gone.
        worker_.wait();
    }
    Current = previous_;
}

std::optional<QImage> TakePaintedAhead(const PictureOrder& order) {
    if (Current == nullptr) {
        return std::nullopt;
    }
    auto& waiting = Current->waiting_;
    const auto found =
        std::find_if(waiting.begin(), waiting.end(), [&](const PicturesPaintedAhead::Ahead& ahead) {
            return ahead.Order == order;
        });
    if (found == waiting.end()) {
        return std::nullopt;
    }
    // Blocks until the worker has painted this picture; once it is erased, a second equal order is
    // painted anew.
    QImage picture = found->Picture.get();
    waiting.erase(found);
    return picture;
}

} // namespace sippora
