// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

// Compares where a window is put with where it ends up, for windows inside, over each edge and
// larger than the screen.
TEST(KeepOnScreen, MovesAWindowInsideTheScreenAsFarAsItTakes)
{
    // The rows are worked out from the real available area, so they hold for whatever screen the
    // tests run on, also one whose area does not begin at 0, 0.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is x + width - 1, so the expected corners use x + width instead. On an area
    // 1280 wide from 0, the second row places the window at 1279 - 50 = 1229 and expects 1280 -
    // 200 = 1080, flush with the edge.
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
        // The frame's corner is compared, not that of the contents, because decorations have to be
        // on the screen as well.
        EXPECT_EQ(window.frameGeometry().topLeft(), row.expected);
        EXPECT_EQ(window.size(), row.placed.size()) << "moved, never resized";
    }
}

namespace {

// A window placed by PlaceClear on one of the screens the desktop tests use: rectangles as
// the frame shows the set-up line, the goal's cell and the answer dialog there.
struct PlacementRow {
    const char* what;
    QRect screen;
    QSize size;
    // The top left corner wanted if nothing were in the way; a row whose usual place is clear and
    // on the screen expects it back unchanged.
    QPoint usual;
    // Earlier rectangles weigh more than later ones: where there is no room for all, the answer
    // dialog, listed last, is covered before the set-up line.
    std::vector<QRect> keepClear;  // the set-up line first
    QPoint expected;
};

}  // namespace

TEST(PlaceClear, LeavesTheSetupLineTheCellAndTheAnswerDialogInView)
{
    // The last is 1280 x 1024 divided by a scale of 3, rounded to whole units.
    const QRect big(0, 0, 1280, 1024), middle(0, 0, 800, 600), small(0, 0, 640, 480), scale3(0, 0, 427, 341);
    // Touching is not covering. In the second row the calculator at x 497 overlaps the cell, which
    // spans 442 to 541, so it starts at 542. In the fourth, 485 + 130 = 615 is past the bottom at
    // 600, so the message ends where the set-up line begins: 440 - 130 = 310. In the row with the
    // 300 x 300 window, the top position covers 30 rows of the set-up line and the lowest would
    // cover all 45, hence y 0.
    const PlacementRow rows[] = {
        {"1280 x 1024: the answer dialog stays where it always stood, above the set-up line", big, {250, 175}, {149, 129},
         {{147, 440, 515, 45}, {442, 160, 100, 30}}, {149, 129}},
        {"1280 x 1024: the calculator moves right of the goal's cell it would cover", big, {330, 200}, {497, 50},
         {{147, 440, 515, 45}, {442, 160, 100, 30}, {149, 129, 250, 175}}, {542, 50}},
        {"1280 x 1024: the message to copy the set-up stands below it", big, {420, 130}, {195, 500},
         {{147, 440, 515, 45}, {442, 160, 100, 30}}, {195, 500}},
        {"800 x 600: no room below the set-up line, so the message goes above it", middle, {420, 130}, {216, 500},
         {{93, 440, 515, 45}, {388, 160, 100, 30}}, {216, 310}},
        {"800 x 600: the calculator goes right of the answer dialog and below the cell", middle, {330, 200}, {338, 50},
         {{93, 440, 515, 45}, {500, 160, 100, 30}, {95, 129, 250, 175}}, {345, 190}},
        {"640 x 480: pushed inside the screen, then below the cell it would cover", small, {330, 200}, {320, 50},
         {{5, 415, 515, 45}, {338, 135, 100, 30}, {7, 129, 250, 175}}, {310, 165}},
        {"640 x 480: a message over the answer dialog goes beside it, clear of the set-up line", small, {300, 120}, {170, 490},
         {{5, 415, 515, 45}, {338, 135, 100, 30}, {7, 129, 250, 175}}, {257, 295}},
        {"scale 3: the answer dialog goes up off the set-up line and gives up the cell", scale3, {250, 175}, {7, 129},
         {{5, 270, 515, 45}, {150, 60, 100, 30}}, {7, 95}},
        {"scale 3: no room for all: the calculator covers the answer dialog and as little of the cell as it can, "
         "not the set-up line",
         scale3, {330, 200}, {142, 50}, {{5, 270, 515, 45}, {150, 60, 100, 30}, {7, 95, 250, 175}}, {97, 70}},
        {"800 x 600: the calculator clears the set-up line, the dialog's text and box, the cell, the feedback and "
         "the reaction line, and covers as little of the cards as it can",
         middle, {326, 175}, {338, 50},
         {{94, 425, 520, 50}, {430, 165, 320, 70}, {540, 290, 150, 25}, {293, 148, 83, 31}, {94, 478, 270, 14},
          {200, 118, 310, 24}, {92, 278, 320, 95}},
         {0, 179}},
        {"scale 3: a window taller than the room above and below covers least of the set-up line", scale3, {300, 300},
         {20, 20}, {{5, 270, 515, 45}}, {0, 0}},
        {"nothing to keep clear: kept inside the screen", small, {300, 120}, {500, 400}, {}, {340, 360}},
    };
    for (const PlacementRow& row : rows) {
        SCOPED_TRACE(row.what);
        const QPoint placed = PlaceClear(row.screen, row.size, row.usual, row.keepClear);
        EXPECT_EQ(placed, row.expected);
        const QRect window(placed, row.size);
        // Only a window no larger than the screen can be wholly inside it, so the check is limited
        // to those.
        if (row.size.width() <= row.screen.width() && row.size.height() <= row.screen.height()) {
            EXPECT_TRUE(row.screen.contains(window));
        }
    }
}
