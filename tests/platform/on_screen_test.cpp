// SPDX-License-Identifier: GPL-3.0-or-later
#include "on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

TEST(KeepOnScreen, MovesAWindowInsideTheScreenAsFarAsItTakes)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* where;
        QRect placed;
        QPoint expected;
    } rows[] = {
        {"inside: stays", {area.x() + 10, area.y() + 20, 200, 100}, {area.x() + 10, area.y() + 20}},
        {"past the right edge", {area.right() - 50, area.y() + 20, 200, 100}, {area.x() + area.width() - 200, area.y() + 20}},
        {"past the bottom edge", {area.x() + 10, area.bottom() - 10, 200, 100}, {area.x() + 10, area.y() + area.height() - 100}},
        {"past both", {area.right(), area.bottom(), 200, 100}, {area.x() + area.width() - 200, area.y() + area.height() - 100}},
        {"left of and above the screen", {area.x() - 70, area.y() - 30, 200, 100}, {area.x(), area.y()}},
        {"larger than the screen: its corner on it", {area.x() + 40, area.y() + 40, area.width() + 100, area.height() + 50},
         {area.x(), area.y()}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        QWidget window;
        window.setGeometry(row.placed);
        KeepOnScreen(&window);
        EXPECT_EQ(window.frameGeometry().topLeft(), row.expected);
        EXPECT_EQ(window.size(), row.placed.size()) << "moved, never resized";
    }
}
