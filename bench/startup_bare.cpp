// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up: a bare Qt main window with the tutor's menu items, a tool
// bar of three 32x32 icons and an empty client, placed as the tutor's frame is, ending right
// after the first paint of its client.
#include "first_paint.h"
#include "app/commands.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

#include <string_view>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Stoichiometry"));

    QMenu* popup = nullptr;
    std::string_view popupTitle;
    for (const MenuItem& item : MenuItems(FrameMenu::Main)) {
        if (item.popup != popupTitle) {
            popup = window.menuBar()->addMenu(QString::fromLatin1(item.popup));
            popupTitle = item.popup;
        }
        if (item.text)
            popup->addAction(QString::fromLatin1(item.text));
        else
            popup->addSeparator();
    }

    QToolBar* bar = window.addToolBar(QStringLiteral("Control"));
    bar->setIconSize(QSize(32, 32));
    for (const char* glyph : {":/res/glyph_802.png", ":/res/glyph_803.png", ":/res/glyph_804.png"})
        bar->addAction(QIcon(QString::fromLatin1(glyph)), QString());

    // White, as the tutor's panes are.
    auto* client = new QWidget(&window);
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Qt::white);
    client->setPalette(palette);
    window.setCentralWidget(client);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int x = screen.width() / 9;
    window.move(x, 0);
    window.resize(7 * x, screen.height());

    FirstPaintProbe probe([client]() -> QWidget* { return client; });
    qt.installEventFilter(&probe);
    window.showNormal();
    return QApplication::exec();
}
