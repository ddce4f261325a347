// SPDX-License-Identifier: GPL-3.0-or-later
// The limiting-reactant exercise as a model, without widgets: the problem on show, the stage
// the student has reached in it, the set-up being built with the chart's own cards, the
// Before / Change / After table in moles, and every act of the student judged and explained.
// A pane shows it and turns clicks and keys into its slots; the record follows its steps.
#pragma once

#include "chart/setup.h"
#include "chem/chemistry.h"
#include "chem/formula.h"
#include "limiting/limiting_problem.h"
#include "record/session_record.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Random;

// "10.0 grams of Na(s)": a measured quantity of a substance, its unit in the plural form its
// number takes, as drawn and as spoken.
TPhrase AmountWords(float value, UnitKind unit, const TChemical& substance);

class LimitingExercise : public QObject {
    Q_OBJECT
public:
    // Where the student is in a problem. Auto mode sets the start and the goal of each set-up
    // itself; Manual mode asks for them.
    enum class Stage {
        NoProblem,
        ChooseStart,      // which given the set-up starts from
        ChooseGoal,       // the product's cell (or, for the amount used, the other reactant's)
        PickCards,        // the cards of the set-up, in order
        TypeSetupAnswer,  // the set-up worked on the calculator
        ChooseLimiting,   // the reactant that runs out
        TypeYield,        // the theoretical yield
        TypeLeftover,     // what is left of the other reactant
        TypePercent,      // the percent yield, where an actual yield is given
        Done,
    };
    Q_ENUM(Stage)
    // The three set-ups of a problem: from each given to the product, then from the limiting
    // reactant to the amount of the other one used.
    enum class Part { FirstGiven, SecondGiven, Used };

    // The slips a wrong act is diagnosed as, from its numbers; none is the answer.
    enum class Slip {
        None,
        WrongCard,         // a card that does not fit (explained by the chart's rule)
        WrongSetupAnswer,  // a set-up worked wrong (diagnosed by the chart's rule)
        NotANumber,
        SmallerMass,       // the reactant of the smaller mass taken as limiting
        SmallerMoles,      // the smaller moles taken, the coefficients left out
        MoreProduct,       // the reactant that makes more product taken as limiting
        YieldFromExcess,   // the theoretical yield worked from the excess reactant
        UsedForLeft,       // the amount used typed where what is left is asked
        LeftNotWorked,     // another figure for what is left
        PercentTurnedOver, // theoretical over actual: over 100 %
        PercentWrong,
        YieldWrong,
        NotAllowed,        // a start or goal that this step does not take
    };
    Q_ENUM(Slip)

    // What a second hint on a step points at, for the pane to bring the keyboard there.
    struct HintTarget {
        enum class Kind { None, Given, ProductCell, OtherReactantCell, Card, AnswerBox, Result, ActualYield };
        Kind kind = Kind::None;
        int index = -1;  // the given, or the set-up whose result
        const TConvert* card = nullptr;
    };

    // One step for the record: what the student did or was told.
    struct Step {
        StepKind kind;
        QString text;
        Outcome outcome = Outcome::None;
        std::optional<Skill> skill;
    };

    // The table's rows are the two givens and the product; its columns these.
    enum class Column { Before, Change, After };
    static constexpr int TableRows = 3;
    static constexpr int ProductRow = 2;
    using TableRow = std::array<std::optional<float>, 3>;

    explicit LimitingExercise(Random& random, QObject* parent = nullptr);
    ~LimitingExercise() override;

    // Auto poses each set-up and, one problem in three, an actual yield; Manual lets the
    // student choose each start and goal. Takes effect from the next problem set.
    void SetAuto(bool autoMode) { auto_ = autoMode; }

    // The reactions the exercise draws from (a pane's own copy of the catalogue); only those
    // with two or more reactants are posed. Replacing them begins a new cycle.
    TReactionList& Reactions() { return reactions_; }
    const TReactionList& Reactions() const { return reactions_; }
    // Of a list, the reactions with two or more reactants.
    static int PosableCount(const TReactionList& reactions);
    // Whether a reaction has the two reactants a problem needs.
    static bool Posable(const TEquation& reaction);

    // Leaves the problem on show, before its reactions are replaced.
    void ClearProblem();
    // The next reaction not yet posed in this cycle with a new set of problems, its first
    // problem on show; false (and CycleCompleted) when none is left, which starts the next cycle.
    bool NextReaction();
    // Puts one problem on show, from its first step.
    void Pose(const LimitingProblem& problem);
    // Puts a problem on show for the tutor to work, step by step (ExampleStep), as the student
    // would; after its last step comes a problem of the same shape for the student. The first
    // problem of a session is worked so.
    void PoseExample(const LimitingProblem& problem);
    // The tutor is working the problem on show: the student's acts wait.
    bool InExample() const { return example_; }

    Stage CurrentStage() const { return stage_; }
    Part CurrentPart() const { return part_; }
    bool HasProblem() const { return problem_.reaction != nullptr; }
    const LimitingProblem& Problem() const { return problem_; }
    // The reaction on show, or none.
    TEquation* Current() const { return problem_.reaction; }
    const TSetup& Setup() const { return setup_; }
    // The set-up of a part once its answer was taken, as the Work page and the pane show it.
    const std::vector<TAns>& DoneSetup(Part part) const { return done_[std::size_t(part)]; }
    // The given taken as limiting, once chosen.
    std::optional<int> ChosenLimiting() const { return chosen_; }
    std::optional<float> TakenYield() const { return yield_; }
    std::optional<float> TakenLeftover() const { return left_; }
    std::optional<float> TakenPercent() const { return percent_; }
    const TableRow& Table(int row) const { return table_[std::size_t(row)]; }
    // The substance, by its place, of table row `row`.
    int RowSubstance(int row) const;

