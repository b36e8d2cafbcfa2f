#pragma once

#include "ui/common/ProgramPictures.h"

#include <cstddef>
#include <future>
#include <optional>
#include <QImage>
#include <vector>

namespace sippora {

// Pictures painted on a worker thread while the windows that show them are
// being made: the start orders the pictures of its first windows at the
// sizes their design gives, and while this object lives the picture
// functions (ProgramPicture and the others) take each one when a window asks
// for it at exactly that kind, size and ratio, instead of painting it. It is
// made, asked and ended on the windows' thread, which keeps the application
// alive meanwhile.
class PicturesPaintedAhead {
public:
    // Starts painting the pictures ordered, in that order.
    explicit PicturesPaintedAhead(std::vector<PictureOrder> orders);
    // Waits for the worker and lets go of the pictures not taken.
    ~PicturesPaintedAhead();
    PicturesPaintedAhead(const PicturesPaintedAhead&) = delete;
    PicturesPaintedAhead& operator=(const PicturesPaintedAhead&) = delete;

    // How many of the pictures ordered have not been taken.
    std::size_t waiting() const { return waiting_.size(); }

private:
    friend std::optional<QImage> TakePaintedAhead(const PictureOrder& order);

    struct Ahead {
        PictureOrder Order;
        std::future<QImage> Picture;
    };

    std::vector<Ahead> waiting_;
    std::future<void> worker_;
    PicturesPaintedAhead* previous_ = nullptr;
};

// The picture painted ahead to exactly that order by the living
// PicturesPaintedAhead, waited for if it is not done yet; each is handed
// out once. Nothing when none was ordered.
std::optional<QImage> TakePaintedAhead(const PictureOrder& order);

} // namespace sippora
