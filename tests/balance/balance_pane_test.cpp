// SPDX-License-Identifier: GPL-3.0-or-later
// The balancing pane with a scripted generator, scripted prompts and a frame that records
// being handed control back: the drawing, the keys, the check and the cycle.
#include "balance/balance_pane.h"
#include "chem/reaction_bank.h"
#include "platform/fonts.h"
#include "support/frame_fakes.h"
#include "support/reactions.h"
#include "support/recording_canvas.h"
#include "support/scripted.h"
#include "support/text_print.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using BalancingReactions::Carbonate;
using BalancingReactions::Sodium;

const QString CompletionText =
    "You have completed all of the reactions. If you would like to do them again press F2.";

// Fixture for the pane, driven by keys and looked at through a RecordingCanvas. The script objects
// given to the pane stay in the fixture, so a test can queue draws and answers before a key and
// read beeps and messages after it.
class BalanceWindowTest : public ::testing::Test {
protected:
    void TearDown() override { ExpectScriptsUsedUp(random, prompts); }

    // Poses the reaction of the catalogue at index (the generator draws it at once).
    void Pose(int index)
    {
        // The range queued with the index is the size of the list in use: 2 for the built-in
        // reactions, 1 for a list of a single equation.
        random.PushIndex(index, int(pane.Exercise().Reactions().size()));
        ASSERT_EQ(pane.NextReaction(), 1);
        ASSERT_EQ(pane.Exercise().Current(), pane.Exercise().Reactions()[index].get());
    }

    // A fresh cycle, so that a table row can pose any reaction.
    void StartOver()
    {
        // A cycle poses each of the two built-in reactions once, so a loop over more rows than
        // that would run into the end of the cycle without this reset.
        pane.UseReactions(TReactionSource{});
    }

    // Types keys into the pane as the keyboard would: '\t' Tab, '\r' Enter, '\b' Backspace,
    // '\x1b' Escape, anything else as its character.
    void Type(const std::string& keys)
    {
        // The keys go straight to the pane, and each is handled before the next is sent, so a '\r'
        // anywhere in the string may open a prompt: queue its answer before calling Type.
        for (const char c : keys) {
            switch (c) {
            case '\t': QTest::keyClick(&pane, Qt::Key_Tab); break;
            case '\r': QTest::keyClick(&pane, Qt::Key_Return); break;
            case '\b': QTest::keyClick(&pane, Qt::Key_Backspace); break;
            case '\x1b': QTest::keyClick(&pane, Qt::Key_Escape); break;
            default: QTest::keyClick(&pane, c); break;
            }
        }
    }

    // The first five blanks, as many as the largest built-in reaction has.
    std::vector<int> TypedEntries() const
    {
        // Blanks past the end of a reaction read as 1, as do all five when none is posed, so the
        // sodium reaction gives a fifth entry of 1.
        std::vector<int> typed;
        for (int i = 0; i < 5; ++i)
            typed.push_back(pane.Exercise().Typed(i));
        return typed;
    }

    ScriptedRandom random;
    ScriptedPrompts prompts;
    BalancePane pane{nullptr, random, prompts};
    // Built last because it watches the pane, and so destroyed before it. Its count is of
    // completed cycles.
    CycleWatch cycles{pane};
};

// The equation line as a student reads it: formula characters (a "_" prefix marks a
// subscript), the separators, and where each substance's blank and formula begin.
enum class Piece { Blank, Gap, Char, Subscript, Separator };
// Blank and Gap carry their spaces only for the width they take up; Place makes no draw call for
// them.
struct Token {
    Piece piece;
    QString text;
};

std::vector<Token> Tokens(std::initializer_list<QString> words)
{
    // "|" opens a substance (its blank, then "  "), "." closes it (" "), "+" and "->" are the
    // separators, "_2" a subscript, anything else one full-size character.
    std::vector<Token> tokens;
    // Each word must have at least one character, since the test for a subscript reads w[0]. A
    // count of two digits is given as two words, so 12 is "_1", "_2".
    for (const QString& w : words) {
        if (w == "|")
            tokens.push_back({Piece::Blank, "  "});
        else if (w == ".")
            tokens.push_back({Piece::Gap, " "});
        else if (w == "+")
            tokens.push_back({Piece::Separator, "  +  "});
        else if (w == "->")
            tokens.push_back({Piece::Separator, "  ->  "});
        else if (w[0] == '_')
            tokens.push_back({Piece::Subscript, w.mid(1)});
        else
            tokens.push_back({Piece::Char, w});
    }
    return tokens;
}

// What a painted equation should consist of: the text calls in the order they are made, and the x
// of each substance's blank.
struct ExpectedLine {
    std::vector<DrawCall> texts;
    std::vector<int> blanks;
};

// Places the tokens from x = 15: full-size pieces at y 100 in the big font, subscripts at
// y 113 in the small font, each advancing x by its own width.
ExpectedLine Place(const std::vector<Token>& tokens, const QFont& big, const QFont& small)
{
    ExpectedLine line;
    int x = 15;
    for (const Token& t : tokens) {
        switch (t.piece) {
        case Piece::Blank:
            // A blank lies 10 to the left of the pen before the two spaces are added: the first is
            // at 15 - 10 = 5, the value BlankX[0] is held to below.
            line.blanks.push_back(x - 10);
            x += Fonts::TextWidth(big, t.text);
            break;
        case Piece::Gap: x += Fonts::TextWidth(big, t.text); break;
        case Piece::Subscript:
            line.texts.push_back({DrawCall::Kind::Text, x, 113, 0, 0, t.text, small, Colors::Black, BackgroundMode::Transparent});
            x += Fonts::TextWidth(small, t.text);
            break;
        case Piece::Char:
        case Piece::Separator:
            line.texts.push_back({DrawCall::Kind::Text, x, 100, 0, 0, t.text, big, Colors::Black, BackgroundMode::Transparent});
            x += Fonts::TextWidth(big, t.text);
            break;
        }
    }
    return line;
}

