// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_units.h"
#include "platform/fonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct FontRow {
    const char* name;
    QFont font;
};

// The dialog font and three sizes of the panes' fonts, smallest first.
std::vector<FontRow> DialogFonts()
{
    return {{"dialog font", Fonts::Pane()},
            {"cell height 13", Fonts::WithCellHeight(13)},
            {"cell height 20", Fonts::WithCellHeight(20)},
            {"cell height 30", Fonts::WithCellHeight(30)}};
}

}  // namespace

// Four units across are the font's average character width, to the nearest pixel, and eight
// down its height; a field k characters wide is exactly k of those, and every other count of
// units lands on the nearest pixel.
TEST(DialogUnits, AreQuartersOfTheAverageCharacterAndEighthsOfTheHeight)
{
    for (const FontRow& row : DialogFonts()) {
        SCOPED_TRACE(row.name);
        const DialogUnits units(row.font);
        const QFontMetrics metrics(row.font);
        const double average =
            metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
        const int across = units.X(4);
        const int down = units.Y(8);
        EXPECT_LE(std::abs(across - average), 0.5) << across << " for an average of " << average;
        EXPECT_EQ(down, metrics.height());
        for (int k = 0; k <= 80; ++k) {
            ASSERT_EQ(units.X(4 * k), k * across) << k << " characters";
            ASSERT_EQ(units.Y(8 * k), k * down) << k << " lines";
        }
        for (int u = 0; u <= 400; ++u) {
            ASSERT_LE(std::abs(4 * units.X(u) - u * across), 2) << u << " units across";
            ASSERT_LE(std::abs(8 * units.Y(u) - u * down), 4) << u << " units down";
        }
        EXPECT_EQ(units.Rect(3, 5, 4, 8), QRect(units.X(3), units.Y(5), across, down));
    }
}

TEST(DialogUnits, GrowWithTheFont)
{
    const std::vector<FontRow> fonts = DialogFonts();
    for (std::size_t i = 2; i < fonts.size(); ++i) {
        SCOPED_TRACE(fonts[i].name);
        const DialogUnits smaller(fonts[i - 1].font), larger(fonts[i].font);
        EXPECT_GT(larger.Y(8), smaller.Y(8));
        EXPECT_GE(larger.X(4), smaller.X(4));
        EXPECT_GT(larger.X(400), smaller.X(400));
    }
}