    const TPhrase& Feedback() const { return feedback_; }
    // What the stage asks the student to do, in one sentence.
    TPhrase Prompt() const;
    // The problem in words: the givens, and what is asked; in lines, and as one text.
    std::vector<TPhrase> ProblemLines() const;
    TPhrase ProblemText() const;
    // A given as written: "10.0 grams of Na(s)".
    TPhrase GivenWords(int given) const;
    int HintsTaken() const { return hints_; }

    // The figures a problem expects; for the tests and the worked example.
    const LimitingAnswers& Expected() const { return expected_; }

public slots:
    // Manual mode: the set-up starts from a given quantity (0 or 1).
    void ChooseStart(int given);
    // Manual mode: the set-up's goal, a cell of the reaction's substance in a unit.
    void ChooseGoal(int substance, UnitKind unit);
    // A card of the set-up, judged against the expected path.
    void ChooseCard(const TConvert* card);
    // A typed answer for the stage that asks for one.
    void TypeAnswer(const QString& text);
    void ChooseLimiting(int given);
    // What the next step must do; a second hint on the same step points at where it is.
    void AskHint();
    // The next problem of the set; past the last one, the next reaction.
    void NextProblem();
    // "Show me": the problem on show, worked by the tutor from its start.
    void ShowMe();
    // The tutor's next step of the worked example, drawn and said in one sentence; after the
    // last one, a problem of the same shape for the student.
    void ExampleStep();

signals:
    void StageChanged(LimitingExercise::Stage stage);
    // The feedback line, as shown and as spoken; empty when cleared.
    void FeedbackChanged(const QString& shown, const QString& spoken);
    // A slip diagnosed (or None for a right step), for whoever follows the diagnoses.
    void Diagnosed(LimitingExercise::Slip slip);
    // The cards, the set-up line or the goal sentence changed.
    void SetupChanged();
    void TableChanged();
    void HintPointsAt(const LimitingExercise::HintTarget& target);
    // The answer asked for is taken; or refused, its text kept for the student to mend.
    void AnswerTaken(const QString& text);
    void AnswerRefused(const QString& text);
    // A problem is on show, from its first step, worked by the student or by the tutor.
    void ProblemPosed();
    // A new exercise for the record begins, with its reaction as written; then its steps.
    void ExerciseBegun(const QString& reaction);
    void StepTaken(const LimitingExercise::Step& step);
    // The set-up of a part expects these cards.
    void CardsExpected(const std::vector<Skill>& skills);
    void CardTaken(const TConvert& card, bool right);
    // The problem is solved: its set-up lines, the table and the answers are final.
    void ProblemSolved();
    // Every reaction of the cycle has been posed.
    void CycleCompleted();

private:
    void PoseAs(const LimitingProblem& problem, bool example);
    void SetStage(Stage stage);
    void Say(const TPhrase& text);
    void Explain(Slip slip, const TPhrase& text);
    void Record(StepKind kind, const QString& text, Outcome outcome = Outcome::None, std::optional<Skill> skill = {});
    // The skill the stage trains; none while cards are picked, whose skills are the cards'.
    std::optional<Skill> StageSkill() const;
    // Begins the set-up of a part: Auto sets its start and goal, Manual asks for them.
    void BeginPart(Part part);
    void StartSetup(int given);
    void SetGoal(int substance, UnitKind unit);
    // The answer taken for a part's set-up; on to the next step.
    void SetupAnswered();
    // The typed text as a number, or a refusal said; `zero` allows 0 (nothing left).
    std::optional<float> ReadTyped(const QString& text, bool zero);
    void Refuse(const QString& text, Slip slip, const TPhrase& why);
    void Take(const QString& text, Skill skill);
    void FillTable();
    // The student's acts are taken unless the tutor is working an example itself.
    bool StudentMayAct() const { return !example_ || tutorActing_; }
    // The tutor's act of the step at hand in the worked example, and what it says of it.
    TPhrase TutorActs();
    QString RecordedReaction() const;
    const TChemical& Substance(int place) const;
    // The given substance, by its place.
    int GivenSubstance(int given) const { return problem_.given[std::size_t(given)].substance; }
    int OtherGiven(int given) const { return 1 - given; }

    Random& random_;
    bool auto_ = true;
    TReactionList reactions_;
    std::vector<LimitingProblem> set_;
    std::size_t next_ = 0;  // the next problem of set_ to pose
    LimitingProblem problem_;
    LimitingAnswers expected_;
    TSetup setup_;
    Stage stage_ = Stage::NoProblem;
    Part part_ = Part::FirstGiven;
    int start_ = -1;  // the given the set-up in progress starts from
    std::array<std::vector<TAns>, 3> done_;
    std::array<std::optional<float>, 2> productFrom_;
    std::optional<int> chosen_;
    std::optional<float> yield_;
    std::optional<float> left_;
    std::optional<float> percent_;
    // The goal the givens' set-ups lead to, once the first was set (Manual).
    std::optional<std::pair<int, UnitKind>> productGoal_;
    std::array<TableRow, TableRows> table_{};
    TPhrase feedback_;
    bool example_ = false;
    bool tutorActing_ = false;
    bool exampleShown_ = false;  // the session's first problem was worked by the tutor
    int hints_ = 0;
    int hintLevel_ = 0;  // hints on the step at hand
};
