#pragma once

#include <optional>
#include <QRectF>
#include <QSize>
#include <QString>

class QGraphicsScene;

namespace sippora {

enum class ChartFileKind { Svg, Png, Pdf };

// The kind a file name asks for by its extension (any case); nothing for
// another extension.
std::optional<ChartFileKind> ChartFileKindOf(const QString& fileName);

// The PNG picture's size in pixels for a chart of `chart` layout units: one
// pixel a unit, scaled down so the picture stays within what an image can
// hold.
QSize ChartPictureSize(const QSizeF& chart);

struct ChartFileOutcome {
    bool Saved = false;
    // Why the file could not be written, in the system's words.
    QString Reason;
};

// Draws `source` of the scene into the file: SVG at one point a unit, PNG at
// ChartPictureSize, PDF as one page of the chart's proportions. The file is
// written beside the target first and renamed over it once complete, so a
// failure leaves the former file (or none) as it was.
ChartFileOutcome SaveChartFile(QGraphicsScene& scene, const QRectF& source, const QString& fileName,
                               ChartFileKind kind, const QString& title);

} // namespace sippora