// Every mismatch is reported, since EXPECT goes on after a failure, and where tells which table
// row it came from. Only the fields of a text call are compared, not the end point that a line
// has.
void ExpectSameText(const DrawCall& actual, const DrawCall& expected, const std::string& where)
{
    EXPECT_EQ(actual.text, expected.text) << where;
    EXPECT_EQ(actual.x, expected.x) << where << " \"" << expected.text << "\"";
    EXPECT_EQ(actual.y, expected.y) << where << " \"" << expected.text << "\"";
    EXPECT_EQ(actual.font, expected.font) << where << " \"" << expected.text << "\"";
    EXPECT_EQ(actual.color, expected.color) << where << " \"" << expected.text << "\"";
    EXPECT_EQ(actual.mode, expected.mode) << where << " \"" << expected.text << "\"";
}

struct EquationRow {
    const char* name;
    int reaction;
    std::vector<Token> tokens;
};

}  // namespace

TEST_F(BalanceWindowTest, FontsHaveCellHeightsThirtyAndTwenty)
{
    EXPECT_EQ(Fonts::CellHeight(pane.BigFont), 30);
    EXPECT_EQ(Fonts::CellHeight(pane.SmallFont), 20);
    EXPECT_EQ(pane.BigFont.styleHint(), QFont::SansSerif);
}

TEST_F(BalanceWindowTest, PaintsNothingWithoutAReaction)
{
    RecordingCanvas dc;
    pane.Paint(dc);
    EXPECT_TRUE(dc.Calls().empty());
    // Nor is any piece of the picture built before the first reaction.
    EXPECT_TRUE(pane.findChildren<QWidget*>().isEmpty());
}

TEST_F(BalanceWindowTest, PaintsEachEquationCharacterBySubscriptRuleWithSeparatorsAndBlanks)
{
    const std::vector<EquationRow> rows = {
        {"sodium and water", Sodium,
         Tokens({"|", "N", "a", ".", "+", "|", "H", "_2", "O", ".", "->", "|", "N", "a", "O", "H", ".", "+", "|", "H",
                 "_2", "."})},
        {"carbonate and acid", Carbonate,
         Tokens({"|", "C", "a", "C", "O", "_3", ".", "+", "|", "H", "C", "l", ".", "->", "|", "C", "O", "_2", ".",
                 "+", "|", "C", "a", "C", "l", "_2", ".", "+", "|", "H", "_2", "O", "."})},
    };
    for (const EquationRow& row : rows) {
        StartOver();
        Pose(row.reaction);
        // The fonts are the pane's own, so the expected x values follow whatever widths this
        // machine's fonts have.
        const ExpectedLine expected = Place(row.tokens, pane.BigFont, pane.SmallFont);

        RecordingCanvas dc;
        const QFont before = dc.Font();
        pane.Paint(dc);
        const std::vector<DrawCall> texts = dc.Texts();
        // Four more texts follow the equation, the marker and three instructions. Checked before
        // the loops, which index into texts without looking at its size.
        ASSERT_GE(texts.size(), expected.texts.size() + 4) << row.name;
        for (std::size_t i = 0; i < expected.texts.size(); ++i)
            ExpectSameText(texts[i], expected.texts[i], row.name);
        for (std::size_t i = 0; i < expected.blanks.size(); ++i)
            EXPECT_EQ(pane.BlankX[i], expected.blanks[i]) << row.name << " blank " << i;
        EXPECT_EQ(pane.BlankX[0], 5) << row.name;

        // The red marker under the first blank, then (nothing typed) the three instructions.
        const std::size_t after = expected.texts.size();
        ExpectSameText(texts[after], {DrawCall::Kind::Text, 5, 100, 0, 0, " _ ", pane.BigFont, Colors::Red, BackgroundMode::Transparent},
                       row.name);
        const char* instructions[] = {"Use the tab key to move from compound to compound.",
                                      "When completed press the enter key.",
                                      "Type the number required to balance each compound."};
        ASSERT_EQ(texts.size(), after + 4) << row.name;
        for (int k = 0; k < 3; ++k)
            ExpectSameText(texts[after + 1 + std::size_t(k)],
                           {DrawCall::Kind::Text, 10, 250 + 30 * k, 0, 0, instructions[k], pane.SmallFont, Colors::Blue,
                            BackgroundMode::Transparent},
                           row.name);
        EXPECT_EQ(dc.Font(), before) << row.name << ": the font is restored";
    }
}

