// SPDX-License-Identifier: GPL-3.0-or-later
#include "help.h"

#include <QTextBrowser>
#include <QUrl>

HelpWindows::HelpWindows(std::map<std::string, QString> books) : books_(std::move(books)) {}

HelpWindows::~HelpWindows() = default;

void HelpWindows::WinHelp(std::string_view file, HelpCommand command)
{
    const std::string name(file);
    if (command == HelpCommand::Quit) {
        windows_.erase(name);
        return;
    }
    const auto book = books_.find(name);
    if (book == books_.end())
        return;
    auto& window = windows_[name];
    if (!window) {
        window = std::make_unique<QTextBrowser>();
        window->setOpenLinks(true);
        window->setOpenExternalLinks(false);
        window->resize(640, 560);
        // The title follows the page on show.
        QTextBrowser* browser = window.get();
        QObject::connect(browser, &QTextBrowser::sourceChanged, browser, [browser, name] {
            browser->setWindowTitle(browser->documentTitle().isEmpty() ? QString::fromStdString(name)
                                                                        : browser->documentTitle());
        });
    }
    window->setSource(QUrl(book->second));
    window->show();
    window->raise();
    window->activateWindow();
}

QTextBrowser* HelpWindows::Window(std::string_view file) const
{
    const auto it = windows_.find(file);
    return it == windows_.end() ? nullptr : it->second.get();
}
