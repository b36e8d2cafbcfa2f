#pragma once

#include <QImage>
#include <QWidget>

namespace sippora {

// The photo window's picture (`Image`): holds the photo drawn last and shows
// it over its whole area. Scaling, for a larger font or a high-density
// screen, repeats pixels rather than blending them, so a photo stays as
// sharp as the game shows it.
class PhotoPicture : public QWidget {
    Q_OBJECT
public:
    explicit PhotoPicture(QWidget* parent = nullptr);

    // Starts as a blank (white) photo-sized picture, like a fresh canvas.
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace sippora
