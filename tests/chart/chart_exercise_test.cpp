// SPDX-License-Identifier: GPL-3.0-or-later
// The chart exercise without a pane, with a QCoreApplication alone: whole exercises from a
// typed value to the taken answer by the exercise's acts, the answer step's refusals and
// signals, the hints, what the record is told, and acts that do not fit the stage.
#include "chart/chart_exercise.h"

#include "chart/numbers.h"
#include "chem/reaction_choice.h"
#include "chem/reaction_text.h"
#include "record/session_record.h"
#include "support/reactions.h"
#include "support/scripted.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using StoichiometryReactions::Sodium;
using Stage = StoichiometryExercise::Stage;

// The messages are compared whole, spaces and exclamation marks included, so a wording changed in
// the program has to be changed here as well.
const QString WrongCardText = "This is the incorrect conversion factor. The units will not work out!!";
const QString NoNumberText = "You must enter a number !!";
const QString IncorrectText = "You are incorrect!!!!!  Try again";
const QString CorrectText =
    "You are correct!!!!!  Be sure to copy the setup onto your paper.  It will disappear when you click OK";

// Sodium on show, 46 grams of Na given, the mass of Na as the start and the moles of H2 (a gas:
// three card pairs) as the goal: 1.00 mole.
void PoseSodiumToHydrogen(ScriptedRandom& random, ScriptedPrompts& prompts, ChartExercise& exercise)
{
    // The draws and texts are queued just before the act that uses them, and in the order it uses
    // them. An ASSERT that fails here ends this helper alone; the calling test carries on after
    // it.
    random.PushIndex(Sodium, int(exercise.Reactions().size()));
    ASSERT_TRUE(exercise.NextReaction());
    prompts.QueueText("46");
    exercise.EnterValue(UnitKind::Grams);
    ASSERT_EQ(exercise.CurrentStage(), Stage::AssigningValue);
    // Column 0 is Na. An entered value only waits until it is given to a substance, which brings
    // the stage back to idle, where a start can be chosen.
    exercise.GiveValueTo(0);
    ASSERT_EQ(exercise.CurrentStage(), Stage::Idle);
    // A start in grams brings the molar-mass pair of Na, which takes one draw for the rows its two
    // cards stand in.
    random.Push({0});
    exercise.ChooseStart(0, {UnitKind::Grams});
    ASSERT_EQ(exercise.CurrentStage(), Stage::StartPicked);
    // One draw for each pair that comes with the goal: the 22.4 liters of a gas, the mole ratio of
    // Na to H2 and the molar mass of H2. The path needs only the ratio of these: 46 / 23 = 2 moles
    // of Na, and 2 x 1 / 2 = 1 mole of H2.
    random.Push({32767, 32767, 32767});
    exercise.ChooseGoal(3, UnitKind::Moles);
    ASSERT_EQ(exercise.CurrentStage(), Stage::PickingFactors);
}

// One exercise with its own scripts for each test. The tests that run several exercises in a loop
// do without this fixture and build fresh objects for each row.
class ChartExerciseTest : public ::testing::Test {
protected:
    // A draw or a text that was queued but never asked for fails the test here, even when the
    // checks in its body passed.
    void TearDown() override { ExpectScriptsUsedUp(random, prompts); }

    // The :: is needed because the member hides the free function of the same name; without it the
    // call would find only this member, which takes no arguments, and would not compile.
    void PoseSodiumToHydrogen() { ::PoseSodiumToHydrogen(random, prompts, exercise); }

    // The first card of the expected path's pair that is not the expected one.
    const TConvert* WrongCard() const
    {
        // Step() is the index in the path of the card wanted next, so this may be called only
        // while cards are still to be picked; past the last card there is no such element.
        const TSetup& setup = exercise.Setup();
        const TConvert* expected = setup.ExpectedPath()[std::size_t(setup.Step())];
        // Cards are compared by what they read and not by address: a card of another pair can have
        // the same texts as the expected one, and it is then taken as right. The set-up keeps the
        // ownership of the card returned.
        for (const auto* cards : {&setup.CardsA(), &setup.CardsB()})
            for (const auto& card : *cards)
                if (!SameFace(*card, *expected))
                    return card.get();
        // Reached when every card reads like the expected one; the caller has to check for null
        // before it dereferences.
        return nullptr;
    }

    // The exercise is built from both scripts, so they are declared before it: members are
    // constructed in this order and destroyed in the reverse one.
    ScriptedRandom random;
    ScriptedPrompts prompts;
    ChartExercise exercise{random, prompts};
};