TEST_F(BalanceWindowTest, SixSubstancesHaveSixBlanksToTypeAndCheck)
{
    // Built by hand with its coefficients, not parsed. They balance: Ca 3 | 3, P 2 | 2, Si 3 | 3,
    // C 5 | 5, and O 8 + 6 = 14 on the left, 9 + 5 = 14 on the right.
    auto six = std::make_unique<TEquation>();
    // Ca3(PO4)2 + 3 SiO2 + 5 C -> 3 CaSiO3 + 5 CO + 2 P
    const std::pair<const char*, int> substances[] = {{"Ca3(PO4)2", 1}, {"SiO2", 3}, {"C", 5},
                                                      {"CaSiO3", 3}, {"CO", 5}, {"P", 2}};
    for (std::size_t i = 0; i < std::size(substances); ++i)
        six->Chemicals.push_back(std::make_unique<TChemical>(std::int16_t(substances[i].second),
                                                             i < 3 ? Side::Reactant : Side::Product, substances[i].first));
    TReactionList reactions;
    reactions.push_back(std::move(six));
    pane.Exercise().UseReactions(std::move(reactions));
    Pose(0);
    Type("\t\t\t\t\t");
    EXPECT_EQ(pane.Exercise().MarkedBlank(), 5);
    Type("\t");
    EXPECT_EQ(pane.Exercise().MarkedBlank(), 0) << "Tab wraps from the sixth blank to the first";
    // The first Tab passes over the blank of Ca3(PO4)2, whose coefficient is 1 and which may stay
    // empty.
    Type("\t3\t5\t3\t5\t2");
    std::vector<int> typed;
    for (int i = 0; i < 6; ++i)
        typed.push_back(pane.Exercise().Typed(i));
    EXPECT_EQ(typed, (std::vector<int>{1, 3, 5, 3, 5, 2}));
    prompts.QueueCorrect(false);
    Type("\r");
    EXPECT_EQ(pane.Exercise().CurrentStage(), BalanceExercise::Stage::Solved);
    RecordingCanvas dc;
    pane.Paint(dc);
    EXPECT_EQ(dc.TextsAt(pane.BlankX[5] + 5, 100), std::vector<QString>{"2"}) << "the sixth digit is drawn";
}

TEST_F(BalanceWindowTest, EveryCountOfAFormulaIsASubscriptButAHydratesCountIsNot)
{
    // The two sides do not balance and need not: the equation is painted, and no check is made.
    auto sugar = std::make_unique<TEquation>();
    sugar->Chemicals.push_back(std::make_unique<TChemical>(1, Side::Reactant, "C6H12O6"));
    sugar->Chemicals.push_back(std::make_unique<TChemical>(1, Side::Product, "CuSO4·5H2O"));
    TReactionList reactions;
    reactions.push_back(std::move(sugar));
    pane.Exercise().UseReactions(std::move(reactions));
    Pose(0);

    RecordingCanvas dc;
    pane.Paint(dc);
    // The 12 is drawn as two subscripts, each placed by its own width, while the 5 after the dot
    // is full size because it multiplies the whole H2O.
    const ExpectedLine expected = Place(Tokens({"|", "C", "_6", "H", "_1", "_2", "O", "_6", ".", "->", "|", "C", "u", "S",
                                                "O", "_4", "·", "5", "H", "_2", "O", "."}),
                                        pane.BigFont, pane.SmallFont);
    const std::vector<DrawCall> texts = dc.Texts();
    ASSERT_GE(texts.size(), expected.texts.size());
    for (std::size_t i = 0; i < expected.texts.size(); ++i)
        ExpectSameText(texts[i], expected.texts[i], "C6H12O6 -> CuSO4.5H2O");
}

TEST_F(BalanceWindowTest, RepaintShowsTypedDigitsInMagentaAndTheMarkerAtTheCurrentBlank)
{
    Pose(Carbonate);
    // 2 into blank 1, 7 into blank 4, round to blank 1 and empty it, then 3 into blank 3.
    Type("\t2\t\t\t7\t\t1\t\t3");
    RecordingCanvas dc;
    pane.Paint(dc);

    std::vector<DrawCall> magenta, red;
    for (const DrawCall& call : dc.Texts()) {
        if (call.color == Colors::Magenta)
            magenta.push_back(call);
        if (call.color == Colors::Red)
            red.push_back(call);
    }
    ASSERT_EQ(red.size(), 1u);
    ExpectSameText(red[0], {DrawCall::Kind::Text, pane.BlankX[3], 100, 0, 0, " _ ", pane.BigFont, Colors::Red, BackgroundMode::Transparent},
                   "marker");
    // The digits come in the order of the blanks, not of typing: 3 before 7. Blank 1, emptied with
    // '1', draws nothing.
    ASSERT_EQ(magenta.size(), 2u);
    ExpectSameText(magenta[0], {DrawCall::Kind::Text, pane.BlankX[3] + 5, 100, 0, 0, "3", pane.BigFont, Colors::Magenta, BackgroundMode::Transparent},
                   "digit of blank 3");
    ExpectSameText(magenta[1], {DrawCall::Kind::Text, pane.BlankX[4] + 5, 100, 0, 0, "7", pane.BigFont, Colors::Magenta, BackgroundMode::Transparent},
                   "digit of blank 4");
}

struct KeyRow {
    const char* name;
    int reaction;
    const char* keys;
    std::vector<int> typed;
    int blank;
    int beeps;
};

