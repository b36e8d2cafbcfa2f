#pragma once

// A printer that writes PDF files, and a reader of the words a PDF shows
// with their places, so that tests can check what a printout put where.

#include "ui/printing/PrinterAccess.h"

#include <QMarginsF>
#include <QString>
#include <QStringList>
#include <vector>

namespace sippora::printtest {

// Hands out PDF printers on A4 with the given margins (mm), each writing
// the next file of `outputFiles`; null, as with no printer installed, when
// `installed` is false.
class PdfPrinterAccess : public PrinterAccess {
public:
    bool installed = true;
    QMarginsF marginsMm{15.0, 10.0, 15.0, 10.0};
    QStringList outputFiles;
    int handedOut = 0;

    std::unique_ptr<QPrinter> defaultPrinter() override;
};

// One word as pdftotext places it, in millimetres from the page's top left.
struct PdfWord {
    QString text;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

struct PdfPage {
    double widthMm = 0.0;
    double heightMm = 0.0;
    std::vector<PdfWord> words;

    // The first word equal to `text`, or null.
    const PdfWord* find(const QString& text) const;
    // The words whose top lies within `tolerance` mm of `top`, left to right.
    QStringList wordsAt(double top, double tolerance) const;
};

// The pages of a PDF file with their words; empty when pdftotext is not
// there or fails (the caller skips then).
std::vector<PdfPage> ReadPdfWords(const QString& pdfFile);

// Whether pdftotext (poppler-utils) can be run.
bool PdfToTextAvailable();

} // namespace sippora::printtest