TEST_F(ChartExerciseTest, AWholeExerciseFromTheTypedValueToTheTakenAnswer)
{
    // The record is attached before the reaction is posed, so that it can be told of the exercise
    // from its first step.
    SessionRecord record;
    exercise.SetRecord(&record);
    PoseSodiumToHydrogen();
    EXPECT_EQ(exercise.Values().MassValues[0], 46.0f);
    EXPECT_EQ(exercise.Setup().Goal().Text, "Your goal is moles of H2(g)");
    EXPECT_TRUE(exercise.SetupOnShow());

    // The spies start after the posing, so they see only the card picks and the answer step; that
    // is why the first stage they hold is Answering and not one of the earlier ones.
    QSignalSpy asked(&exercise, &StoichiometryExercise::AnswerAsked);
    QSignalSpy closed(&exercise, &StoichiometryExercise::AnswerClosed);
    QSignalSpy stages(&exercise, &StoichiometryExercise::StageChanged);
    // The answer as the program itself writes it, in three figures ("1.00"), so it draws no remark
    // about its figures.
    const std::string answer = MeasuredText(exercise.Setup().Answer()).toStdString();
    // A text that is no number, then a wrong number, then the answer: the dialog opens three
    // times and shows the text typed last.
    prompts.QueueText("abc");
    prompts.QueueText("2");
    prompts.QueueText(answer);
    // The path is copied so that the loop walks a list of its own while each pick changes the
    // set-up. The second and last pick runs the whole answer step before it returns, so all three
    // texts must be queued by now.
    const std::vector<const TConvert*> path = exercise.Setup().ExpectedPath();
    ASSERT_EQ(path.size(), 2u);
    for (const TConvert* card : path)
        exercise.ChooseCard(*card);

    // The question is announced for each opening of the dialog, its end only once, after the
    // answer that is taken.
    EXPECT_EQ(asked.count(), 3);
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(prompts.dialogs.size(), 4u);  // the value, then the answer three times
    // Index 0 is the value entry and index 1 the first, still empty answer box, so a refused
    // answer is looked for in the dialog after its own: "abc" in 2, "2" in 3.
    EXPECT_EQ(prompts.dialogs[2].buffer, "abc");
    EXPECT_EQ(prompts.dialogs[3].buffer, "2");
    EXPECT_EQ(prompts.MessageTexts(), (std::vector<QString>{NoNumberText, IncorrectText, CorrectText}));
    ASSERT_GE(stages.count(), 2);
    EXPECT_EQ(stages.at(0).at(0).value<Stage>(), Stage::Answering);
    EXPECT_EQ(exercise.CurrentStage(), Stage::Idle);
    EXPECT_EQ(exercise.Values().MoleValues[3], exercise.Setup().Answer()) << "the answer stands in its cell";
    // The result is added to the set-up as one more item, whose middle text starts with the equals
    // sign.
    EXPECT_TRUE(exercise.Setup().SetupItems().back().MidText.startsWith(" = "));
    EXPECT_TRUE(exercise.Feedback().Shown.isEmpty()) << "the explanation of the wrong answer went with it";
    ASSERT_FALSE(record.Exercises().empty());
    EXPECT_TRUE(record.Exercises().back().done);
}

