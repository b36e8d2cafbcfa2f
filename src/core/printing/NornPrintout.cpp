#include "core/printing/NornPrintout.h"

#include "core/printing/PrintPageSetup.h"

#include <string_view>
#include <unordered_map>
#include <utility>

namespace sippora {
namespace {

constexpr std::int32_t Columns[] = {PrintColumn1, PrintColumn2, PrintColumn3};

// The state of one print job as the printer sees it: the page being filled,
// the current line and the font style in use, which carries over a page
// break. A finished page goes to the sink as soon as the next one gets its
// first text, so the job holds one page at a time.
class PrintJob {
public:
    PrintJob(const PageSink& sink, std::size_t itemsTotal)
        : sink_(sink), progress_{0, itemsTotal} {}

    std::int32_t printLine() const { return printLine_; }

    // The sink cancelled the job; nothing more is laid out.
    bool cancelled() const { return cancelled_; }

    // One more list entry or family block has been laid out.
    void itemDone() { ++progress_.ItemsDone; }

    void setStyle(bool bold, bool underline) {
        bold_ = bold;
        underline_ = underline;
    }

    void print(std::int32_t x, std::string text) {
        if (pendingBreaks_ > 0) {
            emitPage(std::move(page_));
            // Breaks taken without a text between them leave empty pages.
            for (; pendingBreaks_ > 1; --pendingBreaks_) {
                emitPage(PrintedPage{});
            }
            pendingBreaks_ = 0;
            page_ = PrintedPage{};
        }
        page_.Lines.push_back(
            PrintedLine{x, printLine_ * PrintLinePitch, std::move(text), bold_, underline_});
    }

    void NextPrintLine() {
        ++printLine_;
        if (printLine_ > LastPrintLine) {
            newPage();
        }
    }

    // Leaves one empty line before the next section, or starts a new page
    // when the section would begin past the last line.
    void skipEmptyLine() {
        printLine_ += 2;
        if (printLine_ > LastPrintLine) {
            newPage();
        }
    }

    // Hands over the last page. A page break taken after the last text would
    // leave a page with nothing on it; it is dropped instead of coming out of
    // the printer as a blank sheet. True unless the sink cancelled the job.
    bool finish() {
        emitPage(std::move(page_));
        for (; pendingBreaks_ > 1; --pendingBreaks_) {
            emitPage(PrintedPage{});
        }
        return !cancelled_;
    }

private:
    void newPage() {
        ++pendingBreaks_;
        printLine_ = 1;
    }

    void emitPage(PrintedPage&& page) {
        if (!cancelled_ && !sink_(std::move(page), progress_)) {
            cancelled_ = true;
        }
    }

    const PageSink& sink_;
    PrintProgress progress_;
    PrintedPage page_;
    std::size_t pendingBreaks_ = 0;
    std::int32_t printLine_ = 1;
    bool bold_ = false;
    bool underline_ = false;
    bool cancelled_ = false;
};

// Places texts three to a row in columns 1, 2, 3, moving to the next line
// after the third.
class RowFiller {
public:
    explicit RowFiller(PrintJob& job) : job_(job) {}

    void place(std::string text) {
        job_.print(Columns[column_], std::move(text));
        if (++column_ == 3) {
            column_ = 0;
            job_.NextPrintLine();
        }
    }

    // Ends a row that is only partly filled.
    void finishRow() {
        if (column_ > 0) {
            job_.NextPrintLine();
            column_ = 0;
        }
    }

private:
    PrintJob& job_;
    std::size_t column_ = 0;
};

void PrintListSection(PrintJob& job, std::int32_t NornCount,
                      const std::vector<std::string>& NornListEntries) {
    job.setStyle(true, false);
    job.print(PrintColumn1, "LISTE ALLER " + std::to_string(NornCount) + " NORNS:");
    job.setStyle(false, false);
    for (std::size_t i = 0; i < NornListEntries.size() && !job.cancelled(); ++i) {
        if (i % 3 == 0) {
            job.NextPrintLine();
        }
        job.print(Columns[i % 3], NornListEntries[i]);
        job.itemDone();
    }
}

// The table's records grouped the two ways a family block looks them up,
// each group in table order. The keys are views into the table.
class PrintedFamilyLookup {
public:
    struct Child {
        std::size_t Record;
        bool ByFatherName; // the norn is the child's father by name; else its mother
    };

