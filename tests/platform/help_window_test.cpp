// SPDX-License-Identifier: GPL-3.0-or-later
// The help window over a small book of three pages: Back, Forward and Home from the tool bar and
// the keys, the title, and the text that assistive technology reads.
#include "platform/help.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives each test a fresh folder with three pages and a help window already open on the first of
// them and active. Tests therefore start at index.html with one page in the history, which the
// Back and Forward expectations below build on.
class HelpWindowTest : public ::testing::Test {
protected:
    // The pages are on disk before the book is opened. A fatal failure in here, also one inside
    // Write, makes GoogleTest skip the test body, so the bodies use window without checking it.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The table, the line break and the separate paragraphs put special characters into the
        // document, which the accessibility test requires; it also looks up "second" and
        // "Balancing" by their text.
        Write("index.html", "Contents",
              "<p><a href='a.html'>A</a> <a href='b.html'>B</a></p>"
              "<table><tr><td>F2</td><td>Balancing</td></tr><tr><td>F3</td><td>Stoichiometry</td></tr></table>"
              "<p>first line<br>second line</p>");
        Write("a.html", "Page A", "<p>The first page.</p>");
        Write("b.html", "Page B", "<p>The second page.</p>");
        help.Command("book.hlp", HelpCommand::Index);
        window = help.Window("book.hlp");
        ASSERT_NE(window, nullptr);
        QApplication::setActiveWindow(window);
        // Shortcuts of a window act only while it is active, so the Alt keys sent by the tests
        // depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // The title goes into the page's head, where the window title is expected to come from. The
    // file is flushed and closed when it goes out of scope, so a page is complete once the call
    // returns.
    void Write(const QString& name, const QString& title, const QString& body)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("<html><head><title>" + title + "</title></head><body>" + body + "</body></html>").toUtf8());
    }

    QUrl Page(const QString& name) const { return QUrl::fromLocalFile(dir.filePath(name)); }

    // Finds a button by its visible text, the first match over the tool bars, or null when none
    // has it.
    QAction* ToolBarAction(const QString& text) const
    {
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (action->text() == text)
                    return action;
        return nullptr;
    }

    // Must stand before help: members are initialised in this order and help's initialiser asks
    // dir for a path. Destruction runs the other way, so the folder outlives the window that shows
    // its pages.
    QTemporaryDir dir;
    HelpWindows help{{{"book.hlp", QUrl::fromLocalFile(dir.filePath("index.html")).toString()}}};
    HelpWindow* window = nullptr;
};

TEST_F(HelpWindowTest, BackForwardAndHomeFromTheToolBarAndTheKeys)
{
    QTextBrowser* browser = window->Browser();
    // These three helpers do nothing yet but return a function, which the loop calls when its step
    // is due.
    const auto key = [browser](Qt::Key k) { return [browser, k] { QTest::keyClick(browser, k, Qt::AltModifier); }; };
    // The assertions leave only the inner lambda; the loop then still checks the title and the
    // buttons for that step.
    const auto click = [this](const char* text) {
        return [this, text] {
            QAction* action = ToolBarAction(QString::fromLatin1(text));
            ASSERT_NE(action, nullptr) << text;
            ASSERT_TRUE(action->isEnabled()) << text;
            action->trigger();
        };
    };
    // Setting the source enters the page in the history as a followed link does. The inner lambda
    // copies the page name's pointer, since the parameter is gone by the time it runs.
    const auto follow = [this, browser](const char* page) { return [=, this] { browser->setSource(Page(page)); }; };
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* title;
        bool back, forward;
    };
    // Each step starts where the one before ended, so the order matters. After "Forward button"
    // the history is Contents, A, B with B on show. Home adds Contents as a new entry instead of
    // stepping back, so Forward goes grey and Back leads to B, from where Forward is possible
    // again.
    const Step steps[] = {
        {"opened", [] {}, "Contents", false, false},
        {"link to A", follow("a.html"), "Page A", true, false},
        {"link to B", follow("b.html"), "Page B", true, false},
        {"Alt+Left", key(Qt::Key_Left), "Page A", true, true},
        {"Back button", click("Back"), "Contents", false, true},
        {"Alt+Right", key(Qt::Key_Right), "Page A", true, true},
        {"Forward button", click("Forward"), "Page B", true, false},
        {"Alt+Home", key(Qt::Key_Home), "Contents", true, false},
        {"Back after Home", key(Qt::Key_Left), "Page B", true, true},
        {"Home button", click("Home"), "Contents", true, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(step.title) + " - Tavik Help") << step.what;
        EXPECT_EQ(ToolBarAction("Back")->isEnabled(), step.back) << step.what;
        EXPECT_EQ(ToolBarAction("Forward")->isEnabled(), step.forward) << step.what;
    }

    // Asking for the book again shows its first page.
    help.Command("book.hlp", HelpCommand::Index);
    // The open window is used again; no second one is made for the same book.
    EXPECT_EQ(help.Window("book.hlp"), window);
    EXPECT_EQ(window->windowTitle(), "Contents - Tavik Help");
}

