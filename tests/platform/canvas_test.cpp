// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/chemistry.h"
#include "platform/fonts.h"
#include "platform/qt_canvas.h"
#include "support/recording_canvas.h"
#include "support/text_print.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Paints on a white image and returns the bounding box of the non-white pixels.
QRect Inked(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage WhiteImage()
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The largest pixel size of the panes' face whose cell fits the height, every size measured
// through the font's own metrics.
int MeasuredLargestFittingSize(int cellHeight)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    int largest = 1;
    for (int px = 1; px <= cellHeight; ++px) {
        font.setPixelSize(px);
        const QFontMetrics metrics(font);
        if (metrics.ascent() + metrics.descent() <= cellHeight)
            largest = px;
    }
    return largest;
}

}  // namespace

TEST(Fonts, CellHeightsAreThoseAsked)
{
    EXPECT_EQ(Fonts::CellHeight(Fonts::WithCellHeight(30)), 30);
    EXPECT_EQ(Fonts::CellHeight(Fonts::WithCellHeight(20)), 20);
    EXPECT_LE(Fonts::CellHeight(Fonts::Pane()), 16);
}

TEST(Fonts, EachCellIsFilledByTheLargestSizeThatFits)
{
    for (int height = 1; height <= 64; ++height)
        EXPECT_EQ(Fonts::WithCellHeight(height).pixelSize(), MeasuredLargestFittingSize(height)) << "cell " << height;
}

// The cells the panes and the calculator ask for. The face's cell is 1901 units of ascent and
// 483 of descent in an em of 2048, each rounded to whole pixels: at n pixels, 0.928n and 0.236n.
TEST(Fonts, TheProgramsCellsGetTheirPixelSizes)
{
    const struct {
        int cellHeight;
        int pixelSize;  // cell at that size, and at the next size up
    } cases[] = {
        {13, 11},  // 10.2 + 2.6 -> 10 + 3 = 13; at 12: 11 + 3 = 14
        {14, 12},  // 11.1 + 2.8 -> 11 + 3 = 14; at 13: 12 + 3 = 15
        {16, 14},  // 13.0 + 3.3 -> 13 + 3 = 16; at 15: 14 + 4 = 18
        {20, 17},  // 15.8 + 4.0 -> 16 + 4 = 20; at 18: 17 + 4 = 21
        {30, 26},  // 24.1 + 6.1 -> 24 + 6 = 30; at 27: 25 + 6 = 31
    };
    for (const auto& c : cases) {
        const QFont font = Fonts::WithCellHeight(c.cellHeight);
        EXPECT_EQ(font.pixelSize(), c.pixelSize) << "cell " << c.cellHeight;
        EXPECT_EQ(Fonts::CellHeight(font), c.cellHeight);
    }
    EXPECT_EQ(Fonts::Pane().pixelSize(), 14);
}

TEST(Fonts, OneHeightIsOneSharedFont)
{
    EXPECT_TRUE(Fonts::WithCellHeight(20).isCopyOf(Fonts::WithCellHeight(20)));
    EXPECT_TRUE(Fonts::Pane().isCopyOf(Fonts::WithCellHeight(16)));
    EXPECT_FALSE(Fonts::WithCellHeight(20).isCopyOf(Fonts::WithCellHeight(30)));
}

// Texts measured again, and more texts than are kept, still measure as the font measures them.
TEST(Fonts, TextsMeasureAsTheFontDoesHoweverOftenMeasured)
{
    const QFont font = Fonts::WithCellHeight(20);
    const QFontMetrics metrics(font);
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < 2100; n += 7) {
            const QString text = QString::fromStdString((n % 2 ? "  " : " + ") + std::to_string(n * 1.25));
            ASSERT_EQ(Fonts::TextWidth(font, text), metrics.horizontalAdvance(text)) << text;
        }
}

// The bounds let the frame know where a text ends before the text's font is loaded: never
// beyond the width on either side, close enough to it to be of use, and the width itself
// wherever they meet; the bound from the design advances alone beyond them all. Every pair of characters meets every kerning pair and ligature of the face.
TEST(Fonts, TheBoundsOfAWidthHoldItAndMeetOnlyAtIt)
{
    QString printable;
    for (char c = ' '; c < 127; ++c)
        printable += QChar::fromLatin1(c);
    const std::vector<QString> lines = {printable, "  ", " + ", " -> ", " ---> ", "12", "Na2SO4(aq)", "Wähle", "→", "Ты"};
    std::vector<QString> texts = lines;
    for (const QChar c : printable) {
        texts.emplace_back(c);
        for (const QChar d : printable)
            texts.push_back(QString(c) + d);
    }
    for (const int cell : {13, 14, 16, 20, 30}) {
        const QFont font = Fonts::WithCellHeight(cell);
        for (const QString& text : texts) {
            const int width = Fonts::TextWidth(font, text);
            const auto [least, most] = Fonts::TextWidthBounds(font, text);
            ASSERT_LE(least, width) << "cell " << cell << ", \"" << text << "\"";
            ASSERT_GE(most, width) << "cell " << cell << ", \"" << text << "\"";
            ASSERT_GE(Fonts::TextWidthAtMost(font, text), most) << "cell " << cell << ", \"" << text << "\"";
        }
        for (const QString& text : lines)
            EXPECT_LE(Fonts::TextWidthBounds(font, text).most, Fonts::TextWidth(font, text) + 2 * int(text.size()))
                << "cell " << cell << ", \"" << text << "\"";
        // The reaction lines' blanks and signs, between formulas drawn a character at a time,
        // are found exactly: the frame knows the lines' widths without their fonts.
        for (const QString& text : {QString("  "), QString(" "), PlusSeparator, ArrowSeparator, QString("N"), QString("2")}) {
            const auto [least, most] = Fonts::TextWidthBounds(font, text);
            EXPECT_EQ(least, most) << "cell " << cell << ", \"" << text << "\"";
        }
    }
    QFont bold = Fonts::Pane();
    bold.setBold(true);
    const auto [least, most] = Fonts::TextWidthBounds(bold, "Na");
    EXPECT_EQ(least, Fonts::TextWidth(bold, "Na")) << "another face is measured";
    EXPECT_EQ(most, least);
}

