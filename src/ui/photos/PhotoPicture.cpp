/*
 * A widget that keeps one image and stretches it over its whole area without smoothing; setting a
 * new picture schedules a repaint.
 */
#include "ui/photos/PhotoPicture.h"

#include "core/photos/PhotoAlbum.h"

#include <QPainter>

namespace sippora {

PhotoPicture::PhotoPicture(QWidget* parent)
    : QWidget(parent), picture_(PhotoWidth, PhotoHeight, QImage::Format_RGB32) {
    picture_.fill(Qt::white);
    // The picture covers every pixel of the widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PhotoPicture::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PhotoPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), picture_);
}

} // namespace sippora
