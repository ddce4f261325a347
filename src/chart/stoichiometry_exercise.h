// SPDX-License-Identifier: GPL-3.0-or-later
// What the two stoichiometry exercises (the Manual-mode chart and the Auto-mode word problems)
// have in common, without widgets: the reaction on show with its chart of grams, moles and
// liters, the set-up being built from the conversion-factor cards, the picking of the cards in
// the expected order, the answer asked for once the set-up is complete, the feedback line and
// the hints, and what the session's record is told of all this.
#pragma once

#include "chart/chart_values.h"
#include "chart/setup.h"
#include "chem/chemistry.h"
#include "chem/formula.h"
#include "chem/reaction_choice.h"
#include "record/session_record.h"

#include <QObject>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class Prompts;
class QWidget;
class Random;

// The skill a card of this kind trains, as the record counts it.
Skill SkillOf(FactorKind kind);

class StoichiometryExercise : public QObject {
    Q_OBJECT
public:
    // What the student is doing: giving a typed value to a substance, having chosen a start and
    // choosing the goal, picking the cards, or typing the answer of a complete set-up. Idle
    // between these.
    enum class Stage { Idle, AssigningValue, StartPicked, PickingFactors, Answering };

    StoichiometryExercise(Random& random, Prompts& prompts);
    ~StoichiometryExercise() override;

    Stage CurrentStage() const { return stage_; }

    // The set-up on show and the reaction it is built on, or none.
    const TSetup& Setup() const { return setup_; }
    TEquation* Current() const { return setup_.Current(); }
    // The substances of Current that the chart holds.
    int SubstanceCount() const;
    // The chart of the reaction on show and the number typed last.
    const TChartValues& Values() const { return values_; }
    // A cell's value by row (ChartRows) and substance: none while blank and in a gas-only row of
    // a substance that is no gas. Only with a reaction on show.
    std::optional<float> CellValue(int row, int column) const;
    // Every substance of Current has its grams and moles and, if a gas, its liters.
    bool ChartComplete() const;

    // This exercise's own copy of the stoichiometry catalogue.
    const TReactionList& Reactions() const { return reactions_; }
    // Every reaction may be posed again in the next cycle.
    void ClearUsedReactions();
    // Replaces the catalogue with the reactions of a choice, before the next reaction is loaded:
    // no reaction is on show afterwards and a new cycle begins.
    TCatalogue UseReactions(const TReactionSource& source);

    // The feedback line below the set-up line: empty until something is explained, as shown
    // and as a screen reader says it, its formulas spelt out.
    const TPhrase& Feedback() const { return feedback_; }
    // Hints taken in the exercise on show (the set-up or question), from its start.
    int HintsTaken() const { return hintsTaken_; }

    // Whether the set-up line, the cards and the goal sentence are on show.
    virtual bool SetupOnShow() const = 0;
    // The lines said before the chart; none unless the stage has something to say there.
    virtual std::vector<QString> PromptLines() const { return {}; }
    // The prompt that goes with the chart's values.
    virtual QString StatePrompt() const = 0;
    // The prompt while the cards are picked, in both exercises.
    static QString PickFactorsPrompt();

    // Where the exercise reports what the student does; none until the frame connects it.
    void SetRecord(SessionRecord* record) { record_ = record; }
    // The window that the exercise's messages and dialogs belong to.
    void SetPromptOwner(QWidget* owner) { owner_ = owner; }

