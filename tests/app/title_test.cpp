// SPDX-License-Identifier: GPL-3.0-or-later
// The title picture: its wait by the clock, its place at the centre of the screen, and its
// drawing of twice the size for a screen of pixel ratio 2.
#include "i18n/language.h"
#include "app/title_picture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {
// A clock that moves on by a fixed step at every reading.
struct SteppingClock {
    std::int64_t now = 5'500;
    std::int64_t step;
    int readings = 0;
    TitleClock Clock()
    {
        return {[this] {
                    ++readings;
                    return now += step;
                },
                [] {}};
    }
};
}  // namespace

TEST(TitleWait, HoldsUntilThreeWholeSecondsHavePassed)
{
    SteppingClock clock{.step = 700};
    WaitWholeSeconds(3, clock.Clock());
    // First reading, then 700, 1400, 2100, 2800, 3500 ms after it: the sixth is the first at 3 s.
    EXPECT_EQ(clock.readings, 6);
}

TEST(TitleWait, AFractionShortOfThreeSecondsIsNotEnough)
{
    SteppingClock clock{.step = 2999};
    WaitWholeSeconds(3, clock.Clock());
    EXPECT_EQ(clock.readings, 3);
}

TEST(TitlePicture, IsCentredOnTheScreen)
{
    QPixmap picture(200, 200);
    picture.fill(Qt::blue);
    SteppingClock clock{.step = 1000};
    const QRect place = ShowTitlePicture(picture, clock.Clock());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(place.size(), QSize(200, 200));
    EXPECT_EQ(place.left(), screen.width() / 2 - 100);
    EXPECT_EQ(place.top(), screen.height() / 2 - 100);
    EXPECT_GE(clock.readings, 4);
}

TEST(TitlePicture, HasTwiceThePixelsOnAScreenOfRatioTwoAndTheSamePlace)
{
    const QPixmap single = TitlePicture(1.0);
    EXPECT_EQ(single.size(), QSize(200, 200));
    EXPECT_EQ(single.devicePixelRatio(), 1.0);

    const QPixmap twice = TitlePicture(2.0);
    EXPECT_EQ(twice.size(), QSize(400, 400));
    EXPECT_EQ(twice.devicePixelRatio(), 2.0);
    EXPECT_EQ(twice.deviceIndependentSize(), QSizeF(200, 200));
    // The same drawing: each 2x2 block of the large one averages to the pixel of the small one.
    const QImage small = single.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage large = twice.toImage().convertToFormat(QImage::Format_RGB32);
    int far = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            int sum = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                sum += qGray(large.pixel(2 * x + d.x(), 2 * y + d.y()));
            far += std::abs(sum / 4 - qGray(small.pixel(x, y))) > 96;
        }
    EXPECT_LT(far, 200 * 200 / 50) << "pixels of the 2x drawing far from the 1x one";

    SteppingClock clock{.step = 1000};
    const QRect place = ShowTitlePicture(twice, clock.Clock());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(place, QRect(screen.width() / 2 - 100, screen.height() / 2 - 100, 200, 200));
}

// The words under the flask come from the translation; the rest of the picture, and the whole
// English picture, are the drawing itself.
TEST(TitlePicture, DrawsTheWordsOfTheStudentsLanguageUnderTheFlask)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage drawing(ratio > 1.0 ? QStringLiteral(":/res/title@2x.png") : QStringLiteral(":/res/title.png"));
        ASSERT_EQ(InstallTranslation({}), QString());
        EXPECT_EQ(TitlePicture(ratio).toImage().convertToFormat(drawing.format()), drawing);
        for (const char* language : {"de", "es"}) {
            SCOPED_TRACE(language);
            ASSERT_EQ(InstallTranslation({QString::fromLatin1(language)}), language);
            const QImage translated = TitlePicture(ratio).toImage().convertToFormat(drawing.format());
            ASSERT_EQ(translated.size(), drawing.size());
            int changedInBand = 0;
            int changedElsewhere = 0;
            for (int y = 0; y < drawing.height(); ++y)
                for (int x = 0; x < drawing.width(); ++x)
                    if (translated.pixel(x, y) != drawing.pixel(x, y))
                        ++(y >= 164 * ratio && y < 190 * ratio ? changedInBand : changedElsewhere);
            EXPECT_GT(changedInBand, 100 * ratio * ratio) << "the words are the English ones";
            EXPECT_EQ(changedElsewhere, 0);
        }
    }
    InstallTranslation({});
}

TEST(Pictures, EachHasItsTwiceAsLargeDrawing)
{
    for (const char* name : {"title", "rxn", "glyph_802", "glyph_803", "glyph_804"}) {
        SCOPED_TRACE(name);
        const QImage single(QStringLiteral(":/res/%1.png").arg(QLatin1String(name)));
        const QImage twice(QStringLiteral(":/res/%1@2x.png").arg(QLatin1String(name)));
        ASSERT_FALSE(single.isNull());
        ASSERT_FALSE(twice.isNull());
        EXPECT_EQ(twice.size(), 2 * single.size());
        EXPECT_EQ(twice.hasAlphaChannel(), single.hasAlphaChannel());
    }
}
