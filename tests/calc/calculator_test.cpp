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
    for (const auto& [first, last] : {std::pair{216, 223}, std::pair{200, 214}}) {
        QWidget* frame = calc.Button(first)->parentWidget();
        EXPECT_NE(frame, &calc);
        for (int id = first; id <= last; ++id)
            EXPECT_EQ(calc.Button(id)->parentWidget(), frame) << id;
    }
    EXPECT_EQ(calc.Button(224)->parentWidget(), calc.Button(200)->parentWidget()) << "the point among the digits";
    EXPECT_EQ(calc.Button(227)->parentWidget(), &calc) << "EE in the top row";
    ClickAll({201, 213, 203, 214, 213, 201, 200, 200, 200, 200, 214, 228});
    EXPECT_EQ(calc.DisplayText(), "-3.3333333e-05");
    EXPECT_EQ(CutTexts(calc), QStringList());
}

// The window keeps the proportions of its table (178 x 95 dialog units): the centre of each
// key's place in the table, scaled to the window, lies on that key, as a student who knows the
// calculator's picture, or a desktop test, finds it.
TEST_F(CalculatorWindow, KeysStandWhereTheTableHasThemInProportion)
{
    const struct {
        int id;
        int x, y, width, height;
    } places[] = {
        {227, 6, 5, 18, 14},   {228, 28, 5, 18, 14},  {229, 120, 3, 18, 14}, {215, 160, 3, 13, 14},
        {216, 7, 28, 25, 14},  {221, 67, 47, 25, 14}, {222, 9, 68, 30, 14},  {223, 45, 68, 45, 14},
        {207, 98, 21, 13, 14}, {205, 116, 39, 13, 14}, {200, 98, 74, 13, 14}, {213, 158, 74, 13, 14},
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
        std::vector<int> clicked;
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
        {"a chain of operators", chars("12+3*2="), {201, 202, 210, 203, 212, 202, 214}},
        {"x is times too, and X", chars("4x2X3="), {204, 212, 202, 212, 203, 214}},
        {"division by a point beeps and clears", chars("8/.="), {208, 213, 224, 214}},
        {"a leading zero beeps", chars("0"), {200}},
        {"the tenth digit beeps", chars("1234567890"), {201, 202, 203, 204, 205, 206, 207, 208, 209, 200}},
        {"minus and a second point", chars("5-1..5="), {205, 211, 201, 224, 224, 205, 214}},
    };
    rows.push_back({"Enter is =", {{Qt::Key_5, '5'}, {Qt::Key_Plus, '+'}, {Qt::Key_Return, '\r'}}, {205, 210, 214}});
    rows.push_back({"keypad Enter is = too", {{Qt::Key_7, '7'}, {Qt::Key_Plus, '+'}, {Qt::Key_Enter, '\r'}}, {207, 210, 214}});
    rows.push_back({"Backspace is CE", {{Qt::Key_9, '9'}, {Qt::Key_Plus, '+'}, {Qt::Key_2, '2'}, {Qt::Key_Backspace, '\b'},
                                         {Qt::Key_3, '3'}, {Qt::Key_Equal, '='}},
                    {209, 210, 202, 226, 203, 214}});
    rows.push_back({"Delete is CE", {{Qt::Key_4, '4'}, {Qt::Key_Delete, 0}}, {204, 226}});
    rows.push_back({"Escape is C", {{Qt::Key_6, '6'}, {Qt::Key_Plus, '+'}, {Qt::Key_Escape, 0}, {Qt::Key_Equal, '='}},
                    {206, 210, 215, 214}});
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

TEST_F(CalculatorWindow, ATypedKeyShowsItsButtonPressedForAMoment)
{
    calc.Button(205)->setFocus();
    QTest::keyClick(calc.Button(205), Qt::Key_8);
    EXPECT_EQ(calc.DisplayText(), "8") << "typed on a focused button, the key still goes to the calculator";
    EXPECT_TRUE(calc.Button(208)->isDown());
    QTRY_VERIFY_WITH_TIMEOUT(!calc.Button(208)->isDown(), 2000);
    // Keys with Ctrl or Alt, and letters other than x, press nothing.
    QTest::keyClick(&calc, Qt::Key_5, Qt::ControlModifier);
    QTest::keyClick(&calc, Qt::Key_A);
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
