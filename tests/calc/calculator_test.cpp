// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window: its buttons reach their keys, its display follows the engine, and the
// pane can show, move, hide and clear it while Enter and Escape leave it alone.
#include "calculator.h"

#include "scripted.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class CalculatorWindow : public testing::Test {
protected:
    CalculatorWindow() : calc(prompts) { calc.show(); }

    void Click(int id)
    {
        QPushButton* button = calc.Button(id);
        ASSERT_NE(button, nullptr) << "no button " << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void ClickAll(const std::vector<int>& ids)
    {
        for (int id : ids)
            Click(id);
    }

    ScriptedPrompts prompts;
    TCalculator calc;
};

struct ButtonCase {
    int id;
    const char* label;
    std::vector<int> clicks;  // the ids clicked, the row's own among them
    const char* display;
};

// One row per button: a short sequence whose result only that button's key gives.
const std::vector<ButtonCase> ButtonCases = {
    {200, "0", {201, 200}, "10"},
    {201, "1", {201}, "1"},
    {202, "2", {202}, "2"},
    {203, "3", {203}, "3"},
    {204, "4", {204}, "4"},
    {205, "5", {205}, "5"},
    {206, "6", {206}, "6"},
    {207, "7", {207}, "7"},
    {208, "8", {208}, "8"},
    {209, "9", {209}, "9"},
    {210, "+", {202, 210, 203, 214}, "5"},
    {211, "-", {202, 211, 203, 214}, "-1"},
    {212, "x", {202, 212, 203, 214}, "6"},
    {213, "/", {202, 213, 203, 214}, "0.66666667"},
    {214, "=", {202, 210, 214}, "4"},
    {215, "C", {202, 215}, ""},
    {216, "sin", {203, 200, 216}, "0.5"},
    {217, "cos", {206, 200, 217}, "0.5"},
    {218, "tan", {204, 205, 218}, "1"},
    {219, "sin-1", {201, 219}, "90"},
    {220, "cos-1", {201, 220}, "0"},
    {221, "tan-1", {201, 221}, "45"},
    {222, "square", {203, 222}, "9"},
    {223, "square root", {209, 223}, "3"},
    {224, ".", {224, 205}, ".5"},
    {226, "CE", {202, 210, 203, 226, 204, 214}, "6"},
    {227, "EE", {202, 227}, "2 +00"},
    {228, "+/-", {202, 228}, "-2"},
    {229, "1/x", {204, 229}, "0.25"},
};

TEST_F(CalculatorWindow, EveryButtonReachesItsKey)
{
    std::set<int> covered;
    for (const ButtonCase& row : ButtonCases) {
        SCOPED_TRACE(row.label);
        calc.ClearAll();
        QPushButton* button = calc.Button(row.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), row.label);
        ClickAll(row.clicks);
        EXPECT_EQ(calc.DisplayText(), row.display);
        EXPECT_EQ(calc.Engine().Display(), row.display);
        covered.insert(row.id);
    }
    EXPECT_EQ(covered.size(), 29u);
    EXPECT_EQ(calc.Button(TCalculator::DisplayId), nullptr);
    EXPECT_TRUE(prompts.beeps.empty());
}

TEST_F(CalculatorWindow, RefusedKeyBeepsThroughThePrompts)
{
    Click(200);
    EXPECT_EQ(prompts.beeps, std::vector<Sound>{Sound::Exclamation});
    ClickAll({208, 213, 224, 214});
    EXPECT_EQ(prompts.beeps, (std::vector<Sound>{Sound::Exclamation, Sound::Exclamation}));
    EXPECT_EQ(calc.DisplayText(), "");
}

