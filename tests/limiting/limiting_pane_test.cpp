// SPDX-License-Identifier: GPL-3.0-or-later
// The limiting-reactant pane driven as a student drives it, by mouse and by the keyboard
// alone, through a whole problem; what it shows of the exercise and what a screen reader
// finds in it.
#include "limiting/limiting_pane.h"
#include "limiting/limiting_widgets.h"
#include "support/reactions.h"
#include "support/scripted.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace StoichiometryReactions;
using Stage = LimitingExercise::Stage;

class LimitingPaneTest : public ::testing::Test {
protected:
    LimitingPaneTest()
    {
        BuildStoichiometryCatalogue(reactions);
        pane.resize(900, 560);
        pane.show();
        QApplication::setActiveWindow(&pane);
    }

    // 10.0 g of sodium and 10.0 g of water to grams of sodium hydroxide: sodium limits.
    void PoseSodium(bool autoMode = true)
    {
        pane.Exercise().SetAuto(autoMode);
        pane.Exercise().Pose({reactions[Sodium].get(), {LimitingGiven{0, UnitKind::Grams, 10.0f}, LimitingGiven{1, UnitKind::Grams, 10.0f}},
                              2, UnitKind::Grams, {}});
    }

    // The card the set-up expects next, as the pane shows it.
    LimitingView::CardButton* ExpectedCard()
    {
        const TSetup& setup = pane.Exercise().Setup();
        const TConvert* expected = setup.ExpectedPath()[std::size_t(setup.Step())];
        for (auto* card : pane.Cards())
            if (card->Factor() == expected)
                return card;
        return nullptr;
    }

    // Moves the keyboard's focus with Tab until it is on the widget; false if Tab never gets there.
    bool TabTo(QWidget* widget)
    {
        for (int i = 0; i < 60 && QApplication::focusWidget() != widget; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &pane, Qt::Key_Tab);
        return QApplication::focusWidget() == widget;
    }

    void WorkSetupByMouse(const char* answer)
    {
        while (pane.Exercise().CurrentStage() == Stage::PickCards) {
            LimitingView::CardButton* card = ExpectedCard();
            ASSERT_TRUE(card && card->isVisible());
            QTest::mouseClick(card, Qt::LeftButton);
        }
        Type(answer);
    }

    void WorkSetupByKeyboard(const char* answer)
    {
        while (pane.Exercise().CurrentStage() == Stage::PickCards) {
            LimitingView::CardButton* card = ExpectedCard();
            ASSERT_TRUE(TabTo(card));
            QTest::keyClick(card, Qt::Key_Space);
            if (pane.Exercise().CurrentStage() == Stage::PickCards) {
                EXPECT_EQ(QApplication::focusWidget(), card) << "the keyboard stays on the card taken";
            }
        }
        Type(answer);
    }

    void Type(const char* text)
    {
        QLineEdit* box = pane.AnswerBox();
        ASSERT_TRUE(box->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), box);  // the answer box takes the keyboard when it asks
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    TReactionList reactions;
    FixedRandom random{5};
    ScriptedPrompts prompts;
    LimitingPane pane{nullptr, random, prompts};
};

TEST_F(LimitingPaneTest, AWholeProblemByMouseFillsTheTable)
{
    PoseSodium();
    WorkSetupByMouse("17.4");
    WorkSetupByMouse("22.2");
    ASSERT_EQ(pane.Exercise().CurrentStage(), Stage::ChooseLimiting);
    EXPECT_FALSE(pane.Calc()->Presented());
    QTest::mouseClick(pane.Formula(1), Qt::LeftButton);  // water: the smaller moles taken
    EXPECT_EQ(pane.Exercise().CurrentStage(), Stage::ChooseLimiting);
    EXPECT_FALSE(pane.FeedbackText().isEmpty());
    QTest::mouseClick(pane.Formula(0), Qt::LeftButton);
    Type("22.2");  // from the excess: refused, the text kept to be mended
    EXPECT_EQ(pane.AnswerBox()->text(), "22.2");
    Type("17.4");
    WorkSetupByMouse("7.83");
    Type("2.17");
    EXPECT_EQ(pane.Exercise().CurrentStage(), Stage::Done);
    EXPECT_FALSE(pane.AnswerBox()->isVisible());
    const QTableWidget* table = pane.Table();
    EXPECT_EQ(table->item(0, 1)->text(), "0.435");
    EXPECT_EQ(table->item(0, 2)->text(), QString::fromUtf8("\u22120.435"));
    EXPECT_EQ(table->item(0, 3)->text(), "0");
    EXPECT_EQ(table->item(2, 3)->text(), "0.435");
    EXPECT_EQ(table->item(1, 3)->text(), "0.121");
}

