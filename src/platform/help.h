// SPDX-License-Identifier: GPL-3.0-or-later
// The help engine: opens a help book at its index and closes it again. The windows form
// shows each book in a browser window of its own.
#pragma once

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <string_view>

class QTextBrowser;

enum class HelpCommand { Index, Quit };

class HelpEngine {
public:
    virtual ~HelpEngine() = default;
    virtual void WinHelp(std::string_view file, HelpCommand command) = 0;
};

class HelpWindows : public HelpEngine {
public:
    // books maps a help file name to the address of its index page.
    explicit HelpWindows(std::map<std::string, QString> books);
    ~HelpWindows() override;

    void WinHelp(std::string_view file, HelpCommand command) override;
    // The window of an open book, or null.
    QTextBrowser* Window(std::string_view file) const;

private:
    std::map<std::string, QString> books_;
    std::map<std::string, std::unique_ptr<QTextBrowser>, std::less<>> windows_;
};
