#pragma once

#include <QGraphicsView>
#include <QPoint>

namespace sippora {

// Shows the pedigree scene: drag to pan, the wheel (or + and -) to zoom
// around the mouse, and a click (a press and release without dragging) on a
// box reports that box.
class PedigreeView final : public QGraphicsView {
    Q_OBJECT

public:
    static constexpr qreal ZoomStep = 1.25;
    static constexpr qreal SmallestZoom = 0.02;
    static constexpr qreal LargestZoom = 8;

    explicit PedigreeView(QWidget* parent = nullptr);

    qreal zoom() const { return transform().m11(); }
    // Multiplies the zoom by `factor`, within SmallestZoom..LargestZoom.
    void zoomBy(qreal factor);
    // The whole of `chart` in the view, never larger than 1:1.
    void fitChart(const QRectF& chart);

signals:
    void boxClicked(int box);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint pressedAt_;
};

} // namespace sippora