TEST_F(BalanceWindowTest, KeysSetTheBlanksMoveTheMarkerOrBeep)
{
    // "29" leaves 9 because a built-in blank holds one digit. In the '1' row the first Tab marks
    // blank 1 and five more go once round the five blanks back to it, where '1' stands for an
    // empty blank.
    const std::vector<KeyRow> rows = {
        {"Tab visits the four blanks in turn", Sodium, "\t\t\t", {1, 1, 1, 1, 1}, 3, 0},
        {"Tab wraps from the fourth blank to the first", Sodium, "\t\t\t\t", {1, 1, 1, 1, 1}, 0, 0},
        {"Tab visits the five blanks in turn", Carbonate, "\t\t\t\t", {1, 1, 1, 1, 1}, 4, 0},
        {"Tab wraps from the fifth blank to the first and on", Carbonate, "\t\t\t\t\t\t", {1, 1, 1, 1, 1}, 1, 0},
        {"a digit fills the current blank", Sodium, "\t\t4", {1, 1, 4, 1, 1}, 2, 0},
        {"a new digit replaces the old one", Sodium, "29", {9, 1, 1, 1, 1}, 0, 0},
        {"'1' empties a blank that shows 2", Carbonate, "\t2\t\t\t\t\t1", {1, 1, 1, 1, 1}, 1, 0},
        {"every blank keeps its own digit", Carbonate, "2\t3\t4\t5\t6", {2, 3, 4, 5, 6}, 4, 0},
        {"'0' beeps and changes nothing", Sodium, "2\t0", {2, 1, 1, 1, 1}, 1, 1},
        {"Backspace beeps and leaves the digit", Sodium, "3\b", {3, 1, 1, 1, 1}, 0, 1},
        {"space, letters and Escape beep", Sodium, " a?\x1b", {1, 1, 1, 1, 1}, 0, 4},
    };
    for (const KeyRow& row : rows) {
        StartOver();
        prompts.beeps.clear();
        Pose(row.reaction);
        Type(row.keys);
        EXPECT_EQ(TypedEntries(), row.typed) << row.name;
        EXPECT_EQ(pane.Exercise().MarkedBlank(), row.blank) << row.name;
        // Paint is not called in this test, so the blanks must already be laid out by posing and
        // the keys.
        EXPECT_EQ(pane.MarkerX(), pane.BlankX[row.blank]) << row.name;
        EXPECT_EQ(prompts.beeps, std::vector<Sound>(std::size_t(row.beeps), Sound::Hand)) << row.name;
        EXPECT_TRUE(prompts.messages.empty()) << row.name;
    }
}

TEST_F(BalanceWindowTest, KeysAreJudgedByTheCharacterTheyType)
{
    // Each key is pressed once after '2' was typed into the first blank of Na + H2O.
    struct Press {
        // Key and text are set apart from each other because the same keystroke may be reported
        // with or without its character, as the two Shift+Tab rows show.
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;  // as the keyboard reports it (UTF-8)
        std::vector<int> typed;
        int blank;
        int beeps;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Press presses[] = {
        {"Shift+Tab types Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", {2, 1, 1, 1, 1}, 1, 0},
        {"Shift+Tab with its Tab character", Qt::Key_Backtab, Qt::ShiftModifier, "\t", {2, 1, 1, 1, 1}, 1, 0},
        {"Ctrl+A types a control character", Qt::Key_A, Qt::ControlModifier, "\x01", {2, 1, 1, 1, 1}, 0, 1},
        {"Ctrl+Q reported without its character", Qt::Key_Q, Qt::ControlModifier, "", {2, 1, 1, 1, 1}, 0, 1},
        {"Ctrl+H types Backspace", Qt::Key_H, Qt::ControlModifier, "\b", {2, 1, 1, 1, 1}, 0, 1},
        {"Ctrl+[ types Escape", Qt::Key_BracketLeft, Qt::ControlModifier, "\x1b", {2, 1, 1, 1, 1}, 0, 1},
        {"Ctrl+I types Tab", Qt::Key_I, Qt::ControlModifier, "\t", {2, 1, 1, 1, 1}, 1, 0},
        {"Ctrl+Enter types a line feed", Qt::Key_Return, Qt::ControlModifier, "\n", {2, 1, 1, 1, 1}, 0, 1},
        {"Ctrl+Backspace types Delete", Qt::Key_Backspace, Qt::ControlModifier, "\x7f", {2, 1, 1, 1, 1}, 0, 1},
        {"Ctrl+3 types nothing", Qt::Key_3, Qt::ControlModifier, "", {2, 1, 1, 1, 1}, 0, 0},
        {"Ctrl+Tab types nothing", Qt::Key_Tab, Qt::ControlModifier, "\t", {2, 1, 1, 1, 1}, 0, 0},
        {"Alt+A belongs to the menus", Qt::Key_A, Qt::AltModifier, "a", {2, 1, 1, 1, 1}, 0, 0},
        {"F5 types nothing", Qt::Key_F5, none, "", {2, 1, 1, 1, 1}, 0, 0},
        {"a letter outside ASCII is no digit", Qt::Key_Eacute, none, "\u00e9", {2, 1, 1, 1, 1}, 0, 1},
        {"a keypad digit is a digit", Qt::Key_7, Qt::KeypadModifier, "7", {7, 1, 1, 1, 1}, 0, 0},
        {"a digit typed with Shift is a digit", Qt::Key_4, Qt::ShiftModifier, "4", {4, 1, 1, 1, 1}, 0, 0},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.name);
        StartOver();
        Pose(Sodium);
        // The 2 gives each press something to spoil: a key wrongly taken as a digit would replace
        // it, and one wrongly taken as '1' would empty it.
        Type("2");
        prompts.beeps.clear();
        // The event is made by hand because QTest::keyClick would work out the text from the key.
        // sendEvent delivers it at once and does not take ownership, so it may live on the stack.
        QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers, QString::fromUtf8(press.text));
        QCoreApplication::sendEvent(&pane, &event);
        EXPECT_EQ(TypedEntries(), press.typed);
        EXPECT_EQ(pane.Exercise().MarkedBlank(), press.blank);
        EXPECT_EQ(pane.MarkerX(), pane.BlankX[press.blank]);
        EXPECT_EQ(prompts.beeps, std::vector<Sound>(std::size_t(press.beeps), Sound::Hand));
        EXPECT_TRUE(prompts.messages.empty());
    }
}

