/*
 * Shows the program's HTML help in one top-level QTextBrowser that is made on first use. The
 * constructor fixes the help folder once. Each Open checks that index.html and the requested page
 * exist, creates the window if needed, loads the page with its anchor and brings the window to the
 * front. Close only closes the window, so a later Open reuses it; the destructor deletes it.
 */
#include "platform/help/HelpBrowser.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <utility>

namespace sippora {

namespace {

// Next to the program in a build or on Windows; in share/sippora beside bin/
// where it is installed on Linux.
QString installedHelpDirectory() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString besideProgram = programFolder + QStringLiteral("/help");
    const QString shared = programFolder + QStringLiteral("/../share/sippora/help");
    // The folder beside the program wins; the shared folder is taken only when it has index.html
    // and the one beside the program does not.
    if (!QFileInfo::exists(besideProgram + QStringLiteral("/index.html")) &&
        QFileInfo::exists(shared + QStringLiteral("/index.html"))) {
        // The canonical path resolves the "/.." from the program folder.
        return QFileInfo(shared).canonicalFilePath();
    }
    return besideProgram;
}

} // namespace

HelpBrowser::HelpBrowser(QString helpDirectory)
    : helpDirectory_(helpDirectory.isEmpty() ? installedHelpDirectory()
                                             : std::move(helpDirectory)) {}

HelpBrowser::~HelpBrowser() {
    // If Qt has already deleted the window, the guarded pointer is null and the delete does
    // nothing.
    delete window_.data();
}

bool HelpBrowser::Open(const QString& topic) {
    const QFileInfo index(helpDirectory_ + QStringLiteral("/index.html"));
    if (!index.isFile()) {
        return false;
    }
    // "de.html#Inh" gives hash 7, page "de.html" and anchor "Inh". "#Inh" gives hash 0, so the
    // page is index.html. "Inh" without '#' makes the whole topic the anchor on index.html.
    const qsizetype hash = topic.indexOf(u'#');
    const QString pageName = hash > 0 ? topic.left(hash) : QString();
    const QString anchor = hash >= 0 ? topic.mid(hash + 1) : topic;
    const QFileInfo page = pageName.isEmpty() ? index : QFileInfo(helpDirectory_ + u'/' + pageName);
    if (!page.isFile()) {
        return false;
    }
    if (!window_) {
        window_ = new QTextBrowser;
        window_->setOpenExternalLinks(true);
        window_->resize(640, 720);
        QTextBrowser* browser = window_;
        // Each new page sets the title; using the browser as the context object ends the
        // connection with it.
        QObject::connect(browser, &QTextBrowser::sourceChanged, browser,
                         [browser] { browser->setWindowTitle(browser->documentTitle()); });
    }
    QUrl url = QUrl::fromLocalFile(page.absoluteFilePath());
    if (!anchor.isEmpty()) {
        url.setFragment(anchor);
    }
    window_->setSource(url);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return true;
}

void HelpBrowser::Close() {
    if (window_) {
        window_->close();
    }
}

} // namespace sippora
