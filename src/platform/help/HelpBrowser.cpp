#include "platform/help/HelpBrowser.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <utility>

namespace sippora {

HelpBrowser::HelpBrowser(QString helpDirectory)
    : helpDirectory_(helpDirectory.isEmpty()
                         ? QCoreApplication::applicationDirPath() + QStringLiteral("/help")
                         : std::move(helpDirectory)) {}

HelpBrowser::~HelpBrowser() {
    delete window_.data();
}

bool HelpBrowser::Open(const QString& topic) {
    const QFileInfo index(helpDirectory_ + QStringLiteral("/index.html"));
    if (!index.isFile()) {
        return false;
    }
    if (!window_) {
        window_ = new QTextBrowser;
        window_->setOpenExternalLinks(true);
        window_->resize(640, 720);
        QTextBrowser* browser = window_;
        QObject::connect(browser, &QTextBrowser::sourceChanged, browser,
                         [browser] { browser->setWindowTitle(browser->documentTitle()); });
    }
    QUrl url = QUrl::fromLocalFile(index.absoluteFilePath());
    if (!topic.isEmpty()) {
        url.setFragment(topic);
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
