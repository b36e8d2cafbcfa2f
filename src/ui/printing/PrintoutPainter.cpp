#include "ui/printing/PrintoutPainter.h"

#include "core/printing/PrintPageSetup.h"
#include "ui/common/GameText.h"

#include <cmath>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace sippora {
namespace {

// The page as the printouts see it: layout units turned into the printer's
// device pixels, whose origin Qt already puts at the printable area's top
// left corner.
class PrintCanvas {
public:
    PrintCanvas(QPainter& painter, QPrinter& printer)
        : painter_(painter), unit_(printer.resolution() / 254.0),
          printable_(printer.pageLayout().paintRectPixels(printer.resolution()).size()) {
        const QFont regular = PrintFont(printer);
        for (const bool bold : {false, true}) {
            for (const bool underline : {false, true}) {
                Style& style = styles_[bold][underline];
                style.font = regular;
                style.font.setBold(bold);
                style.font.setUnderline(underline);
                style.ascent = QFontMetricsF(style.font, &printer).ascent();
            }
        }
    }

    // SetupPrintPage: clip to the printable area, font and white background.
    // Painting state carries over a new page, but setting it up again keeps
    // every page independent of what the last one did.
    void SetupPrintPage() {
        painter_.setClipRect(QRect(QPoint(0, 0), printable_));
        painter_.setPen(Qt::black);
        painter_.setBackgroundMode(Qt::OpaqueMode);
        painter_.setBackground(Qt::white);
        painter_.setFont(styles_[false][false].font);
    }

    void draw(const PrintedLine& line) {
        const double top = line.Y * unit_;
        if (top >= printable_.height()) {
            return;
        }
        const Style& style = styles_[line.Bold][line.Underline];
        if (painter_.font() != style.font) {
            painter_.setFont(style.font);
        }
        // Text is placed by the top of its character cell; Qt places it by
        // its baseline, which lies one ascent lower.
        painter_.drawText(QPointF(line.X * unit_, top + style.ascent), FromGameText(line.Text));
    }

private:
    // The printing face with a cell (ascent plus descent) of PrintFontHeight
    // layout units. Qt sizes fonts by their em, so the em is derived from the
    // face's own cell-to-em ratio.
    QFont PrintFont(QPrinter& printer) const {
        QFont font(QString::fromLatin1(PrintFontName.data(), PrintFontName.size()));
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        font.setKerning(false);
        // A fixed-pitch face needs no shaping; skipping it makes long printouts
        // paint several times faster.
        font.setStyleStrategy(QFont::PreferNoShaping);
        constexpr int Probe = 1000;
        font.setPixelSize(Probe);
        const QFontMetricsF probe(font, &printer);
        const double cell = PrintFontHeight * unit_;
        font.setPixelSize(
            std::max(1, static_cast<int>(std::lround(cell * Probe / probe.height()))));
        return font;
    }

    QPainter& painter_;
    double unit_; // device pixels per 0.1 mm
    QSize printable_;
    struct Style {
        QFont font;
        double ascent = 0.0;
    };
    Style styles_[2][2]; // [bold][underline]
};

} // namespace

PrintoutPainter::Outcome PrintoutPainter::paint(QPrinter& printer, const PageStream& pages,
                                                const GoOn& goOn) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Outcome::Refused;
    }
    PrintCanvas canvas(painter, printer);
    std::size_t pagesPrinted = 0;
    Outcome stopped = Outcome::Printed;
    pages([&](PrintedPage&& page, const PrintProgress& progress) {
        if (pagesPrinted > 0 && !printer.newPage()) {
            stopped = Outcome::Refused;
            return false;
        }
        canvas.SetupPrintPage();
        for (const PrintedLine& line : page.Lines) {
            canvas.draw(line);
        }
        ++pagesPrinted;
        if (goOn && !goOn(pagesPrinted, progress)) {
            stopped = Outcome::Cancelled;
            return false;
        }
        return true;
    });
    if (stopped != Outcome::Printed) {
        printer.abort();
        painter.end();
        return stopped;
    }
    return painter.end() ? Outcome::Printed : Outcome::Refused;
}

PrintoutPainter::Outcome PrintoutPainter::paint(QPrinter& printer, const PrintLayout& layout) {
    return paint(printer, StreamOf(layout), {});
}

} // namespace sippora