TEST_F(BalanceWindowTest, TheMarkerStartsUnderTheFirstBlankOfEveryReaction)
{
    Pose(Carbonate);
    Type("\t\t5");
    // The carbonate reaction is left with its marker on the third blank and a 5 typed; none of
    // that may carry over.
    Pose(Sodium);
    EXPECT_EQ(pane.MarkerX(), 5);
    EXPECT_EQ(pane.Exercise().MarkedBlank(), 0);
    EXPECT_EQ(TypedEntries(), (std::vector<int>{1, 1, 1, 1, 1}));
    // The blanks are those of the new reaction before any paint, so Tab lands correctly.
    Type("\t");
    RecordingCanvas dc;
    // Read before Paint and compared after it, so a marker that took its place only while painting
    // would fail here.
    const std::int16_t before = pane.MarkerX();
    pane.Paint(dc);
    EXPECT_EQ(before, pane.BlankX[1]);
}

// Octane's coefficients need two digits: its blanks leave room for them before each formula
// and its marker underlines both.
TEST_F(BalanceWindowTest, BlanksOfTwoDigitsHoldThemClearOfTheFormulas)
{
    TReactionList reactions;
    reactions.push_back(EquationFrom(ParseReactionLine(u"C8H18 + O2 -> CO2 + H2O"), TExercise::Balancing));
    pane.Exercise().UseReactions(std::move(reactions));
    Pose(0);
    Type("2\t25\t16\t18");
    RecordingCanvas dc;
    pane.Paint(dc);
    const QString formulas[] = {"C", "O", "C", "H"};  // the first letter of each formula
    const QString digits[] = {"2", "25", "16", "18"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::vector<QString> typed = dc.TextsAt(pane.BlankX[i] + 5, 100);
        ASSERT_EQ(typed, std::vector<QString>{digits[i]});
        const int end = pane.BlankX[i] + 5 + Fonts::TextWidth(pane.BigFont, digits[i]);
        // In a blank of one digit the formula begins at BlankX + 10 plus two spaces; here the
        // width of one more digit is added.
        const int start = pane.BlankX[i] + 10 + Fonts::TextWidth(pane.BigFont, "  ") + Fonts::TextWidth(pane.BigFont, "0");
        EXPECT_EQ(dc.TextsAt(start, 100), std::vector<QString>{formulas[i]});
        EXPECT_LE(end, start);
        EXPECT_LE(pane.BlankRect(i).right(), start);
    }
    // The last blank typed into is still marked; its marker has two underscores where a blank of
    // one digit has one.
    EXPECT_EQ(dc.TextsAt(pane.BlankX[3], 100), std::vector<QString>{" __ "});
    // 2, 25, 16, 18 is the solution: C 16 | 16, H 36 | 36, O 50 | 32 + 18 = 50.
    prompts.QueueCorrect(false);
    Type("\r");
    EXPECT_EQ(pane.Exercise().CurrentStage(), BalanceExercise::Stage::Solved);
}

// The atoms of the last check as a pair of bars an element, between the line and the
// instructions: the left bar ends where the right one begins, mirrored about the arrow, and
// the two are as long as each other exactly where the element is balanced.
TEST_F(BalanceWindowTest, EachCheckDrawsTheAtomsOfEachSideAsBars)
{
    // One pair as measured. The colour is that of the left bar; the lambda checks that the right
    // one has the same.
    struct Bars {
        int leftLength, rightLength;
        QColor color;
    };
    const auto bars = [this] {
        RecordingCanvas dc;
        pane.Paint(dc);
        std::vector<Bars> found;
        std::set<int> middles;  // twice the x about which each pair stands
        const std::vector<DrawCall>& calls = dc.Calls();
        // Two Line calls side by side are taken as a pair, and the extra ++i keeps the right bar
        // from being read as the left of a next pair. Writing i + 1 < size also copes with an
        // empty list, where size - 1 would wrap round.
        for (std::size_t i = 0; i + 1 < calls.size(); ++i)
            if (calls[i].kind == DrawCall::Kind::Line && calls[i + 1].kind == DrawCall::Kind::Line) {
                const DrawCall& left = calls[i];
                const DrawCall& right = calls[i + 1];
                EXPECT_EQ(left.y, right.y);
                // The subscripts start at y 113 in a font 20 high, which ends at 133; the
                // instructions start at 250.
                EXPECT_GT(left.y - 4, 133) << "below the line's subscripts";
                EXPECT_LT(left.y + 4, 250) << "above the instructions";
                // The sum of the two inner ends is twice the middle between them, so it stays
                // whole and needs no rounding. One value in the set means one axis for every pair.
                middles.insert(left.x2 + right.x);
                found.push_back({left.x2 - left.x, right.x2 - right.x, left.pen.color()});
                EXPECT_EQ(left.pen.color(), right.pen.color());
                ++i;
            }
        EXPECT_LE(middles.size(), 1u) << "every pair stands about the arrow";
        return found;
    };
    Pose(Sodium);
    EXPECT_TRUE(bars().empty()) << "nothing is drawn before the first check";
    Type("2\t3\r");  // 2 Na + 3 H2O -> NaOH + H2: Na 2 | 1, H 6 | 3, O 3 | 1
    // The H on the right is 1 from NaOH plus 2 from H2. All three elements are off, so all three
    // pairs are red.
    std::vector<Bars> checked = bars();
    ASSERT_EQ(checked.size(), 3u);
    for (const Bars& b : checked)
        EXPECT_EQ(b.color, Colors::Red);
    EXPECT_EQ(checked[0].leftLength, 2 * checked[0].rightLength) << "Na 2 | 1";
    EXPECT_EQ(checked[1].leftLength, 2 * checked[1].rightLength) << "H 6 | 3";
    EXPECT_EQ(checked[2].leftLength, 3 * checked[2].rightLength) << "O 3 | 1";

    // Typing redraws nothing of them; the next Enter does.
    Type("\b2\t2");
    // Backspace beeps and leaves the 3, then 2 replaces it and the next blank gets 2. O would now
    // be 2 | 2, but its left bar keeps the length for 3 atoms until Enter.
    EXPECT_EQ(bars()[2].leftLength, checked[2].leftLength);
    prompts.QueueCorrect(false);
    Type("\r");
    checked = bars();
    ASSERT_EQ(checked.size(), 3u);
    for (const Bars& b : checked) {
        EXPECT_EQ(b.leftLength, b.rightLength);
        EXPECT_EQ(b.color, Colors::Blue);
    }
    // Spoken as the tally is.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&pane);
    QString picture;
    // The bars are looked for as a child with the role Graphic. If there were none, picture would
    // stay empty and the comparison below fail.
    for (int i = 0; i < accessible->childCount(); ++i)
        if (accessible->child(i)->role() == QAccessible::Graphic)
            picture = accessible->child(i)->text(QAccessible::Name);
    EXPECT_EQ(picture, "Atoms on the left and on the right: Na 2 and 2; H 4 and 4; O 2 and 2.");
}