TEST_F(LimitingPaneTest, TheKeyboardAloneWorksAProblemInManualMode)
{
    PoseSodium(false);
    QTableWidget* table = pane.Table();
    ASSERT_TRUE(TabTo(table));
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Return);  // the water's quantity
    ASSERT_EQ(pane.Exercise().CurrentStage(), Stage::ChooseGoal);
    QPushButton* goal = nullptr;
    for (QPushButton* button : pane.GoalButtons())
        if (button->text() == "grams of NaOH")
            goal = button;
    ASSERT_TRUE(goal);
    ASSERT_TRUE(TabTo(goal));
    QTest::keyClick(goal, Qt::Key_Space);
    WorkSetupByKeyboard("22.2");
    ASSERT_EQ(pane.Exercise().CurrentStage(), Stage::ChooseStart);
    ASSERT_TRUE(TabTo(table));
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Return);
    for (QPushButton* button : pane.GoalButtons())
        if (button->text() == "grams of NaOH")
            goal = button;
    ASSERT_TRUE(TabTo(goal));
    QTest::keyClick(goal, Qt::Key_Space);
    WorkSetupByKeyboard("17.4");
    ASSERT_EQ(pane.Exercise().CurrentStage(), Stage::ChooseLimiting);
    // A digit chooses a given quantity by its place, wherever the keyboard is.
    ASSERT_TRUE(pane.FeedbackText().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    EXPECT_EQ(pane.Exercise().CurrentStage(), Stage::ChooseLimiting) << "water, the excess reactant";
    EXPECT_FALSE(pane.FeedbackText().isEmpty()) << "the slip behind choosing water is told";
    ASSERT_TRUE(TabTo(pane.Formula(0)));
    QTest::keyClick(pane.Formula(0), Qt::Key_Space);
    EXPECT_EQ(pane.Exercise().CurrentStage(), Stage::TypeYield);
}

// The calculator, on show while an answer is asked for, keeps clear of the set-up line first,
// then of the answer box and the prompt that says what to type there.
TEST_F(LimitingPaneTest, TheCalculatorKeepsClearOfTheSetupLineThenThePromptWithItsAnswerBox)
{
    PoseSodium();
    while (pane.Exercise().CurrentStage() == Stage::PickCards)
        QTest::mouseClick(ExpectedCard(), Qt::LeftButton);
    ASSERT_TRUE(pane.AnswerBox()->isVisible());
    const std::vector<QRect> clear = pane.KeepClear();
    ASSERT_GE(clear.size(), 2u);
    QLabel* prompt = nullptr;
    for (QLabel* label : pane.findChildren<QLabel*>())
        if (label->text() == pane.Exercise().Prompt().Shown)
            prompt = label;
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(clear[1].contains(prompt->geometry()));
    EXPECT_TRUE(clear[1].contains(pane.AnswerBox()->geometry()));
    EXPECT_FALSE(clear[0].intersects(prompt->geometry())) << "the set-up line comes first";
}

TEST_F(LimitingPaneTest, ASecondHintTakesTheKeyboardToTheCardItSpeaksOf)
{
    PoseSodium();
    pane.CmHint();
    EXPECT_FALSE(pane.FeedbackText().isEmpty());
    pane.CmHint();
    EXPECT_EQ(QApplication::focusWidget(), ExpectedCard());
    EXPECT_EQ(pane.Exercise().HintsTaken(), 2);
}