// An answer refused for its form after a wrong one: the explanation of the wrong one is gone
// before the message about the form opens.
TEST_F(ChartExerciseTest, EveryAnswerReplacesOrClearsTheExplanationOfTheOneBefore)
{
    PoseSodiumToHydrogen();
    // A number with its unit, a decimal comma, an empty box and letters: each is refused before
    // any value is compared. Each follows a wrong "2", so that there is an explanation to clear.
    const char* const refused[] = {"8.93 L", "1,5", "", "abc"};
    for (const char* text : refused) {
        prompts.QueueText("2");
        prompts.QueueText(text);
    }
    // The right answer ends the step; without it the dialog would open again with no text left in
    // the script.
    prompts.QueueText("1.00");
    // The feedback line as it stands when each message opens.
    std::vector<std::pair<std::size_t, QString>> changes;
    // The slot runs directly as the signal is emitted, so the count of messages at that moment
    // tells where the change falls: a change stored with count m came after message m - 1 and
    // before message m.
    QObject::connect(&exercise, &StoichiometryExercise::FeedbackChanged,
                     [&](const TPhrase& feedback) { changes.emplace_back(prompts.messages.size(), feedback.Shown); });
    for (const TConvert* card : std::vector<const TConvert*>(exercise.Setup().ExpectedPath()))
        exercise.ChooseCard(*card);

    // Four pairs of a wrong and a refused answer give eight messages, and the right answer gives
    // the ninth, which the loop below leaves out.
    ASSERT_EQ(prompts.messages.size(), 2 * std::size(refused) + 1);
    for (std::size_t m = 0; m + 1 < prompts.messages.size(); ++m) {
        // The last change stored with a count of at most m is what the line showed when message m
        // opened. For m = 1 that takes in the explanation stored with 0 and the clearing stored
        // with 1, and the clearing wins.
        QString line;
        for (const auto& [shownBefore, text] : changes)
            if (shownBefore <= m)
                line = text;
        // Even messages belong to the wrong "2", odd ones to the refused texts: message 3 is
        // refused[1], the decimal comma.
        if (m % 2 == 0)
            EXPECT_FALSE(line.isEmpty()) << "a wrong answer is explained";
        else
            EXPECT_TRUE(line.isEmpty()) << refused[m / 2] << ": " << line.toStdString();
    }
    EXPECT_TRUE(exercise.Feedback().Shown.isEmpty());
}

// The right value is taken with any figures ("1" for 1.00); written with other figures than
// three, the feedback line says so, and the record keeps what was typed and counts a slip of
// significant figures.
TEST(ChartAnswerFigures, AreTakenAndToldAndCountedAsASlip)
{
    struct Row {
        const char* typed;
        bool asAsked;
    };
    // The value is 1 in every row and only the figures differ: "1" and "1e0" have one, "1.0" has
    // two, "1.000" has four. An exponent or blanks around the number do not change the count, so
    // "1.00e0" and " 1.00 " have the three asked for.
    const Row rows[] = {
        {"1", false}, {"1.0", false}, {"1.000", false}, {"1e0", false}, {"1.00", true}, {"1.00e0", true}, {" 1.00 ", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        ScriptedRandom random;
        ScriptedPrompts prompts;
        ChartExercise exercise{random, prompts};
        SessionRecord record;
        exercise.SetRecord(&record);
        PoseSodiumToHydrogen(random, prompts, exercise);
        // The rows rely on an answer of exactly 1; with any other value "1" would be wrong and not
        // merely short of figures.
        ASSERT_EQ(exercise.Setup().Answer(), 1.0f);
        prompts.QueueText(row.typed);
        for (const TConvert* card : std::vector<const TConvert*>(exercise.Setup().ExpectedPath()))
            exercise.ChooseCard(*card);
        // There is no fixture here to do this in its TearDown, so each row checks its own scripts.
        ExpectScriptsUsedUp(random, prompts);

        EXPECT_EQ(exercise.Values().MoleValues[3], 1.0f) << "taken";
        EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{CorrectText});
        EXPECT_EQ(exercise.Feedback().Shown,
                  row.asAsked ? QString() : QString("Right; with three significant figures it is 1.00"));
        ASSERT_EQ(record.Exercises().size(), 1u);
        const RecordedExercise& done = record.Exercises()[0];
        // One answer is typed in each row, so the first step of this kind is the one to look at.
        const auto answer = std::find_if(done.steps.begin(), done.steps.end(),
                                         [](const RecordStep& step) { return step.kind == StepKind::Answer; });
        ASSERT_NE(answer, done.steps.end());
        // The step keeps the text untrimmed, blanks included, while the exercise's own answer
        // below is written in three figures whatever was typed.
        EXPECT_EQ(answer->text, QString::fromLatin1(row.typed));
        EXPECT_EQ(answer->outcome, row.asAsked ? Outcome::Right : Outcome::FiguresSlip);
        EXPECT_EQ(done.answer, "1.00 moles of H2(g)");
        // The slip counts against significant figures alone; the skill behind the cards is judged
        // from the card picks.
        EXPECT_EQ(done.RightAtFirstTry(Skill::SignificantFigures), row.asAsked);
        EXPECT_TRUE(done.RightAtFirstTry(Skill::MolarMass)) << "the cards were all right";
        EXPECT_EQ(done.steps[0].text, "46.0 grams of Na(s)") << "the given value as the chart shows it";
    }
}