    // Puts a chart on show as given, in the idle stage with no set-up on it: a worked chart to
    // go on from, as a test's fixture starts from one.
    void ShowChart(const TChartValues& values);

public slots:
    // The student picks a card. Only the very card at position Step of ExpectedPath is taken
    // (a card with the same face elsewhere is taken as it); a wrong card is explained and
    // refused. A taken card extends the set-up line with an information beep; the last one
    // completes the set-up and asks for the answer. Cards go unanswered outside PickingFactors.
    void ChooseCard(const TConvert& card);
    // The answer of a complete set-up, as typed: a text that is no number, or holds more than
    // its number, is refused with its message; a wrong number is explained and refused; the
    // right one (the very float of the rounded answer) is entered into the chart and the
    // set-up line, and the exercise moves on. Only while Answering.
    void GiveAnswer(const std::string& typed);
    // The student closes the answer dialog: the answer is given up.
    void CancelAnswer();
    // The first hint on a step says what the next card has to do, a second one on the same
    // step points at that card (CardPointed). Before the cards are on show, the hint is the
    // prompt of the stage. While the answer is asked for, the first hint says what the set-up
    // asks the calculator to do, the next ones the keys to press in order; none gives the
    // number. Nothing to hint beeps.
    void AskHint();

signals:
    // Something on show changed: the pane draws it again soon.
    void Changed();
    // Something on show changed that must be on the screen before the message or dialog that
    // follows.
    void ShownNow();
    void StageChanged(StoichiometryExercise::Stage stage);
    // The feedback line now says this (empty once cleared).
    void FeedbackChanged(const TPhrase& feedback);
    // The answer dialog is about to open (again, after each refused answer).
    void AnswerAsked();
    // The answer was taken or given up: the calculator beside the dialog can go.
    void AnswerClosed();
    // A hint was given: its number in the exercise and what it said.
    void HintTaken(int number, const QString& text);
    // A second hint on a step points at the card to pick.
    void CardPointed(const TConvert* card);
    // The exercise explains something to the student: a mistake or a slip.
    void ExplanationShown(const QString& text);
    // Every reaction of the cycle has been done: the frame takes the student back.
    void CycleCompleted();

protected:
    void SetStage(Stage stage);
    TSetup& MutableSetup() { return setup_; }
    TChartValues& MutableValues() { return values_; }

    // Puts a reaction not yet posed in this cycle on show, with an empty chart, and returns
    // true. When every reaction has been posed: announces it, drops the reaction, emits
    // CycleCompleted and returns false.
    bool LoadReaction();
    // Empties the chart and discards the set-up on it.
    void ClearChart();
    // Tells the student when the chart is complete; true if it was.
    bool AnnounceIfComplete();

    // Refuses a typed text that holds more than its number (FaultOfTyped) and tells the
    // student why; true when it did. The caller leaves the text in the box to be mended.
    bool RefuseCutShort(std::string_view text);

    // Writes the feedback line and puts it on the screen at once (a message box may follow);
    // Explain also tells the listeners (ExplanationShown). ClearFeedback empties it.
    // BeginExercise also starts the count of hints again.
    void ShowFeedback(const TPhrase& text);
    void Explain(const TPhrase& text);
    void ClearFeedback();
    // Empties the feedback line and puts that on the screen at once, before a message box.
    void ClearFeedbackNow();
    void BeginExercise();

    // What the exercise tells the session's record. The reaction on show as written, with its
    // coefficients; an amount as a sentence writes it, with its measured figures, the
    // substance's state and the unit in the number's plural form ("5.00 grams of Na(s)",
    // "5.00 gramos de Na(s)"); the start chosen, a new exercise of `kind` opened first unless
    // one is open; the goal or question, with the skills of the cards it expects.
    QString RecordedReaction() const;
    static QString QuantityWords(float value, UnitKind unit, const TChemical& substance);
    void RecordStart(ExerciseKind kind);
    void RecordGoal(StepKind kind, const QString& text);
    SessionRecord* Record() const { return record_; }

    // A card picked when the whole expected path has been picked.
    virtual void PathAlreadyDone() {}
    // After a right answer: it stands in the chart and the set-up line, the step past the last
    // card, and the complete set-up is on screen. The exercise tells the student and moves on.
    virtual void AnswerAccepted() = 0;
    // After the answer was given up; the step is left on the last card.
    virtual void AnswerCancelled() = 0;

    Prompts& prompts_;
    Random& random_;
    QWidget* owner_ = nullptr;

private:
    // The answer dialog, asked again after each refused answer until the answer is taken or
    // given up.
    void AskForAnswer();
    // The numbers the set-up line multiplies by and divides by, as its cards show them, but 1.
    void Factors(std::vector<QString>& multiply, std::vector<QString>& divide) const;
    // "Multiply 46.0 by 2, then divide by 23 and 2."; "The keys, in order: 4 6 . 0 x 2 / 2 3 / 2 =".
    TPhrase CalculatorWork() const;
    TPhrase CalculatorKeys() const;

    Stage stage_ = Stage::Idle;
    TSetup setup_;
    TChartValues values_;
    TReactionList reactions_;
    TPhrase feedback_;
    int hintsTaken_ = 0;
    // The step of the last hint, so that a second hint on it points at the card.
    int hintStep_ = -1;
    // The hints taken on the answer on show.
    int answerHints_ = 0;
    // The text typed last in the answer dialog, shown again when it opens after a refusal.
    std::string answerText_;
    SessionRecord* record_ = nullptr;
};
