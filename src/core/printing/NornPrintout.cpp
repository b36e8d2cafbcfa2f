#include "core/printing/NornPrintout.h"

#include "core/printing/PrintPageSetup.h"

#include <span>
#include <string_view>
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
                      const std::vector<std::string_view>& NornListEntries) {
    job.setStyle(true, false);
    job.print(PrintColumn1, "LISTE ALLER " + std::to_string(NornCount) + " NORNS:");
    job.setStyle(false, false);
    for (std::size_t i = 0; i < NornListEntries.size() && !job.cancelled(); ++i) {
        if (i % 3 == 0) {
            job.NextPrintLine();
        }
        job.print(Columns[i % 3], std::string(NornListEntries[i]));
        job.itemDone();
    }
}

// Groups of items by text number, each group in the order added: a counting
// sort over the numbers of the table's texts.
template <typename Item> class GroupsByText {
public:
    // Calls each(add) once to count, once to place; add(text, item).
    template <typename Each> GroupsByText(std::size_t textCount, Each each) {
        start_.assign(textCount + 1, 0);
        std::size_t total = 0;
        each([&](TextId text, const Item&) {
            ++start_[text + 1];
            ++total;
        });
        for (std::size_t i = 1; i < start_.size(); ++i)
            start_[i] += start_[i - 1];
        items_.resize(total);
        std::vector<std::uint32_t> next(start_.begin(), start_.end() - 1);
        each([&](TextId text, const Item& item) { items_[next[text]++] = item; });
    }

    std::span<const Item> operator[](TextId text) const {
        return {items_.data() + start_[text], items_.data() + start_[text + 1]};
    }

private:
    std::vector<std::uint32_t> start_;
    std::vector<Item> items_;
};

// The table's records grouped the two ways a family block looks them up,
// each group in table order, by the numbers of the table's texts.
class PrintedFamilyLookup {
public:
    struct Child {
        std::size_t Record = 0;
        bool ByFatherName = false; // the norn is the child's father by name; else its mother
    };

    explicit PrintedFamilyLookup(const NornData& data)
        : byMotherMoniker_(data.Texts.size(),
                           [&](auto add) {
                               for (std::size_t j = 0; j < data.NornTable.size(); ++j)
                                   add(data.NornTable[j].MotherMoniker, j);
                           }),
          byParentName_(data.Texts.size(), [&](auto add) {
              for (std::size_t j = 0; j < data.NornTable.size(); ++j) {
                  const NornRecord& record = data.NornTable[j];
                  add(record.FatherName, Child{j, true});
                  // A child whose parents bear the same name is listed once,
                  // as the father's, like the per-record scan does.
                  if (record.MotherName != record.FatherName)
                      add(record.MotherName, Child{j, false});
              }
          }) {}

    std::span<const std::size_t> sameMother(const NornRecord& norn) const {
        return byMotherMoniker_[norn.MotherMoniker];
    }

    std::span<const Child> childrenOf(const NornRecord& norn) const {
        return byParentName_[norn.Name];
    }

private:
    GroupsByText<std::size_t> byMotherMoniker_;
    GroupsByText<Child> byParentName_;
};

void PrintFamilyBlock(PrintJob& job, const NornData& data, const PrintedFamilyLookup& index,
                      const NornRecord& norn) {
    const std::vector<NornRecord>& table = data.NornTable;
    const auto text = [&](TextId id) { return std::string(data.text(id)); };
    job.setStyle(false, true);
    job.print(PrintColumn1,
              "NORN: " + text(norn.Name) + " (" + std::to_string(norn.Generation) + ")");
    job.setStyle(false, false);
    job.print(PrintColumn2, "Mutter: " + text(norn.MotherName));
    job.print(PrintColumn3, "Vater: " + text(norn.FatherName));
    job.NextPrintLine();

    RowFiller siblings(job);
    bool started = false;
    for (std::size_t j : index.sameMother(norn)) {
        const NornRecord& sibling = table[j];
        if (sibling.Name == norn.Name) {
            continue;
        }
        siblings.place(started ? text(sibling.Name) : "Geschwister: " + text(sibling.Name));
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
        children.place(text(record.Name) + "(" +
                       text(child.ByFatherName ? record.MotherName : record.FatherName) + ")");
    }
    children.finishRow();

    job.NextPrintLine();
}

void PrintFamilies(PrintJob& job, const NornData& data) {
    job.setStyle(true, false);
    job.print(PrintColumn1, "NORN-FAMILIEN:");
    job.setStyle(false, false);
    job.NextPrintLine();
    const PrintedFamilyLookup index(data);
    for (const NornRecord& norn : data.NornTable) {
        if (job.cancelled()) {
            return;
        }
        PrintFamilyBlock(job, data, index, norn);
        job.itemDone();
    }
}

} // namespace

bool PrintNornList(std::int32_t NornCount, const std::vector<std::string_view>& NornListEntries,
                   const PageSink& sink) {
    PrintJob job(sink, NornListEntries.size());
    PrintListSection(job, NornCount, NornListEntries);
    return job.finish();
}

bool PrintNornFamilies(const NornData& data, const PageSink& sink) {
    PrintJob job(sink, data.NornTable.size());
    PrintFamilies(job, data);
    return job.finish();
}

bool PrintListAndFamilies(const NornData& data,
                          const std::vector<std::string_view>& NornListEntries,
                          const PageSink& sink) {
    PrintJob job(sink, NornListEntries.size() + data.NornTable.size());
    PrintListSection(job, data.NornCount(), NornListEntries);
    if (!job.cancelled()) {
        job.skipEmptyLine();
        PrintFamilies(job, data);
    }
    return job.finish();
}

PrintLayout PrintNornList(std::int32_t NornCount,
                          const std::vector<std::string_view>& NornListEntries) {
    return CollectPages(
        [&](const PageSink& sink) { return PrintNornList(NornCount, NornListEntries, sink); });
}

PrintLayout PrintNornFamilies(const NornData& data) {
    return CollectPages([&](const PageSink& sink) { return PrintNornFamilies(data, sink); });
}

PrintLayout PrintListAndFamilies(const NornData& data,
                                 const std::vector<std::string_view>& NornListEntries) {
    return CollectPages(
        [&](const PageSink& sink) { return PrintListAndFamilies(data, NornListEntries, sink); });
}

} // namespace sippora
