// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/session_record.h"

#include <QElapsedTimer>

#include <algorithm>
#include <utility>

namespace {

// Counts from the first call, when the timer is created and started, so a reading has no meaning
// by itself; the differences between readings give the times in the record.
qint64 SteadyMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

// A step that keeps its exercise from being right at the first try.
bool IsSlip(Outcome outcome)
{
    return outcome == Outcome::Wrong || outcome == Outcome::FiguresSlip;
}

bool Helps(StepKind kind)
{
    return kind == StepKind::Hint;
}

}  // namespace

bool RecordedExercise::Trains(Skill skill) const
{
    return std::find(skills.begin(), skills.end(), skill) != skills.end();
}

bool RecordedExercise::RightAtFirstTry() const
{
    // Refused answers (NotANumber, DecimalComma, WithUnit) are no slips, and hints do not count
    // against it either. An exercise done with no steps at all passes, since none_of is true for
    // an empty list.
    return done && std::none_of(steps.begin(), steps.end(), [](const RecordStep& step) { return IsSlip(step.outcome); });
}

bool RecordedExercise::RightAtFirstTry(Skill skill) const
{
    return done && Trains(skill) && std::none_of(steps.begin(), steps.end(), [skill](const RecordStep& step) {
               return IsSlip(step.outcome) && step.skill == skill;
           });
}

int RecordedExercise::Hints() const
{
    return int(std::count_if(steps.begin(), steps.end(), [](const RecordStep& step) { return Helps(step.kind); }));
}

int RecordedExercise::Hints(Skill skill) const
{
    return int(std::count_if(steps.begin(), steps.end(),
                             [skill](const RecordStep& step) { return Helps(step.kind) && step.skill == skill; }));
}

SessionRecord::SessionRecord(Clock clock, QObject* parent)
    : QObject(parent), clock_(clock ? std::move(clock) : Clock(SteadyMs))
{
}

void SessionRecord::Begin(ExerciseKind kind, const QString& reaction)
{
    // Comes before the new exercise is added, because Abandon stamps its end time on the last
    // element of exercises_.
    Abandon();
    RecordedExercise exercise;
    exercise.kind = kind;
    exercise.reaction = reaction;
    exercise.beganMs = clock_();
    exercise.endedMs = exercise.beganMs;
    if (kind == ExerciseKind::Balancing)
        exercise.skills.push_back(Skill::Balancing);
    // Growing the vector can move the earlier exercises, so a reference taken from Exercises()
    // must not be kept across Begin.
    exercises_.push_back(std::move(exercise));
    open_ = true;
    expected_.clear();
    rightCards_ = 0;
    emit Changed();
}

void SessionRecord::Abandon()
{
    if (!open_)
        return;
    open_ = false;
    exercises_.back().endedMs = clock_();
    emit Changed();
}

bool SessionRecord::IsOpen() const
{
    return open_;
}

ExerciseKind SessionRecord::OpenKind() const
{
    return exercises_.back().kind;
}

void SessionRecord::Add(RecordStep step)
{
    if (!open_)
        return;
    RecordedExercise& exercise = exercises_.back();
    const qint64 now = clock_();
    // With beganMs 5000 and a reading of 12500 the step is stored at 7500. The same reading
    // becomes the exercise's end so far, so TakenMs() covers the steps added up to now.
    step.atMs = now - exercise.beganMs;
    exercise.endedMs = now;
    exercise.steps.push_back(std::move(step));
    emit Changed();
}

// Derived from how many right cards were picked: with MolarMass and MoleRatio expected,
// rightCards_ 0 gives MolarMass, 1 gives MoleRatio and 2 gives SignificantFigures. Until
// ExpectCards is called, an exercise other than balancing has no skill at hand.
std::optional<Skill> SessionRecord::SkillAtHand() const
{
    if (!open_)
        return std::nullopt;
    if (exercises_.back().kind == ExerciseKind::Balancing)
        return Skill::Balancing;
    if (expected_.empty())
        return std::nullopt;
    if (rightCards_ < expected_.size())
        return expected_[rightCards_];
    return Skill::SignificantFigures;
}