struct CheckRow {
    const char* name;
    int reaction;
    const char* keys;
    bool right;
};

TEST_F(BalanceWindowTest, EnterChecksEveryCoefficientAnEmptyBlankCountingAsOne)
{
    // The multiple 4, 4, 4, 2 balances the atoms but is judged wrong, as only the lowest terms
    // count. In the third row four Tabs go from the last blank round to itself, where '1' empties
    // the 2.
    const std::vector<CheckRow> rows = {
        {"sodium: 2, 2, 2 and the last blank empty", Sodium, "2\t2\t2", true},
        {"sodium: 2, 2, 2 and '1' typed last", Sodium, "2\t2\t2\t1", true},
        {"sodium: a 2 emptied with '1' counts as 1", Sodium, "2\t2\t2\t2\t\t\t\t1", true},
        {"sodium: the multiple 4, 4, 4, 2 is wrong", Sodium, "4\t4\t4\t2", false},
        {"sodium: only the last coefficient wrong", Sodium, "2\t2\t2\t3", false},
        {"sodium: nothing typed", Sodium, "", false},
        {"carbonate: a 2 in the second blank only", Carbonate, "\t2", true},
        {"carbonate: a 2 in the first blank too", Carbonate, "2\t2", false},
        {"carbonate: nothing typed", Carbonate, "", false},
    };
    for (const CheckRow& row : rows) {
        StartOver();
        prompts.messages.clear();
        prompts.dialogs.clear();
        Pose(row.reaction);
        Type(row.keys);
        const std::vector<int> typed = TypedEntries();
        // Only a right answer opens the dialog; an answer queued for a wrong row would be left for
        // a later one.
        if (row.right)
            prompts.QueueCorrect(false);
        Type("\r");

        EXPECT_EQ(pane.Exercise().CurrentStage() == BalanceExercise::Stage::Solved, row.right) << row.name;
        EXPECT_EQ(prompts.dialogs.size(), row.right ? 1u : 0u) << row.name;
        if (row.right) {
            EXPECT_TRUE(prompts.messages.empty()) << row.name;
        } else {
            ASSERT_EQ(prompts.messages.size(), 1u) << row.name;
            EXPECT_EQ(prompts.messages[0].text, "You are incorrect!!!") << row.name;
            EXPECT_EQ(prompts.messages[0].caption, "Sorry") << row.name;
            EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation) << row.name;
        }
        // Neither answer changes what the student typed.
        EXPECT_EQ(pane.Exercise().Current(), pane.Exercise().Reactions()[row.reaction].get()) << row.name;
        EXPECT_EQ(TypedEntries(), typed) << row.name;
    }
}

