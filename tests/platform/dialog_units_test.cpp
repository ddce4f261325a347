// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_units.h"
#include "fonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

TEST(DialogUnits, FourAcrossAndEightDownMakeOneCharacterCell)
{
    const QFont font = Fonts::Pane();
    const DialogUnits units(font);
    const QFontMetrics metrics(font);
    EXPECT_EQ(units.Y(8), metrics.height());
    const int average = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    EXPECT_NEAR(units.X(4 * 52), average, 52);
    EXPECT_EQ(units.Rect(0, 0, 4, 8).size(), QSize(units.X(4), units.Y(8)));
    EXPECT_EQ(units.X(0), 0);
}