TEST_F(LimitingPaneTest, AScreenReaderHearsFormulasElementByElementAndEveryCell)
{
    PoseSodium();
    // The pane tells the problem, the reaction and the step in words.
    EXPECT_TRUE(pane.accessibleDescription().contains("10.0 grams of Na solid react with 10.0 grams of H 2 O liquid"))
        << pane.accessibleDescription().toStdString();
    EXPECT_TRUE(pane.accessibleDescription().contains("Pick the conversion factors."));
    EXPECT_EQ(pane.Formula(1)->accessibleName(), "2 H 2 O liquid");
    for (auto* card : pane.Cards())
        EXPECT_FALSE(card->accessibleName().isEmpty());
    const QString cell = pane.Table()->item(0, 0)->data(Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(cell.contains("Na solid")) << cell.toStdString();
    EXPECT_TRUE(cell.contains("10.0 grams")) << cell.toStdString();
    const QString blank = pane.Table()->item(2, 3)->data(Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(blank.contains("blank")) << blank.toStdString();
    // The feedback line is announced as a notification.
    pane.CmHint();
    std::vector<LimitingView::NotificationLabel*> labels;
    for (QLabel* label : pane.findChildren<QLabel*>())
        if (auto* notification = dynamic_cast<LimitingView::NotificationLabel*>(label))
            labels.push_back(notification);
    ASSERT_EQ(labels.size(), 1u);
    QAccessibleInterface* feedback = QAccessible::queryAccessibleInterface(labels.front());
    ASSERT_TRUE(feedback);
    EXPECT_EQ(feedback->role(), QAccessible::Notification);
    EXPECT_TRUE(feedback->text(QAccessible::Name).startsWith("Start from grams of Na: the molar mass")) << feedback->text(QAccessible::Name).toStdString();
}

TEST_F(LimitingPaneTest, TheWorkedExampleGoesOnAStepAtAKeyThenPosesTheStudentsProblem)
{
    BuildStoichiometryCatalogue(pane.Exercise().Reactions());
    ASSERT_TRUE(pane.NextReaction());
    ASSERT_TRUE(pane.Exercise().InExample());
    QPushButton* next = pane.NextButton();
    for (int step = 0; step < 100 && pane.Exercise().InExample(); ++step) {
        ASSERT_TRUE(next->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), next);
        EXPECT_FALSE(pane.AnswerBox()->isVisible()) << "the tutor types its own answers";
        QTest::keyClick(next, Qt::Key_Space);
        EXPECT_FALSE(pane.FeedbackText().isEmpty());
    }
    EXPECT_FALSE(pane.Exercise().InExample());
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(pane.Exercise().CurrentStage(), Stage::PickCards);
    ASSERT_FALSE(pane.Cards().empty());
    EXPECT_EQ(QApplication::focusWidget(), pane.Cards().front()) << "the keyboard on the first card, for the student";
}

// The lowest row of ink between two columns of a picture: black, blue and magenta text, which
// have no green, on the white and greys of the widgets.
int InkBottom(const QImage& image, int left, int right)
{
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = left; x <= right; ++x)
            if (qGreen(image.pixel(x, y)) < 100)
                return y;
    return -1;
}

// A picture whose first ink is the start of text: the count digit at `count` stands lower than
// the letter at `letter` by the chart's drop, the text drawn a character at a time.
void ExpectCountLowered(const QImage& image, const QFont& font, const QString& text, qsizetype letter, qsizetype count)
{
    int start = 0;
    while (start < image.width() && InkBottom(image, start, start) < 0)
        ++start;
    ASSERT_LT(start, image.width()) << "no text drawn";
    const auto span = [&](qsizetype i) {
        int left = start;
        for (qsizetype k = 0; k < i; ++k)
            left += Fonts::TextWidth(font, QString(text[k]));
        return std::pair(left + 1, left + Fonts::TextWidth(font, QString(text[i])) - 2);
    };
    const auto [letterLeft, letterRight] = span(letter);
    const auto [countLeft, countRight] = span(count);
    const int letterBottom = InkBottom(image, letterLeft, letterRight);
    ASSERT_GE(letterBottom, 0);
    EXPECT_EQ(InkBottom(image, countLeft, countRight) - letterBottom, SubscriptDrop) << text.toStdString();
}

