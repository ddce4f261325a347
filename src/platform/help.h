// SPDX-License-Identifier: GPL-3.0-or-later
// The help engine: opens a help book at its index and closes it again. The windows form
// shows each book in a help window of its own: a browser with Back, Forward and Home.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <string_view>

class QTextBrowser;

enum class HelpCommand { Index, Quit };

// The address of a page of the help book compiled in under :/res/help: the page in the
// student's language ("de" reads :/res/help/de/index.html) where the book has it in that
// language, the English page otherwise.
QString HelpPage(const QString& language, const QString& page);

// The help window's size on a screen with this much room: a page's width and a little more
// height, on a small screen (640x480, or a large scale factor) what leaves room for the window
// manager's decorations.
QSize HelpWindowSize(const QSize& available);

class HelpEngine {
public:
    virtual ~HelpEngine() = default;
    // Opens a book at its index, or closes its window (HelpCommand::Quit).
    virtual void Command(std::string_view book, HelpCommand command) = 0;
    // Opens a book at one of its pages (a file name beside its index page); an engine without
    // pages opens the index.
    virtual void ShowTopic(std::string_view file, std::string_view /*page*/) { Command(file, HelpCommand::Index); }
};

// One book's window: a tool bar with Back, Forward and Home (also Alt+Left, Alt+Right and Alt+Home)
// over the browser showing the page. The title names the page and the program.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QString home);

    QTextBrowser* Browser() const { return browser_; }
    // Shows the book's first page, added to the way back.
    void ShowHome();
    // Shows the page of this name beside the first page, added to the way back.
    void ShowPage(std::string_view page);

private:
    QString home_;
    QTextBrowser* browser_;
};

class HelpWindows : public HelpEngine {
public:
    // books maps a help file name to the address of its index page.
    explicit HelpWindows(std::map<std::string, QString> books);
    ~HelpWindows() override;

    void Command(std::string_view file, HelpCommand command) override;
    void ShowTopic(std::string_view file, std::string_view page) override;
    // The window of an open book, or null.
    HelpWindow* Window(std::string_view file) const;

private:
    // The book's window, made on first use and brought to the front; null for an unknown book.
    HelpWindow* Open(std::string_view file);

    std::map<std::string, QString> books_;
    std::map<std::string, std::unique_ptr<HelpWindow>, std::less<>> windows_;
};