TEST_F(BalanceWindowTest, ClosingTheCongratulationKeepsTheSolvedReactionAndEnterChecksAgain)
{
    Pose(Carbonate);
    Type("\t2");
    prompts.QueueCorrect(false);
    Type("\r");
    EXPECT_EQ(pane.Exercise().Current(), pane.Exercise().Reactions()[Carbonate].get());
    EXPECT_EQ(TypedEntries(), (std::vector<int>{1, 2, 1, 1, 1}));
    EXPECT_EQ(pane.Exercise().MarkedBlank(), 1);

    // Nothing was typed since, so Enter checks the same digits once more; this time the OK goes on
    // to the next reaction and uses the queued index.
    prompts.QueueCorrect(true);
    random.PushIndex(Sodium, 2);
    Type("\r");
    EXPECT_EQ(prompts.dialogs.size(), 2u);
    EXPECT_EQ(pane.Exercise().Current(), pane.Exercise().Reactions()[Sodium].get());
    EXPECT_EQ(TypedEntries(), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(BalanceWindowTest, ConfirmingEachReactionPosesTheOtherThenCompletesTheCycle)
{
    Pose(Carbonate);
    Type("\t2");
    prompts.QueueCorrect(true);
    // The next pick first draws the carbonate reaction again, which is posed already.
    random.PushIndex(Carbonate, 2);
    // The generator is asked again until it names a reaction not yet posed, so this one Enter uses
    // both indices.
    random.PushIndex(Sodium, 2);
    Type("\r");
    ASSERT_EQ(pane.Exercise().Current(), pane.Exercise().Reactions()[Sodium].get());
    EXPECT_EQ(pane.Exercise().DoneCount(), 2);
    EXPECT_EQ(pane.MarkerX(), 5);
    EXPECT_EQ(cycles.completed, 0);

    Type("2\t2\t2");
    prompts.QueueCorrect(true);
    Type("\r");
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{CompletionText});
    EXPECT_EQ(prompts.messages[0].caption, "Information");
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(cycles.completed, 1);
    EXPECT_EQ(pane.Exercise().Current(), nullptr);
    EXPECT_EQ(pane.Exercise().DoneCount(), 0);
    // Used marks a reaction as posed in this cycle; the marks must be gone or the next cycle would
    // have nothing to draw.
    for (const auto& reaction : pane.Exercise().Reactions())
        EXPECT_FALSE(reaction->Used);
    RecordingCanvas dc;
    pane.Paint(dc);
    EXPECT_TRUE(dc.Calls().empty());

    // The next cycle may pose either reaction again, the one just solved included.
    Pose(Sodium);
    EXPECT_EQ(pane.Exercise().DoneCount(), 1);
    EXPECT_EQ(cycles.completed, 1);
}

TEST_F(BalanceWindowTest, AReactionLeftUnsolvedCountsAsPosed)
{
    Pose(Sodium);
    // Posing again without solving (the student left through another exercise): the
    // abandoned reaction is not drawn a second time.
    random.PushIndex(Sodium, 2);
    random.PushIndex(Carbonate, 2);
    EXPECT_EQ(pane.NextReaction(), 1);
    EXPECT_EQ(pane.Exercise().Current(), pane.Exercise().Reactions()[Carbonate].get());

    // Both reactions have been posed, though neither was solved, so there is nothing to draw: the
    // result is 0, the completion message appears and the exercise is left without a reaction.
    EXPECT_EQ(pane.NextReaction(), 0);
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{CompletionText});
    EXPECT_EQ(cycles.completed, 1);
    EXPECT_EQ(pane.Exercise().Current(), nullptr);

    Pose(Carbonate);
    EXPECT_EQ(cycles.completed, 1);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(BalanceWindowTest, EnterWithoutAReactionChecksNothing)
{
    Type("\r2\t");
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(prompts.dialogs.empty());
    EXPECT_EQ(prompts.beeps, std::vector<Sound>(3, Sound::Hand));
    EXPECT_EQ(TypedEntries(), (std::vector<int>{1, 1, 1, 1, 1}));
}

namespace {

// After a wrong Enter the feedback line counts the atoms on each side as the digits make them,
// beside the message that stays as it was; a balanced multiple is told by what to divide. A
// screen reader gets the tally in words, as it reads neither the bar nor the star.
TEST_F(BalanceWindowTest, AWrongCheckCountsTheAtomsOrNamesTheCommonFactor)
{
    // feedback is the line as drawn, spoken the words that must occur in the accessible text; for
    // a common factor they are the same.
    struct Row {
        int reaction;
        const char* keys;
        const char* feedback;
        const char* spoken;
    };
    const char* const lowestTerms = "Balanced, but not in lowest terms: divide every coefficient by 2";
    // In the second row HCl is 2 and H2O is 3, so the right has O 2 + 3 = 5 and H 2 * 3 = 6, while
    // Cl comes out even at 2 | 2. The row 2, 4, 2, 2, 2 is twice the solution 1, 2, 1, 1, 1.
    const Row rows[] = {
        {Carbonate, "\r", "Atoms left | right (* not balanced): Ca 1 | 1, C 1 | 1, O 3 | 3, H 1 | 2 *, Cl 1 | 2 *",
         "Atoms on the left and on the right: Ca 1 and 1; C 1 and 1; O 3 and 3; H 1 and 2, not balanced; "
         "Cl 1 and 2, not balanced."},
        {Carbonate, "\t2\t\t\t3\r", "Atoms left | right (* not balanced): Ca 1 | 1, C 1 | 1, O 3 | 5 *, H 2 | 6 *, Cl 2 | 2",
         "Atoms on the left and on the right: Ca 1 and 1; C 1 and 1; O 3 and 5, not balanced; H 2 and 6, not balanced; "
         "Cl 2 and 2."},
        {Carbonate, "2\t4\t2\t2\t2\r", lowestTerms, lowestTerms},
        {Sodium, "\r", "Atoms left | right (* not balanced): Na 1 | 1, H 2 | 3 *, O 1 | 1",
         "Atoms on the left and on the right: Na 1 and 1; H 2 and 3, not balanced; O 1 and 1."},
        {Sodium, "4\t4\t4\t2\r", lowestTerms, lowestTerms},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.feedback);
        StartOver();
        Pose(row.reaction);
        QSignalSpy explained(&pane, &TPane::ExplanationShown);
        prompts.messages.clear();
        Type(row.keys);
        EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{"You are incorrect!!!"});
        EXPECT_EQ(pane.Exercise().Feedback().Shown, row.feedback);
        ASSERT_EQ(explained.count(), 1);
        RecordingCanvas dc;
        pane.Paint(dc);
        EXPECT_EQ(dc.TextsAt(10, 345), std::vector<QString>{row.feedback});
        EXPECT_TRUE(pane.AccessibleText().contains(QString::fromLatin1(row.spoken))) << pane.AccessibleText().toStdString();
    }
}