TEST_F(LimitingPaneTest, TheTableAndTheGoalsLowerTheCountsOfTheirFormulas)
{
    PoseSodium(false);
    QTableWidget* table = pane.Table();
    QHeaderView* rows = table->verticalHeader();
    const QImage header = rows->grab(QRect(0, rows->sectionViewportPosition(1), rows->width(), rows->sectionSize(1))).toImage();
    ExpectCountLowered(header, rows->font(), "H2O(l)", 0, 1);
    EXPECT_EQ(table->verticalHeaderItem(1)->data(Qt::AccessibleTextRole).toString(), "H 2 O liquid");

    const QRect cell = table->visualItemRect(table->item(1, 0));
    const QImage given = table->viewport()->grab(cell.adjusted(1, 1, -1, -1)).toImage();
    const QString givenText = table->item(1, 0)->text();
    ASSERT_TRUE(givenText.endsWith("H2O(l)")) << givenText.toStdString();
    ExpectCountLowered(given, table->font(), givenText, givenText.size() - 6, givenText.size() - 5);

    table->setCurrentCell(1, 0);
    QTest::keyClick(table, Qt::Key_Return);  // the water's quantity
    ASSERT_EQ(pane.Exercise().CurrentStage(), Stage::ChooseGoal);
    QPushButton* goal = nullptr;
    for (QPushButton* button : pane.GoalButtons())
        if (button->text() == "moles of H2")
            goal = button;
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->accessibleName(), "moles of H 2");
    ExpectCountLowered(goal->grab().toImage(), goal->font(), goal->text(), 9, 10);
}

// A sentence longer than the width it is given breaks at blanks onto lines below, each within
// the width; a shorter one stays on its line.
TEST(RunLabel, BreaksALongSentenceWithinItsWidth)
{
    const QString sentence = QStringLiteral("Both make the same amount of product: they are in the exact ratio of H2O to Na, "
                                            "and either may be taken as limiting. Nothing will be left over.");
    LimitingView::RunLabel label(nullptr, Colors::Black);
    label.SetPhrase(TPhrase(sentence));
    const int oneLine = label.height();
    const int whole = label.width();
    label.SetWrapWidth(whole / 3);
    label.SetPhrase(TPhrase(sentence));
    EXPECT_LE(label.width(), whole / 3 + 2);
    EXPECT_GE(label.height(), oneLine + 2 * Fonts::CellHeight(label.font())) << "three lines or more";
    EXPECT_EQ(label.text(), sentence) << "the sentence itself is kept whole";
    label.SetPhrase(TPhrase(QStringLiteral("Short.")));
    EXPECT_EQ(label.height(), oneLine);
}

// One run of glyphs is the picture the characters make drawn one at a time: a card and a line
// of text with lowered counts in two colours, at scale 1 and 2.
TEST(GlyphRunCanvas, DrawsWhatThePlainCanvasDraws)
{
    Card card;
    card.Left = 10;
    card.Top = 5;
    card.Right = 110;
    card.NumText = QStringLiteral("2 mole NH3");
    card.DenText = QStringLiteral("17 grams NH3");
    const auto draw = [&](Canvas& dc) {
        dc.SelectFont(ChartTextFont());
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.SelectPen(QPen(Colors::Blue, 1, Qt::SolidLine));
        dc.SetTextColor(Colors::Blue);
        DrawCard(dc, card);
        dc.SetTextColor(Colors::Magenta);
        int x = 5;
        DrawRun(dc, x, 60, QStringLiteral("11.2 liters of N2(g) and (NH4)2SO4"));
        dc.SelectFont(LimitingView::FormulaFont());
        x = 5;
        DrawRun(dc, x, 80, QStringLiteral("C3H8(g)"));
    };
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        QImage plain(300 * scale, 110 * scale, QImage::Format_ARGB32_Premultiplied);
        plain.setDevicePixelRatio(scale);
        plain.fill(Qt::white);
        const QImage blank = plain;
        QImage runs = plain;
        {
            QPainter painter(&plain);
            QtCanvas dc(painter);
            draw(dc);
        }
        {
            QPainter painter(&runs);
            LimitingView::GlyphRunCanvas dc(painter);
            draw(dc);
        }
        EXPECT_EQ(runs, plain);
        EXPECT_NE(plain, blank) << "nothing was drawn";
    }
}

