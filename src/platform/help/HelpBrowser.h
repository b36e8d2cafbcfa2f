#pragma once

#include "platform/help/HelpViewer.h"

#include <QPointer>
#include <QString>

class QTextBrowser;

namespace sippora {

// HelpViewer over the program's own HTML pages: index.html and what it links
// to, in the folder "help" next to the executable, or in share/sippora/help
// beside the executable's folder where the program is installed. The pages open in a
// top-level QTextBrowser; links to other pages of the folder stay in it,
// links to the web open in the desktop's browser. The window's title is the
// shown page's <title>.
class HelpBrowser : public HelpViewer {
public:
    // `helpDirectory`: where index.html lies; found next to the executable
    // as above when empty.
    explicit HelpBrowser(QString helpDirectory = {});
    ~HelpBrowser() override;

    bool Open(const QString& topic) override;
    void Close() override;

    // The help window once Open has made it, for tests; nullptr before.
    QTextBrowser* window() const { return window_; }

private:
    QString helpDirectory_;
    // Top-level and owned here; a guarded pointer in case Qt deletes it
    // first when the application shuts down.
    QPointer<QTextBrowser> window_;
};

} // namespace sippora
