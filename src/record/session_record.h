// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the session: each exercise of each kind, its reaction, every step the student
// took in it (values given, start, goal, cards, answers, hints, explanations), its final set-up
// line and answer, the time it took and whether it was right at the first try. It lives in
// memory only and is lost at exit unless the student saves or prints it.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

enum class ExerciseKind { Balancing, Chart, WordProblem, LimitingReactant };

// What the summary counts by; every step that can go wrong or that helps belongs to one.
enum class Skill { Balancing, MolarMass, MoleRatio, MolarVolume, SignificantFigures, LimitingReactant, Yield };
inline constexpr int SkillCount = 7;

enum class StepKind { ValueGiven, Start, Goal, Question, Card, Answer, Coefficients, Cancelled, Hint, Explanation };

// How a step came out. An answer can also be refused for its form, and is then listed as the
// message named it: not read as a number, written with a decimal comma, or with a unit after it.
// FiguresSlip: the right value, taken, but written with other significant figures than asked
// ("2" for 2.00): a slip of significant figures, though no wrong answer.
enum class Outcome { None, Right, Wrong, NotANumber, DecimalComma, WithUnit, FiguresSlip };

// One part of a set-up line or a card as the pane draws it: a fraction, numerator over
// denominator, or a text on the line (" X ", " = 0.217 grams H2").
struct SetupPart {
    QString numerator;
    QString denominator;
    QString inLine;
    bool IsFraction() const { return inLine.isEmpty(); }
};

struct RecordStep {
    StepKind kind;
    QString text;  // in the student's language; for a card, empty (the card is `card`)
    Outcome outcome = Outcome::None;
    std::optional<Skill> skill;
    qint64 atMs = 0;  // since the exercise began
    SetupPart card;
};

struct RecordedExercise {
    ExerciseKind kind = ExerciseKind::Balancing;
    QString reaction;  // as written, coefficients included where the exercise shows them
    std::vector<RecordStep> steps;
    std::vector<SetupPart> setupLine;  // the final one, result included
    // An exercise of several set-ups (the limiting reactant's) keeps those before the final one
    // here, and its table of moles, a header row first.
    std::vector<std::vector<SetupPart>> earlierSetups;
    std::vector<QStringList> table;
    QString answer;
    qint64 beganMs = 0;
    qint64 endedMs = 0;
    bool done = false;
    std::vector<Skill> skills;  // what it trains, each once

    qint64 TakenMs() const { return endedMs - beganMs; }
    bool Trains(Skill skill) const;
    // Done without one wrong step (of that skill).
    bool RightAtFirstTry() const;
    bool RightAtFirstTry(Skill skill) const;
    int Hints() const;
    int Hints(Skill skill) const;
};

struct SkillCounts {
    int done = 0;
    int rightAtFirstTry = 0;
    int hints = 0;
};

struct RecordSummary {
    SkillCounts all;
    int unfinished = 0;  // exercises left before they were done; the one in progress is not
    std::array<SkillCounts, SkillCount> bySkill;
    const SkillCounts& Of(Skill skill) const { return bySkill[std::size_t(skill)]; }
};

class SessionRecord : public QObject {
    Q_OBJECT
public:
    // Milliseconds of a steady clock; the program's default is the system's monotonic clock.
    using Clock = std::function<qint64()>;
    explicit SessionRecord(Clock clock = {}, QObject* parent = nullptr);

    // Opens a new exercise; one still open is left unfinished.
    void Begin(ExerciseKind kind, const QString& reaction);
    // Leaves the open exercise unfinished, if there is one.
    void Abandon();
    bool IsOpen() const;
    // The kind of the open exercise; only while IsOpen().
    ExerciseKind OpenKind() const;

    // A step of the open exercise without right or wrong: a value given, the start, the
    // goal, the question, a cancelled answer.
    void Note(StepKind kind, const QString& text);
    // The skills of the cards the set-up expects, in order; the answer that follows them
    // counts for significant figures. Marks the skills as trained by the open exercise.
    void ExpectCards(const std::vector<Skill>& skills);
    void CardPicked(const SetupPart& card, bool right);
    // An answer typed: right, wrong, or not read as a number.
    void AnswerTyped(const QString& text, Outcome outcome);
    // The coefficients checked in a balancing exercise, as the equation they make.
    void CoefficientsChecked(const QString& equation, bool right);
    // Help the student was given: counted under the skill of the step at hand.
    void HintShown(const QString& text);
    void ExplanationShown(const QString& text);
    // A step that names its own skill (an answer, a hint, an explanation); without one, the
    // skill of the step at hand. An answer with a skill marks it as trained.
    void StepWithSkill(StepKind kind, const QString& text, Outcome outcome, std::optional<Skill> skill);
    // Of an exercise of several set-ups: one that was worked before the final one, and the
    // table of moles.
    void AddEarlierSetup(const std::vector<SetupPart>& setupLine);
    void SetTable(const std::vector<QStringList>& rows);
    // Closes the open exercise as done, with its final set-up line (none for balancing) and
    // answer.
    void Finish(const std::vector<SetupPart>& setupLine, const QString& answer);

    const std::vector<RecordedExercise>& Exercises() const { return exercises_; }
    RecordSummary Summary() const;

signals:
    // After every change: a window that shows the record follows it.
    void Changed();

private:
    void Add(RecordStep step);
    // The skill of the step at hand: the next expected card's, the answer's after them.
    std::optional<Skill> SkillAtHand() const;
    void Trains(Skill skill);

    Clock clock_;
    std::vector<RecordedExercise> exercises_;
    bool open_ = false;
    std::vector<Skill> expected_;
    std::size_t rightCards_ = 0;
};
