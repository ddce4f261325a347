// SPDX-License-Identifier: GPL-3.0-or-later
// The panes at a device pixel ratio of 2: every pane, in a full state, draws an image of
// twice the size whose ink lands where the ink of the same pane at ratio 1 lands, doubled;
// so the layout is the same and nothing is drawn at the wrong scale.
#include "balance/balance_pane.h"
#include "app/welcome_pane.h"
#include "support/frame_fakes.h"
#include "problems/word_problem_pane.h"
#include "platform/random.h"
#include "support/scripted.h"
#include "chart/chart_pane.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {


constexpr QSize PaneSize(900, 450);

QImage Render(QWidget& pane, qreal ratio)
{
    QImage image(PaneSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    pane.render(&image);
    return image;
}

// A pixel carries ink when it is clearly darker or more coloured than the white ground.
bool Ink(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 255 - 160;
}

// Ink at ratio 1 on the pane's pixel grid, and the ink of the ratio-2 image folded onto the
// same grid (a pane pixel has ink when any of its four device pixels has).
std::vector<bool> InkOf(const QImage& image, int ratio)
{
    std::vector<bool> ink(std::size_t(PaneSize.width() * PaneSize.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image.pixel(x, y)))
                ink[std::size_t((y / ratio) * PaneSize.width() + x / ratio)] = true;
    return ink;
}

// Ink of `from` with no ink of `to` within one pane pixel.
int Unmatched(const std::vector<bool>& from, const std::vector<bool>& to, int& total)
{
    const int w = PaneSize.width();
    const int h = PaneSize.height();
    int unmatched = 0;
    total = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!from[std::size_t(y * w + x)])
                continue;
            ++total;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < w && ny < h && to[std::size_t(ny * w + nx)];
                }
            unmatched += !near;
        }
    return unmatched;
}

class HighDpi : public ::testing::Test {
protected:

    void ExpectSameLayoutAtRatioTwo(QWidget& pane)
    {
        pane.resize(PaneSize);
        const QImage one = Render(pane, 1);
        const QImage two = Render(pane, 2);
        EXPECT_EQ(two.size(), 2 * one.size());
        EXPECT_EQ(two.deviceIndependentSize(), QSizeF(PaneSize));
        const std::vector<bool> inkOne = InkOf(one, 1);
        const std::vector<bool> inkTwo = InkOf(two, 2);
        int totalOne = 0;
        int totalTwo = 0;
        const int lostAtTwo = Unmatched(inkOne, inkTwo, totalOne);
        const int newAtTwo = Unmatched(inkTwo, inkOne, totalTwo);
        EXPECT_GT(totalOne, 500) << "the pane must draw something";
        EXPECT_LT(lostAtTwo, totalOne / 100) << "ink of ratio 1 with nothing near it at ratio 2";
        EXPECT_LT(newAtTwo, totalTwo / 100) << "ink of ratio 2 with nothing near it at ratio 1";
    }

    ClassicRandEngine random{1234};
    ScriptedPrompts prompts;
};

}  // namespace

TEST_F(HighDpi, TheWelcomePaneKeepsItsLayout)
{
    WelcomePane pane(nullptr);
    ExpectSameLayoutAtRatioTwo(pane);
}

TEST_F(HighDpi, TheBalancingPaneKeepsItsLayoutWithDigitsTyped)
{
    BalancePane pane(nullptr, random, prompts);
    ASSERT_TRUE(pane.NextReaction());
    for (const char key : {'2', '\t', '3', '\t', '4'})
        QTest::keyClick(&pane, key == '\t' ? Qt::Key_Tab : Qt::Key(key));
    ExpectSameLayoutAtRatioTwo(pane);
}

TEST_F(HighDpi, TheChartKeepsItsLayoutWithCardsAndSetupLine)
{
    ChartPane pane(nullptr, random, prompts);
    pane.resize(PaneSize);
    ASSERT_TRUE(pane.NextReaction());
    Render(pane, 1);  // lays out the columns the mouse finds
    const auto column = [&](int i, int y) { return QPoint((pane.ColLeft[i] + pane.ColRight[i]) / 2, y); };
    prompts.QueueText("5");
    pane.CmNewMass();
    pane.LeftClick(column(0, 50));
    pane.LeftClick(column(0, 85));
    pane.RightClick(column(int(pane.Current()->Chemicals.size()) - 1, 85));
    ASSERT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::PickingFactors);
    const Card& first = pane.Placed(*pane.Setup().ExpectedPath().front());
    pane.LeftClick({(first.Left + first.Right) / 2, first.Top + 22});
    ASSERT_EQ(int(pane.Setup().SetupItems().size()), 3);
    ExpectSameLayoutAtRatioTwo(pane);
}

TEST_F(HighDpi, TheWordProblemKeepsItsLayout)
{
    WordProblemPane pane(nullptr, random, prompts);
    ASSERT_TRUE(pane.ChooseReaction());
    pane.PoseQuestion();
    ExpectSameLayoutAtRatioTwo(pane);
}
