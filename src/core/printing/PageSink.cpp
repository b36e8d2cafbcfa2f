/*
 * Converts between whole layouts and page streams. CollectPages runs a stream with a sink that
 * keeps every page and never cancels. StreamOf turns a finished layout into a stream that hands
 * its pages out one by one.
 */
#include "core/printing/PageSink.h"

#include <memory>
#include <utility>

namespace sippora {

PrintLayout CollectPages(const PageStream& stream) {
    PrintLayout pages;
    stream([&pages](PrintedPage&& page, const PrintProgress&) {
        pages.push_back(std::move(page));
        return true;
    });
    return pages;
}

PageStream StreamOf(PrintLayout layout) {
    auto pages = std::make_shared<const PrintLayout>(std::move(layout));
    return [pages](const PageSink& sink) {
        for (std::size_t i = 0; i < pages->size(); ++i) {
            // Each page is copied because the shared layout is const, so the same stream can be
            // run again.
            PrintedPage page = (*pages)[i];
            if (!sink(std::move(page), PrintProgress{i + 1, pages->size()})) {
                return false;
            }
        }
        return true;
    };
}

} // namespace sippora