// A feedback wider than the window's view of the pane goes on further lines within it, broken
// between the elements' counts, and the Hint button moves down below it; a view wide enough
// has it on one line, where it always stood.
TEST_F(BalanceWindowTest, AFeedbackTooWideForTheViewWrapsWithinIt)
{
    const QString feedback = "Atoms left | right (* not balanced): Ca 1 | 1, C 1 | 1, O 3 | 3, H 1 | 2 *, Cl 1 | 2 *";
    QScrollArea view;
    // The pane follows the view's size, and with no frame or scroll bars the viewport is as wide
    // as the view itself, 500 and then 1200.
    view.setWidgetResizable(true);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A pane of its own, because setWidget hands it to the view. Pose works on the fixture's pane,
    // so here the draw is queued and the reaction posed by hand.
    BalancePane shown(nullptr, random, prompts);
    view.setWidget(&shown);
    view.resize(500, 600);
    view.show();
    random.PushIndex(Carbonate, int(shown.Exercise().Reactions().size()));
    ASSERT_EQ(shown.NextReaction(), 1);
    QTest::keyClick(&shown, Qt::Key_Return);
    ASSERT_EQ(shown.Exercise().Feedback().Shown, feedback);
    // Looked up after the reaction is posed, since the pane has no child widgets before. findChild
    // gives the first push button, which is taken to be the hint one.
    const auto* hint = shown.findChild<QPushButton*>();
    ASSERT_NE(hint, nullptr);

    const auto lines = [&shown, &view] {
        RecordingCanvas dc;
        shown.Paint(dc);
        QStringList drawn;
        // The loop has no end of its own: it steps down 24 at a time and returns at the first y
        // with no text at x 10.
        for (int y = 345;; y += 24) {
            const std::vector<QString> at = dc.TextsAt(10, y);
            if (at.empty())
                return drawn;
            for (const QString& text : at) {
                EXPECT_LE(10 + Fonts::TextWidth(shown.SmallFont, text), view.viewport()->width()) << text.toStdString();
                drawn << text;
            }
        }
    };
    const QStringList narrow = lines();
    ASSERT_GE(narrow.size(), 2);
    // Joined with single spaces the lines must give the whole feedback, so wrapping loses and
    // repeats nothing.
    EXPECT_EQ(narrow.join(u' '), feedback);
    for (const QString& line : narrow.mid(1))
        EXPECT_TRUE(line[0].isLetter()) << "each line starts at an element: " << line.toStdString();
    // The button moves down 24 for each extra line: it is at 380 for one line, at 404 for two. The
    // last of two lines starts at 369 and is 20 high, ending at 389, clear of the button.
    EXPECT_EQ(hint->y(), 380 + 24 * (int(narrow.size()) - 1));
    EXPECT_GT(hint->y(), 345 + 24 * (int(narrow.size()) - 1) + 20) << "the button below the last line";

    // The point lies 10 below the top of the second line; childAt returns null where only the pane
    // itself is.
    EXPECT_NE(shown.childAt(12, 345 + 24 + 10), nullptr) << "the feedback's widget covers its second line";

    view.resize(1200, 600);
    // Any layout work that Qt has posted is carried out now, before the lines are measured; no
    // event loop runs in the test to do it.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(lines(), QStringList{feedback});
    EXPECT_EQ(hint->y(), 380);

    // Narrowed while another pane is on show, it wraps again when it comes back.
    shown.hide();
    view.resize(500, 600);
    QCoreApplication::sendPostedEvents();
    shown.show();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(lines(), narrow);
    EXPECT_EQ(hint->y(), 380 + 24 * (int(narrow.size()) - 1));
    EXPECT_NE(shown.childAt(12, 345 + 24 + 10), nullptr);
    // The view owns the pane it was given; taking it back leaves the stack to destroy it.
    view.takeWidget();
    prompts.messages.clear();
}

// F4 in turns: the element to count, the marker on a wrong blank, that blank filled in; a
// typed digit starts the turns again, and a balanced reaction has no hint but a beep.
TEST_F(BalanceWindowTest, HintsCountThenPointThenFill)
{
    Pose(Carbonate);
    QSignalSpy hints(&pane, &TPane::HintTaken);
    QSignalSpy explained(&pane, &TPane::ExplanationShown);
    // H is the first element out of balance, 1 from HCl against 2 from H2O; the first hint names
    // it and leaves the marker alone.
    pane.CmHint();
    EXPECT_EQ(pane.Exercise().Feedback().Shown, "Count the H atoms: 1 on the left, 2 on the right.");
    EXPECT_EQ(pane.Exercise().MarkedBlank(), 0);
    // HCl is the first blank that is wrong, the one of CaCO3 being rightly empty, so the marker
    // moves there.
    pane.CmHint();
    EXPECT_EQ(pane.Exercise().Feedback().Shown, "The coefficient in front of HCl is not right yet.");
    EXPECT_EQ(pane.Exercise().MarkedBlank(), 1);
    EXPECT_EQ(pane.MarkerX(), pane.BlankX[1]);
    pane.CmHint();
    EXPECT_EQ(pane.Exercise().Feedback().Shown, "The coefficient in front of HCl is 2.");
    EXPECT_EQ(pane.Exercise().Typed(1), 2);
    ASSERT_EQ(hints.count(), 3);
    EXPECT_EQ(hints[2][0].toInt(), 3);
    EXPECT_EQ(pane.HintsTaken, 3);
    EXPECT_EQ(explained.count(), 0);

    // The fill has balanced the equation, so there is no hint left. The reaction still counts as
    // unsolved until Enter checks it.
    pane.CmHint();
    EXPECT_EQ(prompts.beeps, std::vector<Sound>{Sound::Hand}) << "nothing left to hint";
    prompts.QueueCorrect(false);
    Type("\r");
    // The line still told of the filled 2 until the right check cleared it.
    EXPECT_TRUE(pane.Exercise().Feedback().isEmpty());
}

}  // namespace
