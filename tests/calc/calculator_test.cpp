// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window: its buttons reach their keys, its display follows the engine, and the
// pane can show, move, hide and clear it, and typed keys press their buttons.
#include "calc/calculator.h"

#include "support/scripted.h"
#include "support/text_room.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using K = CalcKey;


class CalculatorWindow : public testing::Test {
protected:
    CalculatorWindow() : calc(prompts) { calc.show(); }

    void Click(CalcKey key) { QTest::mouseClick(calc.Button(key), Qt::LeftButton); }
    void ClickAll(const std::vector<CalcKey>& keys)
    {
        for (const CalcKey key : keys)
            Click(key);
    }

    ScriptedPrompts prompts;
    TCalculator calc;
};

struct ButtonCase {
    CalcKey id;
    const char* label;
    std::vector<CalcKey> clicks;  // the keys clicked, the row's own among them
    const char* display;
};

// One row per button: a short sequence whose result only that button's key gives.
const std::vector<ButtonCase> ButtonCases = {
    {K::Digit0, "0", {K::Digit1, K::Digit0}, "10"},
    {K::Digit1, "1", {K::Digit1}, "1"},
    {K::Digit2, "2", {K::Digit2}, "2"},
    {K::Digit3, "3", {K::Digit3}, "3"},
    {K::Digit4, "4", {K::Digit4}, "4"},
    {K::Digit5, "5", {K::Digit5}, "5"},
    {K::Digit6, "6", {K::Digit6}, "6"},
    {K::Digit7, "7", {K::Digit7}, "7"},
    {K::Digit8, "8", {K::Digit8}, "8"},
    {K::Digit9, "9", {K::Digit9}, "9"},
    {K::Plus, "+", {K::Digit2, K::Plus, K::Digit3, K::Equals}, "5"},
    {K::Minus, "-", {K::Digit2, K::Minus, K::Digit3, K::Equals}, "-1"},
    {K::Times, "x", {K::Digit2, K::Times, K::Digit3, K::Equals}, "6"},
    {K::Divide, "/", {K::Digit2, K::Divide, K::Digit3, K::Equals}, "0.66666667"},
    {K::Equals, "=", {K::Digit2, K::Plus, K::Equals}, "4"},
    {K::Clear, "C", {K::Digit2, K::Clear}, ""},
    {K::Sin, "sin", {K::Digit3, K::Digit0, K::Sin}, "0.5"},
    {K::Cos, "cos", {K::Digit6, K::Digit0, K::Cos}, "0.5"},
    {K::Tan, "tan", {K::Digit4, K::Digit5, K::Tan}, "1"},
    {K::ArcSin, "sin-1", {K::Digit1, K::ArcSin}, "90"},
    {K::ArcCos, "cos-1", {K::Digit1, K::ArcCos}, "0"},
    {K::ArcTan, "tan-1", {K::Digit1, K::ArcTan}, "45"},
    {K::Square, "square", {K::Digit3, K::Square}, "9"},
    {K::SquareRoot, "square root", {K::Digit9, K::SquareRoot}, "3"},
    {K::Point, ".", {K::Point, K::Digit5}, ".5"},
    {K::ClearEntry, "CE", {K::Digit2, K::Plus, K::Digit3, K::ClearEntry, K::Digit4, K::Equals}, "6"},
    {K::Exponent, "EE", {K::Digit2, K::Exponent}, "2 +00"},
    {K::ChangeSign, "+/-", {K::Digit2, K::ChangeSign}, "-2"},
    {K::Reciprocal, "1/x", {K::Digit4, K::Reciprocal}, "0.25"},
};

TEST_F(CalculatorWindow, EveryButtonReachesItsKey)
{
    std::set<CalcKey> covered;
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
    EXPECT_EQ(covered.size(), std::size_t(CalcKeyCount));
    EXPECT_TRUE(prompts.beeps.empty());
}

