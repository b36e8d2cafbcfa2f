#pragma once

#include <QFont>
#include <QRect>

namespace sippora {

// The windows are laid out in pixels for the original 11-pixel "MS Sans
// Serif" at 96 dpi, whose lines are 13 pixels high and whose letters are 6
// pixels wide on average. That font does not exist here: the desktop's font
// is used and every design length is scaled by how much taller or wider its
// letters are, whichever is more, so no text is clipped. Never smaller than
// the design.
class DesignScale {
public:
    explicit DesignScale(const QFont& font);
    explicit DesignScale(double factor) : factor_(factor) {}

    double factor() const { return factor_; }
    int operator()(int designPixels) const;
    QRect rect(int x, int y, int width, int height) const;
    QRect rect(const QRect& design) const {
        return rect(design.x(), design.y(), design.width(), design.height());
    }

private:
    double factor_ = 1.0;
};

} // namespace sippora
