/*
 * Writes a region of a graphics scene to a file as SVG, PNG or PDF. SaveChartFile opens a
 * QSaveFile and hands it to one writer per kind. Each writer opens a painter on its own device
 * (SVG generator, image or PDF writer) and passes it to render, which draws the scene and closes
 * the painter. shrinkToFit supplies the factor that keeps PNG pictures and PDF pages within their
 * limits, and ChartPictureSize applies it for PNG. The file is committed only when drawing, the
 * device and the file all succeed.
 */
#include "ui/pedigree/PedigreeChartFile.h"

#include <algorithm>
#include <cmath>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace sippora {
namespace {

// Within Qt's default limit for one image (256 MB of 4-byte pixels) and the
// 32,767 pixels of a side that painting can address.
constexpr double LargestPicturePixels = 60e6;
constexpr double LongestPictureSide = 32767;
// A PDF page may be at most 14,400 points on a side.
constexpr double LongestPdfSide = 14400;

// Returns the largest factor no greater than 1 that brings the longer side down to longestSide and
// the area down to largestArea. The area limit goes in as a square root because both sides shrink
// by the factor. An empty size would divide by zero, so callers must pass a non-empty one.
double shrinkToFit(const QSizeF& size, double longestSide, double largestArea) {
    double factor = 1;
    factor = std::min(factor, longestSide / std::max(size.width(), size.height()));
    factor = std::min(factor, std::sqrt(largestArea / (size.width() * size.height())));
    return factor;
}

// Renders into a painter that is open on the file's device.
bool render(QGraphicsScene& scene, QPainter& painter, const QRectF& target, const QRectF& source) {
    // A painter that failed to begin on its device is inactive. end() reports whether the device
    // finished its output.
    if (!painter.isActive())
        return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    scene.render(&painter, target, source, Qt::KeepAspectRatio);
    return painter.end();
}

bool writeSvg(QGraphicsScene& scene, const QRectF& source, QSaveFile& file, const QString& title) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    const QSize size = source.size().toSize();
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter(&svg);
    return render(scene, painter, QRectF(QPointF(0, 0), source.size()), source);
}

bool writePng(QGraphicsScene& scene, const QRectF& source, QSaveFile& file) {
    // Example: a 20,000 × 10,000 chart exceeds 60 million pixels, so it is drawn at 10,954 ×
    // 5,477. A null image means the buffer could not be allocated.
    QImage image(ChartPictureSize(source.size()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    // A new image's pixels are not initialised, so the background is filled white before drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    return render(scene, painter, QRectF(image.rect()), source) && image.save(&file, "PNG");
}

bool writePdf(QGraphicsScene& scene, const QRectF& source, QSaveFile& file, const QString& title) {
    QPdfWriter pdf(&file);
    pdf.setTitle(title);
    // A layout unit is a pixel at 96 dpi, three quarters of a point.
    QSizeF points = source.size() * 0.75;
    // Passing the page's own area as the area limit leaves only the side limit. Example: 40,000 ×
    // 1,000 units are 30,000 × 750 points and shrink by 0.48 to 14,400 × 360.
    points *= shrinkToFit(points, LongestPdfSide, points.width() * points.height());
    pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    // With zero margins the target covers the whole page in the writer's device units.
    return render(scene, painter, QRectF(0, 0, pdf.width(), pdf.height()), source);
}

} // namespace

// suffix() is the text after the last dot, so "tree.backup.PNG" counts as PNG and a name without a
// dot gets nothing.
std::optional<ChartFileKind> ChartFileKindOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return ChartFileKind::Svg;
    if (suffix == QLatin1String("png"))
        return ChartFileKind::Png;
    if (suffix == QLatin1String("pdf"))
        return ChartFileKind::Pdf;
    return std::nullopt;
}

QSize ChartPictureSize(const QSizeF& chart) {
    if (chart.isEmpty())
        return QSize(1, 1);
    const QSizeF size = chart * shrinkToFit(chart, LongestPictureSide, LargestPicturePixels);
    return QSize(std::max(1, static_cast<int>(std::lround(size.width()))),
                 std::max(1, static_cast<int>(std::lround(size.height()))));
}

ChartFileOutcome SaveChartFile(QGraphicsScene& scene, const QRectF& source, const QString& fileName,
                               ChartFileKind kind, const QString& title) {
    QSaveFile file(fileName);
    ChartFileOutcome outcome;
    if (file.open(QIODevice::WriteOnly)) {
        bool drawn = false;
        switch (kind) {
        case ChartFileKind::Svg:
            drawn = writeSvg(scene, source, file, title);
            break;
        case ChartFileKind::Png:
            drawn = writePng(scene, source, file);
            break;
        case ChartFileKind::Pdf:
            drawn = writePdf(scene, source, file, title);
            break;
        }
        // commit() renames the temporary file over the target. It runs only after drawing
        // succeeded and the device reported no error.
        outcome.Saved = drawn && file.error() == QFileDevice::NoError && file.commit();
    }
    // This covers a failed open as well as a failed draw or commit. cancelWriting discards the
    // temporary file.
    if (!outcome.Saved) {
        outcome.Reason = file.errorString();
        file.cancelWriting();
    }
    return outcome;
}

} // namespace sippora
