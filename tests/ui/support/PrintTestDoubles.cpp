/*
 * Hands out printers that write A4 PDFs to files a test names. Also runs pdftotext with bounding
 * boxes and parses its HTML output into pages of words measured in millimetres, which find and
 * wordsAt then query.
 */
#include "ui/support/PrintTestDoubles.h"

#include <cmath>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

namespace sippora::printtest {

std::unique_ptr<QPrinter> PdfPrinterAccess::defaultPrinter() {
    // Nothing is counted while uninstalled, so handedOut counts only printers actually given out.
    if (!installed) {
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, marginsMm,
                                       QPageLayout::Millimeter));
    const int file = handedOut++;
    // The n-th printer writes outputFiles[n]; with two files, the third printer gets an empty
    // name.
    printer->setOutputFileName(file < outputFiles.size() ? outputFiles[file] : QString());
    return printer;
}

const PdfWord* PdfPage::find(const QString& text) const {
    for (const PdfWord& word : words) {
        if (word.text == text) {
            return &word;
        }
    }
    return nullptr;
}

QStringList PdfPage::wordsAt(double top, double tolerance) const {
    std::vector<const PdfWord*> found;
    for (const PdfWord& word : words) {
        // The band is inclusive: top 20 with tolerance 0.5 takes words whose top lies in
        // 19.5..20.5.
        if (std::abs(word.top - top) <= tolerance) {
            found.push_back(&word);
        }
    }
    std::sort(found.begin(), found.end(),
              [](const PdfWord* a, const PdfWord* b) { return a->left < b->left; });
    QStringList texts;
    for (const PdfWord* word : found) {
        texts << word->text;
    }
    return texts;
}

bool PdfToTextAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

std::vector<PdfPage> ReadPdfWords(const QString& pdfFile) {
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("words.html"));
    // Any nonzero result yields no pages, including a program that could not be started. The
    // temporary directory is removed on return.
    if (QProcess::execute(QStringLiteral("pdftotext"),
                          {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                           pdfFile, html}) != 0) {
        return {};
    }
    QFile file(html);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString text = QString::fromUtf8(file.readAll());

    // pdftotext reports points of 1/72 inch, so an A4 width of 595.28 points becomes 210 mm.
    constexpr double MmPerPoint = 25.4 / 72.0;
    // One pattern matches page and word tags in document order. Group 1 is filled only for a page,
    // which is how the loop tells the two apart.
    static const QRegularExpression pageOrWord(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
                       "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfPage> pages;
    for (const QRegularExpressionMatch& match : pageOrWord.globalMatch(text)) {
        if (!match.captured(1).isEmpty()) {
            pages.push_back({match.captured(1).toDouble() * MmPerPoint,
                             match.captured(2).toDouble() * MmPerPoint,
                             {}});
        } else if (!pages.empty()) {
            // Words before any page tag are dropped. The HTML fragment turns entities such as
            // &amp; back into characters.
            pages.back().words.push_back(
                {QTextDocumentFragment::fromHtml(match.captured(7)).toPlainText(),
                 match.captured(3).toDouble() * MmPerPoint,
                 match.captured(4).toDouble() * MmPerPoint,
                 match.captured(5).toDouble() * MmPerPoint,
                 match.captured(6).toDouble() * MmPerPoint});
        }
    }
    return pages;
}

} // namespace sippora::printtest
