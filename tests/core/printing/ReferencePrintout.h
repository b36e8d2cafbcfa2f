/*
 * Reproduces the list and family printouts with a single PrintJob that holds a line counter, the
 * current font flags and the pages written so far. listSection and familiesAfterHeading write
 * through textOut and NextPrintLine, and that counter is the only state they share. The public
 * functions run the sections in order on a fresh job and return its pages, and every family block
 * scans the whole table twice. PrintListAndFamilies bumps the counter by two between the sections.
 */
#pragma once

// The norn list and families laid out the literal way: a print job with a
// line counter, and for every record a scan of the whole table for its
// siblings and another for its children. The only difference allowed to the
// real layout is noted in withoutTrailingBlankPage.

#include "core/printing/PrintLayout.h"
#include "support/TextRecords.h"

#include <string>
#include <vector>

namespace sippora::reference {

struct PrintJob {
    PrintLayout pages{PrintedPage{}};
    std::int32_t PrintLine = 1;
    bool bold = false;
    bool underline = false;

    void newPage() {
        pages.emplace_back();
        PrintLine = 1;
    }
    void textOut(std::int32_t x, const std::string& text) {
        // The Y coordinate is the line number times 43, and the bold and underline flags are read
        // at the moment of the call.
        pages.back().Lines.push_back(PrintedLine{x, PrintLine * 43, text, bold, underline});
    }
    void NextPrintLine() {
        PrintLine = PrintLine + 1;
        if (PrintLine == 60) {
            newPage();
        }
    }
};

inline void listSection(PrintJob& job, std::int32_t nornCount,
                        const std::vector<std::string>& entries) {
    job.PrintLine = 1;
    job.bold = true;
    job.textOut(200, "LISTE ALLER " + std::to_string(nornCount) + " NORNS:");
    job.bold = false;
    std::size_t i = 0;
    while (i < entries.size()) {
        // Entries go in threes to x = 200, 750 and 1300, and a short last row leaves the later
        // columns empty.
        job.NextPrintLine();
        job.textOut(200, entries[i]);
        ++i;
        if (i < entries.size()) {
            job.textOut(750, entries[i]);
            ++i;
        }
        if (i < entries.size()) {
            job.textOut(1300, entries[i]);
            ++i;
        }
    }
}

inline void FamilyBlock(PrintJob& job, const std::vector<testing::TextRecord>& table,
                        std::size_t k) {
    const testing::TextRecord& n = table[k];
    job.underline = true;
    job.textOut(200, "NORN: " + n.Name + " (" + std::to_string(n.Generation) + ")");
    job.underline = false;
    job.textOut(750, "Mutter: " + n.MotherName);
    job.textOut(1300, "Vater: " + n.FatherName);
    job.NextPrintLine();

    int col = 0;
    bool started = false;
    for (const testing::TextRecord& s : table) {
        // Siblings share the mother moniker and differ in name. An equal empty moniker counts, and
        // a norn with the same name is never listed.
        if (s.MotherMoniker == n.MotherMoniker && s.Name != n.Name) {
            if (col == 0) {
                job.textOut(200, started ? s.Name : "Geschwister: " + s.Name);
                started = true;
                col = 1;
            } else if (col == 1) {
                job.textOut(750, s.Name);
                col = 2;
            } else {
                job.textOut(1300, s.Name);
                col = 0;
                job.NextPrintLine();
            }
        }
    }
    // A full row already advanced the line, so only a partly filled row needs one more advance.
    if (started && col > 0) {
        job.NextPrintLine();
    }
    started = false;
    col = 0;

    for (const testing::TextRecord& c : table) {
        std::string text;
        // The father rule is checked first, so a child whose parents both have this name appears
        // once, with its mother's name in brackets.
        if (n.Name == c.FatherName) {
            text = c.Name + "(" + c.MotherName + ")";
        } else if (n.Name == c.MotherName) {
            text = c.Name + "(" + c.FatherName + ")";
        } else {
            continue;
        }
        // The first child prints "Kinder:" on a line of its own and starts the children on the
        // next line.
        if (col == 0 && !started) {
            job.textOut(200, "Kinder:");
            job.NextPrintLine();
            job.textOut(200, text);
            started = true;
            col = 1;
        } else if (col == 0) {
            job.textOut(200, text);
            col = 1;
        } else if (col == 1) {
            job.textOut(750, text);
            col = 2;
        } else {
            job.textOut(1300, text);
            col = 0;
            job.NextPrintLine();
        }
    }
    if (started && col > 0) {
        job.NextPrintLine();
    }
    // Leaves one empty line after every block, including after a full last row that already
    // advanced the line.
    job.NextPrintLine();
}

inline void familiesAfterHeading(PrintJob& job, const std::vector<testing::TextRecord>& table) {
    job.bold = true;
    job.textOut(200, "NORN-FAMILIEN:");
    job.bold = false;
    job.NextPrintLine();
    for (std::size_t k = 0; k < table.size(); ++k) {
        FamilyBlock(job, table, k);
    }
}

inline PrintLayout PrintNornList(std::int32_t nornCount, const std::vector<std::string>& entries) {
    PrintJob job;
    listSection(job, nornCount, entries);
    return job.pages;
}

inline PrintLayout PrintNornFamilies(const std::vector<testing::TextRecord>& table) {
    PrintJob job;
    job.PrintLine = 1;
    familiesAfterHeading(job, table);
    return job.pages;
}

inline PrintLayout PrintListAndFamilies(const std::vector<testing::TextRecord>& table,
                                        const std::vector<std::string>& entries) {
    PrintJob job;
    listSection(job, static_cast<std::int32_t>(table.size()), entries);
    job.PrintLine = job.PrintLine + 2;
    if (job.PrintLine >= 60) {
        job.newPage();
    }
    familiesAfterHeading(job, table);
    return job.pages;
}

// The literal job ends with a blank sheet when its last page break follows
// the last text; the real layout leaves that sheet out.
inline PrintLayout withoutTrailingBlankPage(PrintLayout pages) {
    // A layout of only one page is kept even if empty, so every result has at least one page.
    if (pages.size() > 1 && pages.back().Lines.empty()) {
        pages.pop_back();
    }
    return pages;
}

} // namespace sippora::reference