// The frame is made as wide as the widest picture of every pane; the widest of this one holds
// its table, each reaction line and the goal choices beside the table.
TEST_F(LimitingPaneTest, ItsWidestPictureHoldsTheReactionLineAndTheGoalChoices)
{
    // The sodium reaction alone.
    TReactionList& own = pane.Exercise().Reactions();
    BuildStoichiometryCatalogue(own);
    own.erase(own.begin() + Sodium + 1, own.end());
    own.erase(own.begin(), own.begin() + Sodium);
    const int widest = pane.Widest();
    EXPECT_GE(pane.WidestAtMost(), widest);
    pane.Exercise().SetAuto(false);
    pane.Exercise().Pose({own.front().get(),
                          {LimitingGiven{0, UnitKind::Grams, 10.0f}, LimitingGiven{1, UnitKind::Grams, 10.0f}}, 2, UnitKind::Grams, {}});
    pane.Table()->setCurrentCell(0, 0);
    QTest::keyClick(pane.Table(), Qt::Key_Return);
    ASSERT_EQ(pane.Exercise().CurrentStage(), Stage::ChooseGoal);
    ASSERT_FALSE(pane.GoalButtons().empty());
    int right = pane.Table()->geometry().right();
    for (QPushButton* button : pane.GoalButtons())
        right = std::max(right, button->geometry().right());
    for (int i = 0; pane.Formula(i); ++i)
        right = std::max(right, pane.Formula(i)->geometry().right());
    EXPECT_LE(right, widest);
    EXPECT_GE(right, widest - 8) << "a part reaches it";
    EXPECT_GT(right, pane.Table()->geometry().right()) << "the goal choices stand right of the table";
}

// A sentence of feedback wider than the table breaks within the widest parts of the pane, which
// the frame makes room for; a short one keeps to its line.
TEST_F(LimitingPaneTest, ALongFeedbackSentenceBreaksWithinThePanesWidestParts)
{
    PoseSodium();
    LimitingView::NotificationLabel* feedback = nullptr;
    for (QLabel* label : pane.findChildren<QLabel*>())
        if (auto* notification = dynamic_cast<LimitingView::NotificationLabel*>(label))
            feedback = notification;
    ASSERT_TRUE(feedback);
    const QString sentence = QStringLiteral("Both make the same amount of product: they are in the exact ratio, and either may be "
                                            "taken as limiting. Nothing will be left over, not a gram of H2O(l) nor of Na(s).");
    emit pane.Exercise().FeedbackChanged(sentence, sentence);
    EXPECT_LE(feedback->geometry().right(), pane.Widest());
    EXPECT_GT(feedback->height(), 2 * Fonts::CellHeight(feedback->font()));
    emit pane.Exercise().FeedbackChanged(QStringLiteral("Right."), QStringLiteral("Right."));
    EXPECT_LT(feedback->height(), 2 * Fonts::CellHeight(feedback->font()));
}

TEST_F(LimitingPaneTest, APaneNeverShownBuildsNothing)
{
    LimitingPane hidden(nullptr, random, prompts);
    // Nor does measuring its widest picture, as the frame does at start-up.
    BuildStoichiometryCatalogue(hidden.Exercise().Reactions());
    EXPECT_GT(hidden.Widest(), 0);
    EXPECT_TRUE(hidden.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(hidden.Table(), nullptr);
}

}  // namespace

namespace {

TEST_F(LimitingPaneTest, ASetWithoutTwoReactantsIsSaidAndPosesNothing)
{
    // A decomposition alone: one reactant.
    auto reaction = std::make_unique<TEquation>();
    reaction->Chemicals.push_back(std::make_unique<TChemical>(2, Side::Reactant, "H2O(l)"));
    reaction->Chemicals.push_back(std::make_unique<TChemical>(2, Side::Product, "H2(g)"));
    reaction->Chemicals.push_back(std::make_unique<TChemical>(1, Side::Product, "O2(g)"));
    pane.Exercise().Reactions().push_back(std::move(reaction));
    QSignalSpy ended(&pane, &TPane::CycleCompleted);
    EXPECT_FALSE(pane.NextReaction());
    EXPECT_FALSE(pane.Exercise().HasProblem());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains("two reactants"));
    EXPECT_EQ(ended.count(), 0);
}

}  // namespace
