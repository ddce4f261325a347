#include "title_picture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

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
