// SPDX-License-Identifier: GPL-3.0-or-later
#include "on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void KeepOnScreen(QWidget* window)
{
    QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen)
        screen = window->screen();
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int x = std::max(area.x(), std::min(frame.x(), area.x() + area.width() - frame.width()));
    const int y = std::max(area.y(), std::min(frame.y(), area.y() + area.height() - frame.height()));
    window->move(window->pos() + QPoint(x - frame.x(), y - frame.y()));
}