// A text of one character, which the panes draw all the time, takes a short way to the
// screen; it must leave exactly the picture and the width of the text drawn as text.
TEST(QtCanvas, OneCharacterDrawsAndMeasuresAsItsText)
{
    const QFont fonts[] = {Fonts::Pane(), Fonts::WithCellHeight(13), Fonts::WithCellHeight(20),
                           Fonts::WithCellHeight(30)};
    for (const QFont& font : fonts) {
        for (const int scale : {1, 2}) {
            for (const BackgroundMode mode : {BackgroundMode::Transparent, BackgroundMode::Opaque}) {
                QImage drawn(700 * scale, 120 * scale, QImage::Format_ARGB32_Premultiplied);
                drawn.setDevicePixelRatio(scale);
                drawn.fill(Qt::gray);
                QImage expected = drawn.copy();
                {
                    QPainter painter(&drawn);
                    QtCanvas canvas(painter);
                    canvas.SelectFont(font);
                    canvas.SetTextColor(Colors::Blue);
                    canvas.SetBackgroundMode(mode);
                    QPainter reference(&expected);
                    reference.setFont(font);
                    reference.setPen(Colors::Blue);
                    const QFontMetrics metrics(font);
                    int x = 2;
                    for (char c = ' '; c < 127; ++c) {
                        const QString text(QChar::fromLatin1(c));
                        const QString s = text;
                        const int y = 2 + (c % 3) * 38;
                        ASSERT_EQ(canvas.TextWidth(text), metrics.horizontalAdvance(s)) << "'" << c << "'";
                        canvas.DrawTextAt(x, y, text);
                        if (mode == BackgroundMode::Opaque)
                            reference.fillRect(x, y, metrics.horizontalAdvance(s), metrics.ascent() + metrics.descent(),
                                               Colors::White);
                        reference.drawText(x, y + metrics.ascent(), s);
                        x += canvas.TextWidth(text) / 3 + 4;
                    }
                }
                EXPECT_EQ(drawn, expected) << font.pixelSize() << " px at scale " << scale;
            }
        }
    }
}

TEST(QtCanvas, TextHangsBelowItsTopLeftCorner)
{
    QImage image = WhiteImage();
    {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        canvas.SelectFont(Fonts::WithCellHeight(30));
        canvas.SetBackgroundMode(BackgroundMode::Transparent);
        canvas.DrawTextAt(20, 30, "H");
    }
    const QRect ink = Inked(image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 20);
    EXPECT_LT(ink.left(), 24);
    EXPECT_GE(ink.top(), 30);           // nothing above the cell
    EXPECT_LT(ink.bottom(), 30 + 30);   // nothing below it
    EXPECT_GT(ink.bottom(), 30 + 15);   // a capital fills most of the cell
}

TEST(QtCanvas, OpaqueModeWipesTheCellWhite)
{
    QImage image = WhiteImage();
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        canvas.SetBackgroundMode(BackgroundMode::Opaque);
        canvas.DrawTextAt(10, 10, "   ");
        EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(10 + canvas.TextWidth("   ") - 1, 10 + Fonts::CellHeight(canvas.Font()) - 1),
                  QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(9, 10), QColor(Qt::black));
        canvas.SetBackgroundMode(BackgroundMode::Transparent);
        canvas.DrawTextAt(100, 10, "   ");
        EXPECT_EQ(image.pixelColor(101, 12), QColor(Qt::black));
    }
}

TEST(QtCanvas, RectangleIsAnOutlineFilledWhite)
{
    QImage image = WhiteImage();
    image.fill(Qt::gray);
    {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        canvas.Rectangle(10, 20, 50, 60);
    }
    EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(49, 59), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50, 60), QColor(Qt::gray));
    EXPECT_EQ(image.pixelColor(30, 40), QColor(Qt::white));
}

TEST(RecordingCanvas, KeepsEveryCallWithItsState)
{
    RecordingCanvas canvas;
    canvas.SetTextColor(Colors::Blue);
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    const QFont big = Fonts::WithCellHeight(30);
    canvas.SelectFont(big);
    canvas.DrawTextAt(15, 100, "Na");
    canvas.SelectPen(QPen(Colors::Blue, 1));
    canvas.MoveTo(5, 220);
    canvas.LineTo(80, 220);

    ASSERT_EQ(canvas.Calls().size(), 2u);
    const DrawCall& text = canvas.Calls()[0];
    EXPECT_EQ(text.kind, DrawCall::Kind::Text);
    EXPECT_EQ(text.text, "Na");
    EXPECT_EQ(text.x, 15);
    EXPECT_EQ(text.y, 100);
    EXPECT_EQ(text.font, big);
    EXPECT_EQ(text.color, Colors::Blue);
    EXPECT_EQ(text.mode, BackgroundMode::Transparent);
    const DrawCall& line = canvas.Calls()[1];
    EXPECT_EQ(line.kind, DrawCall::Kind::Line);
    EXPECT_EQ(line.x, 5);
    EXPECT_EQ(line.x2, 80);
    EXPECT_EQ(line.color, Colors::Blue);
    EXPECT_EQ(canvas.TextWidth("Na"), Fonts::TextWidth(big, "Na"));
}
