/*
 * Checks the help window that shows the HTML pages of one help folder. Open takes either an anchor
 * of index.html or a "page#anchor" of the folder, and returns whether a page was shown. The
 * browser keeps one window, which Close hides and a later Open shows again. Each test gets a
 * temporary folder holding an index.html with a title and two anchors.
 */
#include "platform/help/HelpBrowser.h"

#include "support/QtTestApplication.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace sippora {
namespace {

class HelpWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A Qt application object has to exist before the browser can make its widget.
        testing::qtTestApplication();
        ASSERT_TRUE(dir.isValid());
        QFile index(dir.filePath("index.html"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        // The title becomes the window title, and both anchors are targets for Open in the tests
        // below.
        index.write("<html><head><title>Sippora-Hilfe</title></head><body>"
                    "<h1><a name=\"Inh\">Inhalt</a></h1><p>Text</p>"
                    "<h2><a name=\"Stamm\">Stammbaum</a></h2></body></html>");
    }

    QTemporaryDir dir;
};

TEST_F(HelpWindow, OpensAtTheTopicAndCloses) {
    HelpBrowser help(dir.path());
    ASSERT_TRUE(help.Open(QStringLiteral("Inh")));
    QTextBrowser* window = help.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sippora-Hilfe"));
    EXPECT_EQ(window->source().fileName(), QStringLiteral("index.html"));
    EXPECT_EQ(window->source().fragment(), QStringLiteral("Inh"));
    // The second heading is in the plain text, so the whole page is loaded and not just the part
    // at the anchor.
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("Stammbaum")));

    help.Close();
    EXPECT_FALSE(window->isVisible());

    // Opening again reuses the window, at the new topic.
    ASSERT_TRUE(help.Open(QStringLiteral("Stamm")));
    EXPECT_EQ(help.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->source().fragment(), QStringLiteral("Stamm"));
}

TEST_F(HelpWindow, OpensAPageOfTheFolderAtItsAnchor) {
    QFile english(dir.filePath("en.html"));
    ASSERT_TRUE(english.open(QIODevice::WriteOnly));
    english.write("<html><head><title>Sippora help</title></head><body>"
                  "<h1><a name=\"Inh\">Contents</a></h1></body></html>");
    english.close();
    HelpBrowser help(dir.path());
    // A topic with a "#" names a page of the folder and an anchor in it, rather than an anchor of
    // index.html.
    ASSERT_TRUE(help.Open(QStringLiteral("en.html#Inh")));
    EXPECT_EQ(help.window()->source().fileName(), QStringLiteral("en.html"));
    EXPECT_EQ(help.window()->source().fragment(), QStringLiteral("Inh"));
    EXPECT_EQ(help.window()->windowTitle(), QStringLiteral("Sippora help"));

    // A page that is not there shows nothing new.
    EXPECT_FALSE(help.Open(QStringLiteral("fr.html#Inh")));
    EXPECT_EQ(help.window()->source().fileName(), QStringLiteral("en.html"));
}

TEST_F(HelpWindow, MissingPagesShowNothing) {
    // The folder does not exist, so Open fails before any window is made and window() stays null.
    HelpBrowser help(dir.filePath("missing"));
    EXPECT_FALSE(help.Open(QStringLiteral("Inh")));
    EXPECT_EQ(help.window(), nullptr);
    help.Close(); // nothing to close; must not fail
}

TEST_F(HelpWindow, DefaultFolderIsNextToTheExecutable) {
    HelpBrowser help;
    // The test executable has no help folder beside it.
    EXPECT_FALSE(help.Open(QStringLiteral("Inh")));
}

} // namespace
} // namespace sippora