    explicit PrintedFamilyLookup(const std::vector<NornRecord>& table) {
        byMotherMoniker_.reserve(table.size());
        byParentName_.reserve(table.size());
        for (std::size_t j = 0; j < table.size(); ++j) {
            const NornRecord& record = table[j];
            byMotherMoniker_[record.MotherMoniker].push_back(j);
            byParentName_[record.FatherName].push_back(Child{j, true});
            // A child whose parents bear the same name is listed once, as the
            // father's, like the per-record scan does.
            if (record.MotherName != record.FatherName) {
                byParentName_[record.MotherName].push_back(Child{j, false});
            }
        }
    }

    // norn is a record of the indexed table, so its own group is there.
    const std::vector<std::size_t>& sameMother(const NornRecord& norn) const {
        return byMotherMoniker_.find(norn.MotherMoniker)->second;
    }

    const std::vector<Child>& childrenOf(const NornRecord& norn) const {
        static const std::vector<Child> none;
        const auto found = byParentName_.find(norn.Name);
        return found == byParentName_.end() ? none : found->second;
    }

private:
    std::unordered_map<std::string_view, std::vector<std::size_t>> byMotherMoniker_;
    std::unordered_map<std::string_view, std::vector<Child>> byParentName_;
};

void PrintFamilyBlock(PrintJob& job, const std::vector<NornRecord>& table,
                      const PrintedFamilyLookup& index, const NornRecord& norn) {
    job.setStyle(false, true);
    job.print(PrintColumn1, "NORN: " + norn.Name + " (" + std::to_string(norn.Generation) + ")");
    job.setStyle(false, false);
    job.print(PrintColumn2, "Mutter: " + norn.MotherName);
    job.print(PrintColumn3, "Vater: " + norn.FatherName);
    job.NextPrintLine();

    RowFiller siblings(job);
    bool started = false;
    for (std::size_t j : index.sameMother(norn)) {
        const NornRecord& sibling = table[j];
        if (sibling.Name == norn.Name) {
            continue;
        }
        siblings.place(started ? sibling.Name : "Geschwister: " + sibling.Name);
        started = true;
    }
    siblings.finishRow();

    RowFiller children(job);
    started = false;
    for (const PrintedFamilyLookup::Child& child : index.childrenOf(norn)) {
        const NornRecord& record = table[child.Record];
        if (!started) {
            job.print(PrintColumn1, "Kinder:");
            job.NextPrintLine();
            started = true;
        }
        children.place(record.Name + "(" +
                       (child.ByFatherName ? record.MotherName : record.FatherName) + ")");
    }
    children.finishRow();

    job.NextPrintLine();
}

void PrintFamilies(PrintJob& job, const std::vector<NornRecord>& NornTable) {
    job.setStyle(true, false);
    job.print(PrintColumn1, "NORN-FAMILIEN:");
    job.setStyle(false, false);
    job.NextPrintLine();
    const PrintedFamilyLookup index(NornTable);
    for (const NornRecord& norn : NornTable) {
        if (job.cancelled()) {
            return;
        }
        PrintFamilyBlock(job, NornTable, index, norn);
        job.itemDone();
    }
}

} // namespace

bool PrintNornList(std::int32_t NornCount, const std::vector<std::string>& NornListEntries,
                   const PageSink& sink) {
    PrintJob job(sink, NornListEntries.size());
    PrintListSection(job, NornCount, NornListEntries);
    return job.finish();
}

bool PrintNornFamilies(const std::vector<NornRecord>& NornTable, const PageSink& sink) {
    PrintJob job(sink, NornTable.size());
    PrintFamilies(job, NornTable);
    return job.finish();
}

bool PrintListAndFamilies(const std::vector<NornRecord>& NornTable,
                          const std::vector<std::string>& NornListEntries, const PageSink& sink) {
    PrintJob job(sink, NornListEntries.size() + NornTable.size());
    PrintListSection(job, static_cast<std::int32_t>(NornTable.size()), NornListEntries);
    if (!job.cancelled()) {
        job.skipEmptyLine();
        PrintFamilies(job, NornTable);
    }
    return job.finish();
}

PrintLayout PrintNornList(std::int32_t NornCount, const std::vector<std::string>& NornListEntries) {
    return CollectPages(
        [&](const PageSink& sink) { return PrintNornList(NornCount, NornListEntries, sink); });
}

PrintLayout PrintNornFamilies(const std::vector<NornRecord>& NornTable) {
    return CollectPages([&](const PageSink& sink) { return PrintNornFamilies(NornTable, sink); });
}

PrintLayout PrintListAndFamilies(const std::vector<NornRecord>& NornTable,
                                 const std::vector<std::string>& NornListEntries) {
    return CollectPages([&](const PageSink& sink) {
        return PrintListAndFamilies(NornTable, NornListEntries, sink);
    });
}

} // namespace sippora