// Hints while the answer is asked for: what the set-up asks the calculator to do, then the keys,
// one hint at a time, each counted; never the number.
TEST(ChartAnswerHints, SayTheCalculatorsWorkThenItsKeysAndNeverTheNumber)
{
    struct Row {
        UnitKind goal;
        const char* work;
        const char* keys;
        const char* spokenKeys;
    };
    // Both rows start from 46.0 grams of Na. For moles the set-up gives 46 / 23 / 2 = 1; for grams
    // the molar mass of H2 comes on top as a factor 2, so 46 x 2 / 23 / 2 = 2.
    const Row rows[] = {
        {UnitKind::Moles, "Divide 46.0 by 23 and 2.", "The keys, in order: 4 6 . 0 / 2 3 / 2 =",
         "The keys, in order: 4 6 decimal point 0 divided by 2 3 divided by 2 equals"},
        {UnitKind::Grams, "Multiply 46.0 by 2, then divide by 23 and 2.", "The keys, in order: 4 6 . 0 x 2 / 2 3 / 2 =",
         "The keys, in order: 4 6 decimal point 0 times 2 divided by 2 3 divided by 2 equals"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.work);
        ScriptedRandom random;
        WatchedPrompts prompts;
        ChartExercise exercise{random, prompts};
        SessionRecord record;
        exercise.SetRecord(&record);
        random.PushIndex(Sodium, int(exercise.Reactions().size()));
        ASSERT_TRUE(exercise.NextReaction());
        prompts.QueueText("46");
        exercise.EnterValue(UnitKind::Grams);
        exercise.GiveValueTo(0);
        random.Push({0});
        exercise.ChooseStart(0, {UnitKind::Grams});
        // Three draws for either goal unit: the pairs depend on the two substances, not on the
        // unit asked for.
        random.Push({32767, 32767, 32767});
        exercise.ChooseGoal(3, row.goal);
        ASSERT_EQ(exercise.CurrentStage(), Stage::PickingFactors);

        std::vector<TPhrase> hints;
        // ChooseCard does not return until the answer step is over, so hints during that step can
        // only be asked for from inside the dialog's callback. Each phrase is copied at once
        // because the next hint replaces it.
        prompts.onAnswer = [&] {
            for (int k = 0; k < 3; ++k) {
                exercise.AskHint();
                hints.push_back(exercise.Feedback());
            }
        };
        prompts.QueueText(MeasuredText(exercise.Setup().Answer()).toStdString());
        for (const TConvert* card : std::vector<const TConvert*>(exercise.Setup().ExpectedPath()))
            exercise.ChooseCard(*card);
        ExpectScriptsUsedUp(random, prompts);

        ASSERT_EQ(hints.size(), 3u);
        EXPECT_EQ(hints[0].Shown, row.work);
        EXPECT_EQ(hints[1].Shown, row.keys);
        EXPECT_EQ(hints[1].Spoken, row.spokenKeys);
        EXPECT_EQ(hints[2], hints[1]) << "the keys again";
        // The answer is searched for in its three-figure form: a lone 2 belongs in these hints as
        // a factor, but "2.00" would give the result away.
        for (const TPhrase& hint : hints)
            EXPECT_FALSE(hint.Shown.contains(MeasuredText(exercise.Setup().Answer()))) << hint.Shown.toStdString();
        // Taking the answer does not reset the count; a later start and goal begin a new one.
        EXPECT_EQ(exercise.HintsTaken(), 3);
        ASSERT_EQ(record.Exercises().size(), 1u);
        EXPECT_TRUE(record.Exercises()[0].done);
    }
}

TEST_F(ChartExerciseTest, AWrongCardIsExplainedAndRefused)
{
    PoseSodiumToHydrogen();
    QSignalSpy explained(&exercise, &StoichiometryExercise::ExplanationShown);
    QSignalSpy feedback(&exercise, &StoichiometryExercise::FeedbackChanged);
    // The pointer is taken before the pick, while the step is still 0 and the wanted card is the
    // molar mass of Na.
    const TConvert* wrong = WrongCard();
    ASSERT_NE(wrong, nullptr);
    exercise.ChooseCard(*wrong);
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{WrongCardText});
    EXPECT_FALSE(exercise.Feedback().Shown.isEmpty());
    ASSERT_EQ(explained.count(), 1);
    EXPECT_EQ(explained.at(0).at(0).toString(), exercise.Feedback().Shown);
    // One change only: the explanation stays on the line after its message has been closed.
    ASSERT_EQ(feedback.count(), 1);
    EXPECT_EQ(feedback.at(0).at(0).value<TPhrase>().Spoken, exercise.Feedback().Spoken);
    EXPECT_EQ(exercise.Setup().Step(), 0);
    EXPECT_EQ(int(exercise.Setup().SetupItems().size()), 1) << "only the start";

    // The right card takes the explanation away.
    exercise.ChooseCard(*exercise.Setup().ExpectedPath()[0]);
    ASSERT_EQ(feedback.count(), 2);
    EXPECT_TRUE(feedback.at(1).at(0).value<TPhrase>().Shown.isEmpty());
    EXPECT_TRUE(exercise.Feedback().Shown.isEmpty());
}

