// SPDX-License-Identifier: GPL-3.0-or-later
// The cards and the set-up line hold what is drawn in them: every character of a card's
// texts ends inside the card's own width, and every item's texts inside the item, in both
// reactions (their boxes and fraction lines are laid out from those widths).
#include "platform/fonts.h"
#include "support/chart_clicks.h"
#include "support/frame_fakes.h"
#include "support/recording_canvas.h"
#include "support/scripted.h"
#include "support/text_print.h"
#include "chart/chart_pane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {


// The right end of the texts drawn from `left` on the rows top .. top + 35.
int DrawnRight(const RecordingCanvas& dc, int left, int right, int top)
{
    int end = left;
    for (const DrawCall& call : dc.Texts())
        if (call.y >= top && call.y <= top + 35 && call.x >= left && call.x < right + 3)
            end = std::max(end, call.x + Fonts::TextWidth(call.font, call.text));
    return end;
}

}  // namespace

TEST(CardFit, TextsEndInsideTheirCardsAndItems)
{
    struct Case {
        const char* name;
        int reaction;
        int goalColumn;
    };
    const Case cases[] = {
        {"grams of sodium to grams of hydrogen", 0, 3},
        {"grams of nitrogen to grams of ammonia", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        ScriptedPrompts prompts;
        ChartPane pane(nullptr, random, prompts);
        random.PushIndex(c.reaction, int(pane.Exercise().Reactions().size()));
        ASSERT_TRUE(pane.NextReaction());
        prompts.QueueText("15.5");
        pane.CmNewMass();
        ChartClicks::Click(ChartClicks::Formula(pane, 0));
        random.Push({0});
        ChartClicks::Click(ChartClicks::Cell(pane, 0, 0));
        random.Push({0, 0, 0});
        ChartClicks::Click(ChartClicks::Cell(pane, c.goalColumn, 0), Qt::RightButton);
        ASSERT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::PickingFactors);
        const std::vector<const TConvert*> path = pane.Setup().ExpectedPath();
        for (const TConvert* card : {path[0], path[1]})
            ChartClicks::Click(ChartClicks::Card(pane, card));
        ASSERT_EQ(int(pane.Setup().SetupItems().size()), 5);

        RecordingCanvas dc;
        pane.Paint(dc);
        for (const auto* cards : {&pane.Layout().CardsA(), &pane.Layout().CardsB()})
            for (const Card& card : *cards)
                EXPECT_LE(DrawnRight(dc, card.Left, card.Right, card.Top), card.Right)
                    << card.NumText << " / " << card.DenText;
        for (const SetupItem& item : pane.Layout().Items())
            EXPECT_LE(DrawnRight(dc, item.X, item.Right, item.Y), item.Right)
                << item.NumText << item.MidText << " / " << item.DenText;
    }
}