TEST_F(HelpWindowTest, ATopicOpensItsPageBesideTheIndexAndBackReturns)
{
    help.ShowTopic("book.hlp", "b.html");
    EXPECT_EQ(window->Browser()->source(), Page("b.html"));
    EXPECT_TRUE(window->isVisible());
    // The index is in the history because SetUp opened the book there, so one step back from the
    // topic reaches it.
    window->Browser()->backward();
    EXPECT_EQ(window->Browser()->source(), Page("index.html"));
    // This name is not in the map given to help, so no window may come of it.
    help.ShowTopic("no-such.hlp", "b.html");
    EXPECT_EQ(help.Window("no-such.hlp"), nullptr);
}

// The window keeps its size where the screen has room and fits a small screen (640x480, and
// 1280x1024 at scale 2, 640x512) with room for its decorations; it opens inside the screen.
TEST_F(HelpWindowTest, FitsTheAvailableScreen)
{
    struct Row {
        QSize available, size;
    };
    // The expected sizes are 640x560 or nine tenths of the screen, whichever is less in each
    // direction. For 800x600 that is 640 (below 720) by 540; for 640x512 it is 576 by 461, rounded
    // from 460.8.
    const Row rows[] = {
        {{1280, 1024}, {640, 560}}, {{800, 600}, {640, 540}}, {{640, 480}, {576, 432}},
        {{640, 512}, {576, 461}},   {{640, 457}, {576, 411}},
    };
    for (const Row& row : rows) {
        const QSize size = HelpWindowSize(row.available);
        EXPECT_EQ(size, row.size) << row.available.width() << "x" << row.available.height();
        // The lowest screen is the tightest case: 411 + 30 = 441 of 457 pixels.
        EXPECT_LE(size.height() + 30, row.available.height()) << "room for a title bar";
    }
    const QRect available = window->screen()->availableGeometry();
    EXPECT_EQ(window->size(), HelpWindowSize(available.size()));
    // The frame geometry includes the decorations, so the title bar must lie on the screen too,
    // not just the page.
    EXPECT_TRUE(available.contains(window->frameGeometry()));
}

TEST_F(HelpWindowTest, AssistiveTechnologyReadsAWindowAndPlainText)
{
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Contents - Tavik Help");

    QTextBrowser* browser = window->Browser();
    // The raw text keeps Qt's internal characters, while toPlainText replaces them. They must be
    // present here, or the check further down that none reaches the reader would prove nothing.
    const QString raw = browser->document()->toRawText();
    ASSERT_TRUE(raw.contains(QChar(0xfdd0)) && raw.contains(QChar::LineSeparator) &&
                raw.contains(QChar::ParagraphSeparator))
        << "the page holds table cells, a line break and paragraphs";

    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(browser);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->state().readOnly);
    QAccessibleTextInterface* text = page->textInterface();
    ASSERT_NE(text, nullptr);
    // Equal lengths mean that characters are replaced one for one and none dropped, so an offset
    // in the text read aloud is also a position in the document. The selection checks rely on
    // this.
    ASSERT_EQ(text->characterCount(), raw.size());
    const QString whole = text->text(0, text->characterCount());
    EXPECT_EQ(whole, browser->toPlainText());
    for (const QChar c : {QChar(0xfdd0), QChar(0xfdd1), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        EXPECT_FALSE(whole.contains(c)) << "U+" << std::hex << int(c.unicode());
    EXPECT_EQ(page->text(QAccessible::Value), browser->toPlainText());

    // A line as a screen reader asks for it: the line break ends the line.
    const int offset = int(whole.indexOf("second"));
    int start = -1, end = -1;
    // Trimmed because the range of a line may take in the break that ends it; the same holds for
    // start and end, checked next.
    EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).trimmed(), "second line");
    EXPECT_EQ(whole.mid(start, end - start).trimmed(), "second line");
    EXPECT_EQ(text->textAtOffset(int(whole.indexOf("Balancing")), QAccessible::WordBoundary, &start, &end),
              "Balancing");

    // The cursor and the selection go both ways.
    text->setSelection(0, offset, offset + 6);
    // The end offset is exclusive: offset + 6 covers the six letters of "second".
    EXPECT_EQ(browser->textCursor().selectedText(), "second");
    int selectionStart = -1, selectionEnd = -1;
    text->selection(0, &selectionStart, &selectionEnd);
    EXPECT_EQ(selectionStart, offset);
    EXPECT_EQ(selectionEnd, offset + 6);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
}

} // namespace