TEST_F(ChartExerciseTest, AGivenUpAnswerLeavesTheStageIdleAndTheRecordTold)
{
    SessionRecord record;
    exercise.SetRecord(&record);
    PoseSodiumToHydrogen();
    QSignalSpy closed(&exercise, &StoichiometryExercise::AnswerClosed);
    // A cancelled dialog ends the step at once, without a message and without another opening.
    prompts.QueueCancel();
    for (const TConvert* card : std::vector<const TConvert*>(exercise.Setup().ExpectedPath()))
        exercise.ChooseCard(*card);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(exercise.CurrentStage(), Stage::Idle);
    // The goal's cell stays blank, so it can be chosen as a goal again.
    EXPECT_FALSE(exercise.Values().MoleValues[3].has_value());
    EXPECT_FALSE(exercise.SetupOnShow());
    ASSERT_FALSE(record.Exercises().empty());
    const std::vector<RecordStep>& steps = record.Exercises().back().steps;
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().kind, StepKind::Cancelled);
}

TEST_F(ChartExerciseTest, HintsSayTheStageThenTheNextCardThenPointAtIt)
{
    random.PushIndex(Sodium, int(exercise.Reactions().size()));
    ASSERT_TRUE(exercise.NextReaction());
    QSignalSpy hints(&exercise, &StoichiometryExercise::HintTaken);
    QSignalSpy pointed(&exercise, &StoichiometryExercise::CardPointed);
    // With an empty chart the hint is the same sentence as the first prompt. The signal carries
    // the count of hints first and the text second.
    exercise.AskHint();
    ASSERT_EQ(hints.count(), 1);
    EXPECT_EQ(hints.at(0).at(1).toString(), "Click New Mass, New Moles or New Vol. and type a value.");

    // The start, the goal and their cards: a new exercise counts its hints afresh.
    hints.clear();
    prompts.QueueText("46");
    exercise.EnterValue(UnitKind::Grams);
    exercise.GiveValueTo(0);
    random.Push({0});
    exercise.ChooseStart(0, {UnitKind::Grams});
    random.Push({32767, 32767, 32767});
    exercise.ChooseGoal(3, UnitKind::Moles);
    EXPECT_EQ(exercise.HintsTaken(), 0);
    exercise.AskHint();
    EXPECT_TRUE(pointed.isEmpty()) << "the first hint on a step only says what the card does";
    exercise.AskHint();
    ASSERT_EQ(pointed.count(), 1);
    // The signal hands over the card object itself, so the address is compared and not the text.
    EXPECT_EQ(pointed.at(0).at(0).value<const TConvert*>(), exercise.Setup().ExpectedPath()[0]);
    EXPECT_EQ(exercise.HintsTaken(), 2);
    ASSERT_EQ(hints.count(), 2);
    EXPECT_EQ(hints.at(1).at(0).toInt(), 2);
    EXPECT_EQ(exercise.Feedback().Shown, hints.at(1).at(1).toString());
}

TEST_F(ChartExerciseTest, ActsThatDoNotFitTheStageChangeNothing)
{
    random.PushIndex(Sodium, int(exercise.Reactions().size()));
    ASSERT_TRUE(exercise.NextReaction());
    // The spy starts after the reaction is posed, since only the acts that follow must stay
    // silent.
    QSignalSpy changed(&exercise, &StoichiometryExercise::Changed);
    // No value waits, no start is chosen, no card is on show.
    exercise.GiveValueTo(0);
    exercise.ChooseGoal(1, UnitKind::Moles);
    exercise.GiveAnswer("1");
    exercise.CancelAnswer();
    EXPECT_TRUE(exercise.Values().Empty());
    EXPECT_EQ(exercise.CurrentStage(), Stage::Idle);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(prompts.messages.empty());

    // A value waiting for its substance takes no start.
    prompts.QueueText("46");
    exercise.EnterValue(UnitKind::Grams);
    // No draw is queued for this start: one that was taken would need a draw for its molar-mass
    // pair.
    exercise.ChooseStart(0, {UnitKind::Grams});
    EXPECT_EQ(exercise.CurrentStage(), Stage::AssigningValue);
}