TEST_F(CalculatorWindow, IsAModelessWindowWithoutParentOrCloseButton)
{
    EXPECT_EQ(calc.parent(), nullptr);
    EXPECT_EQ(calc.windowModality(), Qt::NonModal);
    EXPECT_EQ(calc.windowTitle(), "Calculator");
    EXPECT_FALSE(calc.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(calc.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(calc.minimumSize(), calc.maximumSize());
    for (const ButtonCase& row : ButtonCases) {
        EXPECT_FALSE(calc.Button(row.id)->isDefault()) << row.label;
        EXPECT_FALSE(calc.Button(row.id)->autoDefault()) << row.label;
    }
}

TEST_F(CalculatorWindow, ButtonsFitTheWindowWithoutOverlapAndShowTheirLabels)
{
    const QRect window(QPoint(0, 0), calc.size());
    auto* display = calc.findChild<QLabel*>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(window.contains(display->geometry()));
    EXPECT_EQ(display->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    std::vector<QRect> taken = {display->geometry()};
    for (const ButtonCase& row : ButtonCases) {
        const QPushButton* button = calc.Button(row.id);
        const QRect place = button->geometry();
        EXPECT_TRUE(window.contains(place)) << row.label;
        for (const QRect& other : taken)
            EXPECT_FALSE(place.intersects(other)) << row.label;
        taken.push_back(place);
        EXPECT_LT(QFontMetrics(button->font()).horizontalAdvance(button->text()), place.width()) << row.label;
    }
}

TEST_F(CalculatorWindow, EnterAndEscapeLeaveItOpenAndWorking)
{
    Click(205);
    calc.Button(205)->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(calc.Button(205), key);
        QTest::keyClick(&calc, key);
    }
    EXPECT_TRUE(calc.isVisible());
    EXPECT_EQ(calc.DisplayText(), "5");
    ClickAll({210, 203, 214});
    EXPECT_EQ(calc.DisplayText(), "8");
}

// A close from the window system, or the program quitting, hides the window like the pane does.
TEST_F(CalculatorWindow, CloseHidesItForThePaneToShowAgain)
{
    Click(205);
    EXPECT_TRUE(calc.close());
    EXPECT_FALSE(calc.isVisible());
    calc.show();
    ClickAll({210, 203, 214});
    EXPECT_EQ(calc.DisplayText(), "8");
}

TEST_F(CalculatorWindow, PaneMovesHidesShowsAndClearsIt)
{
    ClickAll({204, 210, 202});
    calc.hide();
    calc.move(320, 50);
    calc.ClearAll();
    EXPECT_EQ(calc.DisplayText(), "");
    EXPECT_FALSE(calc.Engine().AddPending());
    EXPECT_FALSE(calc.Engine().StartNew());
    EXPECT_EQ(calc.Engine().Accumulator(), 0.0);
    calc.show();
    EXPECT_TRUE(calc.isVisible());
    EXPECT_EQ(calc.pos(), QPoint(320, 50));
    ClickAll({207, 212, 206, 214});
    EXPECT_EQ(calc.DisplayText(), "42");
    calc.hide();
    EXPECT_FALSE(calc.isVisible());
    calc.show();
    EXPECT_TRUE(calc.isVisible());
    EXPECT_EQ(calc.DisplayText(), "42");
}

}  // namespace

TEST_F(CalculatorWindow, TabFollowsTheKeysRowByRowAndSpacePressesTheFocusedOne)
{
    // The keys as they stand: the top row, then each row of the digit and function frames
    // from the top, each left to right.
    const std::vector<std::string> expected = {
        "EE", "+/-", "1/x", "CE", "C",         "7",   "8",     "9",     "+", "sin",    "cos",         "tan",
        "4",  "5",   "6",   "-",  "sin-1",     "cos-1", "tan-1", "1",   "2", "3",      "x",           "square",
        "square root", "0", ".", "=", "/",
    };
    calc.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc));
    EXPECT_EQ(QApplication::focusWidget(), calc.Button(static_cast<int>(CalcKey::Exponent)));
    std::vector<std::string> order;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        order.push_back(static_cast<QPushButton*>(QApplication::focusWidget())->text().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, expected);
    // Round to the first key.
    EXPECT_EQ(QApplication::focusWidget(), calc.Button(static_cast<int>(CalcKey::Exponent)));

    QPushButton* seven = calc.Button(static_cast<int>(CalcKey::Digit7));
    seven->setFocus();
    QTest::keyClick(seven, Qt::Key_Space);
    QTest::keyClick(seven, Qt::Key_Space);
    EXPECT_EQ(calc.DisplayText(), "77");
}

TEST(CalculatorShown, TakesTheKeyboardFromTheDialogBesideItWhileWantedThereAndComesBackAfterAClose)
{
    ScriptedPrompts prompts;
    TCalculator calc(prompts);
    // It asks the window manager for a title and no buttons: no close, no system menu.
    EXPECT_FALSE(calc.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    EXPECT_TRUE(calc.windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(calc.windowFlags() & Qt::CustomizeWindowHint);

    EXPECT_FALSE(TCalculator::ActivateShown());
    calc.Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calc));
    EXPECT_TRUE(TCalculator::ActivateShown());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&calc));

    // Closed by the window manager while wanted: F6 puts it back on show as it was left.
    QTest::mouseClick(calc.Button(static_cast<int>(CalcKey::Digit7)), Qt::LeftButton);
    ASSERT_TRUE(calc.close());
    ASSERT_FALSE(calc.isVisible());
    EXPECT_TRUE(TCalculator::ActivateShown());
    EXPECT_TRUE(calc.isVisible());
    EXPECT_EQ(calc.DisplayText(), "7");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&calc));

    // Put away by its pane, it stays away.
    calc.PutAway();
    EXPECT_FALSE(calc.isVisible());
    EXPECT_FALSE(TCalculator::ActivateShown());
    calc.Reopen();
    EXPECT_FALSE(calc.isVisible());
}