TEST_F(CalculatorWindow, RefusedKeyBeepsThroughThePrompts)
{
    Click(K::Digit0);
    EXPECT_EQ(prompts.beeps, std::vector<Sound>{Sound::Exclamation});
    ClickAll({K::Digit8, K::Divide, K::Point, K::Equals});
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

// Every key and the display lie inside the window without overlapping, the keys of each
// group in its shaded frame, and every label is whole; so is the longest text the display
// shows, a negative number with eight digits and an exponent.
TEST_F(CalculatorWindow, ButtonsFitTheWindowWithoutOverlapAndShowTheirLabels)
{
    const QRect window(QPoint(0, 0), calc.size());
    const auto inWindow = [this](const QWidget* widget) { return QRect(widget->mapTo(&calc, QPoint(0, 0)), widget->size()); };
    auto* display = calc.findChild<QLabel*>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(window.contains(inWindow(display)));
    EXPECT_EQ(display->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    std::vector<QRect> taken = {inWindow(display)};
    for (const ButtonCase& row : ButtonCases) {
        const QRect place = inWindow(calc.Button(row.id));
        EXPECT_TRUE(window.contains(place)) << row.label;
        for (const QRect& other : taken)
            EXPECT_FALSE(place.intersects(other)) << row.label;
        taken.push_back(place);
    }
    // The shaded frames: sin to square root in one, the digits and operators in the other.
    for (const auto& [first, last] : {std::pair{K::Sin, K::SquareRoot}, std::pair{K::Digit0, K::Equals}}) {
        QWidget* frame = calc.Button(first)->parentWidget();
        EXPECT_NE(frame, &calc);
        for (int key = int(first); key <= int(last); ++key)
            EXPECT_EQ(calc.Button(CalcKey(key))->parentWidget(), frame) << key;
    }
    EXPECT_EQ(calc.Button(K::Point)->parentWidget(), calc.Button(K::Digit0)->parentWidget()) << "the point among the digits";
    EXPECT_EQ(calc.Button(K::Exponent)->parentWidget(), &calc) << "EE in the top row";
    ClickAll({K::Digit1, K::Divide, K::Digit3, K::Equals, K::Divide, K::Digit1, K::Digit0, K::Digit0, K::Digit0, K::Digit0, K::Equals, K::ChangeSign});
    EXPECT_EQ(calc.DisplayText(), "-3.3333333e-05");
    EXPECT_EQ(CutTexts(calc), QStringList());
}

// The window keeps the proportions of its table (178 x 95 dialog units): the centre of each
// key's place in the table, scaled to the window, lies on that key, as a student who knows the
// calculator's picture, or a desktop test, finds it.
TEST_F(CalculatorWindow, KeysStandWhereTheTableHasThemInProportion)
{
    const struct {
        CalcKey id;
        int x, y, width, height;
    } places[] = {
        {K::Exponent, 6, 5, 18, 14},   {K::ChangeSign, 28, 5, 18, 14},  {K::Reciprocal, 120, 3, 18, 14}, {K::Clear, 160, 3, 13, 14},
        {K::Sin, 7, 28, 25, 14},  {K::ArcTan, 67, 47, 25, 14}, {K::Square, 9, 68, 30, 14},  {K::SquareRoot, 45, 68, 45, 14},
        {K::Digit7, 98, 21, 13, 14}, {K::Digit5, 116, 39, 13, 14}, {K::Digit0, 98, 74, 13, 14}, {K::Divide, 158, 74, 13, 14},
    };
    for (const auto& place : places) {
        const QPoint centre((2 * place.x + place.width) * calc.width() / (2 * 178),
                            (2 * place.y + place.height) * calc.height() / (2 * 95));
        const QPushButton* button = calc.Button(place.id);
        EXPECT_TRUE(QRect(button->mapTo(&calc, QPoint(0, 0)), button->size()).contains(centre))
            << button->text().toStdString() << " at " << button->mapTo(&calc, QPoint(0, 0)).x() << ","
            << button->mapTo(&calc, QPoint(0, 0)).y() << " " << button->width() << "x" << button->height() << ", centre "
            << centre.x() << "," << centre.y();
    }
}

// Typed keys against the same keys clicked, on two calculators side by side: the same display
// after every key and the same beeps, refusals included; Enter and Escape never close it.
TEST(CalculatorKeyboard, TypedKeysDoWhatTheirButtonsDo)
{
    struct Row {
        const char* name;
        std::vector<std::pair<Qt::Key, char>> typed;  // key and the character it types
        std::vector<CalcKey> clicked;
    };
    const auto chars = [](const std::string& keys) {
        std::vector<std::pair<Qt::Key, char>> typed;
        for (const char c : keys) {
            Qt::Key key = Qt::Key(QChar(c).toUpper().unicode());
            typed.push_back({key, c});
        }
        return typed;
    };
    std::vector<Row> rows = {
        {"a chain of operators", chars("12+3*2="), {K::Digit1, K::Digit2, K::Plus, K::Digit3, K::Times, K::Digit2, K::Equals}},
        {"x is times too, and X", chars("4x2X3="), {K::Digit4, K::Times, K::Digit2, K::Times, K::Digit3, K::Equals}},
        {"division by a point beeps and clears", chars("8/.="), {K::Digit8, K::Divide, K::Point, K::Equals}},
        {"a leading zero beeps", chars("0"), {K::Digit0}},
        {"the tenth digit beeps", chars("1234567890"), {K::Digit1, K::Digit2, K::Digit3, K::Digit4, K::Digit5, K::Digit6, K::Digit7, K::Digit8, K::Digit9, K::Digit0}},
        {"minus and a second point", chars("5-1..5="), {K::Digit5, K::Minus, K::Digit1, K::Point, K::Point, K::Digit5, K::Equals}},
    };
    rows.push_back({"Enter is =", {{Qt::Key_5, '5'}, {Qt::Key_Plus, '+'}, {Qt::Key_Return, '\r'}}, {K::Digit5, K::Plus, K::Equals}});
    rows.push_back({"keypad Enter is = too", {{Qt::Key_7, '7'}, {Qt::Key_Plus, '+'}, {Qt::Key_Enter, '\r'}}, {K::Digit7, K::Plus, K::Equals}});
    rows.push_back({"Backspace is CE", {{Qt::Key_9, '9'}, {Qt::Key_Plus, '+'}, {Qt::Key_2, '2'}, {Qt::Key_Backspace, '\b'},
                                         {Qt::Key_3, '3'}, {Qt::Key_Equal, '='}},
                    {K::Digit9, K::Plus, K::Digit2, K::ClearEntry, K::Digit3, K::Equals}});
    rows.push_back({"Delete is CE", {{Qt::Key_4, '4'}, {Qt::Key_Delete, 0}}, {K::Digit4, K::ClearEntry}});
    rows.push_back({"Escape is C", {{Qt::Key_6, '6'}, {Qt::Key_Plus, '+'}, {Qt::Key_Escape, 0}, {Qt::Key_Equal, '='}},
                    {K::Digit6, K::Plus, K::Clear, K::Equals}});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedPrompts typedPrompts;
        ScriptedPrompts clickedPrompts;
        TCalculator typed(typedPrompts);
        TCalculator clicked(clickedPrompts);
        typed.show();
        clicked.show();
        ASSERT_EQ(row.typed.size(), row.clicked.size());
        for (std::size_t k = 0; k < row.typed.size(); ++k) {
            const auto [key, c] = row.typed[k];
            const Qt::KeyboardModifiers shift = (c == '+' || c == '*') ? Qt::ShiftModifier : Qt::NoModifier;
            QKeyEvent press(QEvent::KeyPress, key, shift, c ? QString(QChar(c)) : QString());
            QApplication::sendEvent(&typed, &press);
            QTest::mouseClick(clicked.Button(row.clicked[k]), Qt::LeftButton);
            EXPECT_EQ(typed.DisplayText(), clicked.DisplayText()) << "after key " << k;
            EXPECT_EQ(typedPrompts.beeps.size(), clickedPrompts.beeps.size()) << "after key " << k;
        }
        EXPECT_TRUE(typed.isVisible());
    }
}

// The keypad's decimal key types "," on German and Russian keyboards and "." on others: either
// way it is the point. A "," from the letters' rows is refused with the message that asks for
// a point, and the display keeps what it had.
TEST_F(CalculatorWindow, TheKeypadsDecimalKeyIsThePointAndACommaIsRefusedInWords)
{
    const struct {
        const char* name;
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        const char* afterKey;
        const char* display;  // after a 5
        int messages;
    } rows[] = {
        {"the keypad's key typing a comma", Qt::Key_Comma, ",", Qt::KeypadModifier, "2.", "2.5", 0},
        {"the keypad's key typing a point", Qt::Key_Period, ".", Qt::KeypadModifier, "2.", "2.5", 0},
        {"a comma from the letters' rows", Qt::Key_Comma, ",", Qt::NoModifier, "2", "25", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        calc.ClearAll();
        prompts.messages.clear();
        QTest::keyClick(&calc, Qt::Key_2);
        QKeyEvent press(QEvent::KeyPress, row.key, row.modifiers, QString::fromLatin1(row.text));
        QApplication::sendEvent(&calc, &press);
        EXPECT_EQ(calc.DisplayText(), row.afterKey);
        QTest::keyClick(&calc, Qt::Key_5);
        EXPECT_EQ(calc.DisplayText(), row.display);
        ASSERT_EQ(int(prompts.messages.size()), row.messages);
        if (row.messages) {
            EXPECT_EQ(prompts.messages[0].text, "Use a decimal point, as in 2.5");
        }
    }
    EXPECT_TRUE(prompts.beeps.empty());
}

TEST_F(CalculatorWindow, ATypedKeyShowsItsButtonPressedForAMoment)
{
    calc.Button(K::Digit5)->setFocus();
    QTest::keyClick(calc.Button(K::Digit5), Qt::Key_8);
    EXPECT_EQ(calc.DisplayText(), "8") << "typed on a focused button, the key still goes to the calculator";
    EXPECT_TRUE(calc.Button(K::Digit8)->isDown());
    QTRY_VERIFY_WITH_TIMEOUT(!calc.Button(K::Digit8)->isDown(), 2000);
    // Keys with Ctrl or Alt, and letters other than x, press nothing.
    QTest::keyClick(&calc, Qt::Key_5, Qt::ControlModifier);
    QTest::keyClick(&calc, Qt::Key_A);
    EXPECT_EQ(calc.DisplayText(), "8");
}

// A close from the window system, or the program quitting, hides the window like the pane does.
TEST_F(CalculatorWindow, CloseHidesItForThePaneToShowAgain)
{
    Click(K::Digit5);
    EXPECT_TRUE(calc.close());
    EXPECT_FALSE(calc.isVisible());
    calc.show();
    ClickAll({K::Plus, K::Digit3, K::Equals});
    EXPECT_EQ(calc.DisplayText(), "8");
}

TEST_F(CalculatorWindow, PaneMovesHidesShowsAndClearsIt)
{
    ClickAll({K::Digit4, K::Plus, K::Digit2});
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
    ClickAll({K::Digit7, K::Times, K::Digit6, K::Equals});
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
    EXPECT_EQ(QApplication::focusWidget(), calc.Button(CalcKey::Exponent));
    std::vector<std::string> order;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        order.push_back(static_cast<QPushButton*>(QApplication::focusWidget())->text().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, expected);
    // Round to the first key.
    EXPECT_EQ(QApplication::focusWidget(), calc.Button(CalcKey::Exponent));

    QPushButton* seven = calc.Button(CalcKey::Digit7);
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

    EXPECT_FALSE(calc.TakeKeyboard());
    calc.Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calc));
    EXPECT_TRUE(calc.TakeKeyboard());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&calc));

    // Closed by the window manager while wanted: F6 puts it back on show as it was left.
    QTest::mouseClick(calc.Button(CalcKey::Digit7), Qt::LeftButton);
    ASSERT_TRUE(calc.close());
    ASSERT_FALSE(calc.isVisible());
    EXPECT_TRUE(calc.TakeKeyboard());
    EXPECT_TRUE(calc.isVisible());
    EXPECT_EQ(calc.DisplayText(), "7");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&calc));

    // Put away by its pane, it stays away.
    calc.PutAway();
    EXPECT_FALSE(calc.isVisible());
    EXPECT_FALSE(calc.TakeKeyboard());
    calc.Reopen();
    EXPECT_FALSE(calc.isVisible());
}
