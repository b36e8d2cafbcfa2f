#include "ui/common/DesignScale.h"

#include <algorithm>
#include <cmath>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

namespace sippora {
namespace {

constexpr double DesignLineHeight = 13.0;
// The width of an average letter, as Windows measures a dialog font (the
// alphabet in both cases, divided by 52).
constexpr double DesignLetterWidth = 6.0;
const char* const Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

} // namespace

DesignScale::DesignScale(const QFont& font) {
    // Measured once per font: every window and page makes its own scale, and
    // laying out the alphabet is most of the cost. Used on the windows'
    // thread only.
    static QHash<QString, double> factors;
    const QString key = font.key();
    if (const auto known = factors.constFind(key); known != factors.cend()) {
        factor_ = *known;
        return;
    }
    const QFontMetricsF metrics(font);
    const double letterWidth = metrics.horizontalAdvance(QString::fromLatin1(Alphabet)) / 52.0;
    factor_ = std::max({1.0, metrics.height() / DesignLineHeight, letterWidth / DesignLetterWidth});
    factors.insert(key, factor_);
}

int DesignScale::operator()(int designPixels) const {
    return static_cast<int>(std::lround(designPixels * factor_));
}

QRect DesignScale::rect(int x, int y, int width, int height) const {
    const int left = (*this)(x);
    const int top = (*this)(y);
    // Scale the far edges too, so neighbouring controls keep their gaps.
    return QRect(left, top, (*this)(x + width) - left, (*this)(y + height) - top);
}

} // namespace sippora