TEST_F(ChartExerciseTest, AVolumeForASubstanceThatIsNoGasIsRefusedAndDropped)
{
    random.PushIndex(Sodium, int(exercise.Reactions().size()));
    ASSERT_TRUE(exercise.NextReaction());
    prompts.QueueText("10");
    // The entry itself is accepted, because only the choice of a substance decides whether a
    // volume is possible.
    exercise.EnterValue(UnitKind::Liters);
    exercise.GiveValueTo(0);  // Na(s)
    EXPECT_EQ(prompts.MessageTexts().size(), 1u);
    EXPECT_EQ(exercise.CurrentStage(), Stage::Idle);
    EXPECT_TRUE(exercise.Values().Empty());
    EXPECT_TRUE(exercise.Feedback().Shown.isEmpty()) << "a solid is written as no gas";
}

// The water of a flame is written (g) but condenses at 0 °C: its volume is refused with the
// message, and the line under the chart names it and the conditions.
TEST(ChartValues, AVolumeForAGasThatCondensesAtZeroIsRefusedAndExplained)
{
    ScriptedRandom random;
    ScriptedPrompts prompts;
    ChartExercise exercise{random, prompts};
    TReactionSource source;
    source.Choice = TReactionChoice::File;
    source.FileName = "class.txt";
    // The file's one reaction has its substances in the columns CH4 0, O2 1, CO2 2 and H2O 3, and
    // with a single reaction the draw is index 0 of 1.
    source.FileReactions = {ParseReactionLine(u"CH4(g) + 2 O2(g) -> CO2(g) + 2 H2O(g)")};
    exercise.UseReactions(source);
    random.PushIndex(0, 1);
    ASSERT_TRUE(exercise.NextReaction());
    prompts.QueueText("10");
    exercise.EnterValue(UnitKind::Liters);
    exercise.GiveValueTo(3);
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{"This substance is not a gas!!!!"});
    EXPECT_TRUE(exercise.Values().Empty());
    EXPECT_EQ(exercise.Feedback().Shown, "H2O is written as a gas, but it is not a gas at 0 °C and 1 atm: it has no volume here.");
    EXPECT_EQ(exercise.Feedback().Spoken,
              "H 2 O is written as a gas, but it is not a gas at 0 °C and 1 atm: it has no volume here.");
    // A gas that stays one takes its volume.
    prompts.QueueText("10");
    // The refusal dropped the waiting value, so it has to be typed again before CO2 can take it.
    exercise.EnterValue(UnitKind::Liters);
    exercise.GiveValueTo(2);
    EXPECT_EQ(exercise.Values().VolumeValues[2], 10.0f);
    ExpectScriptsUsedUp(random, prompts);
}

TEST_F(ChartExerciseTest, AClickOnTheLineTwoRowsShareChoosesInEachAndStopsAtABlankOne)
{
    random.PushIndex(Sodium, int(exercise.Reactions().size()));
    ASSERT_TRUE(exercise.NextReaction());
    TChartValues chart;
    chart.MassValues[0] = 46.0f;
    exercise.ShowChart(chart);
    random.Push({0});
    // The units are tried in the order given. Grams finds 46 and becomes the start; moles finds a
    // blank cell, which brings the message but does not undo the first choice.
    exercise.ChooseStart(0, {UnitKind::Grams, UnitKind::Moles});
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{"A value must exist to start with!!"});
    EXPECT_EQ(exercise.CurrentStage(), Stage::StartPicked) << "the start in grams stays";
    EXPECT_EQ(exercise.Setup().StartUnit(), UnitKind::Grams);

    chart.MoleValues[0] = 2.0f;
    // Showing the chart again takes the exercise back to idle without a set-up, so a start can be
    // chosen anew.
    exercise.ShowChart(chart);
    // One draw is enough for the two units: the start in grams has a card pair, a start in moles
    // has none.
    random.Push({0});
    exercise.ChooseStart(0, {UnitKind::Grams, UnitKind::Moles});
    EXPECT_EQ(exercise.Setup().StartUnit(), UnitKind::Moles) << "the lower row has the last word";
    EXPECT_EQ(exercise.Setup().StartValue(), 2.0f);
}

}  // namespace