// Uses the last exercise unchecked, so callers first make sure that one is open.
void SessionRecord::Trains(Skill skill)
{
    std::vector<Skill>& skills = exercises_.back().skills;
    if (std::find(skills.begin(), skills.end(), skill) == skills.end())
        skills.push_back(skill);
}

void SessionRecord::Note(StepKind kind, const QString& text)
{
    Add({kind, text, Outcome::None, std::nullopt, 0, {}});
}

void SessionRecord::ExpectCards(const std::vector<Skill>& skills)
{
    if (!open_)
        return;
    // A further call in the same exercise starts the count again for the new set-up, while the
    // skills trained so far stay.
    expected_ = skills;
    rightCards_ = 0;
    for (const Skill skill : skills)
        Trains(skill);
    Trains(Skill::SignificantFigures);
}

void SessionRecord::CardPicked(const SetupPart& card, bool right)
{
    // The skill is read before the count moves on, so the card is booked under its own skill; a
    // wrong card leaves the count as it is, and the next try is booked under the same skill.
    RecordStep step{StepKind::Card, {}, right ? Outcome::Right : Outcome::Wrong, SkillAtHand(), 0, {}};
    step.card = card;
    Add(std::move(step));
    if (right && rightCards_ < expected_.size())
        ++rightCards_;
}

void SessionRecord::AnswerTyped(const QString& text, Outcome outcome)
{
    Add({StepKind::Answer, text, outcome, Skill::SignificantFigures, 0, {}});
}

void SessionRecord::CoefficientsChecked(const QString& equation, bool right)
{
    Add({StepKind::Coefficients, equation, right ? Outcome::Right : Outcome::Wrong, Skill::Balancing, 0, {}});
}

void SessionRecord::HintShown(const QString& text)
{
    Add({StepKind::Hint, text, Outcome::None, SkillAtHand(), 0, {}});
}

void SessionRecord::ExplanationShown(const QString& text)
{
    Add({StepKind::Explanation, text, Outcome::None, SkillAtHand(), 0, {}});
}

void SessionRecord::StepWithSkill(StepKind kind, const QString& text, Outcome outcome, std::optional<Skill> skill)
{
    // Add checks this too, but Trains below would write to a closed exercise, or to an empty list.
    if (!open_)
        return;
    if (kind == StepKind::Answer && skill)
        Trains(*skill);
    Add({kind, text, outcome, skill ? skill : SkillAtHand(), 0, {}});
}

void SessionRecord::AddEarlierSetup(const std::vector<SetupPart>& setupLine)
{
    if (!open_)
        return;
    exercises_.back().earlierSetups.push_back(setupLine);
    emit Changed();
}

void SessionRecord::SetTable(const std::vector<QStringList>& rows)
{
    if (!open_)
        return;
    exercises_.back().table = rows;
    emit Changed();
}

void SessionRecord::Finish(const std::vector<SetupPart>& setupLine, const QString& answer)
{
    if (!open_)
        return;
    RecordedExercise& exercise = exercises_.back();
    exercise.setupLine = setupLine;
    exercise.answer = answer;
    exercise.done = true;
    exercise.endedMs = clock_();
    open_ = false;
    emit Changed();
}

RecordSummary SessionRecord::Summary() const
{
    RecordSummary summary;
    for (const RecordedExercise& exercise : exercises_) {
        const bool inProgress = open_ && &exercise == &exercises_.back();
        summary.unfinished += !exercise.done && !inProgress ? 1 : 0;
        // Hints count from unfinished exercises too, unlike the done and first-try figures.
        summary.all.hints += exercise.Hints();
        if (exercise.done) {
            ++summary.all.done;
            summary.all.rightAtFirstTry += exercise.RightAtFirstTry() ? 1 : 0;
        }
        for (int s = 0; s < SkillCount; ++s) {
            // The cast needs the enumerators of Skill to run from 0 without gaps and SkillCount to
            // match them.
            const Skill skill = Skill(s);
            SkillCounts& counts = summary.bySkill[std::size_t(s)];
            counts.hints += exercise.Hints(skill);
            // One exercise can train several skills and then counts under each, so the skills'
            // done figures can add up to more than all.done.
            if (exercise.done && exercise.Trains(skill)) {
                ++counts.done;
                counts.rightAtFirstTry += exercise.RightAtFirstTry(skill) ? 1 : 0;
            }
        }
    }
    return summary;
}
