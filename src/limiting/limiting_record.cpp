// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise's signals as the record's entries.
#include "limiting/limiting_record.h"

#include "chart/numbers.h"
#include "limiting/limiting_exercise.h"
#include "record/session_record.h"

#include <QCoreApplication>

namespace {

SetupPart PartOf(const TAns& item)
{
    return {item.NumText, item.DenText, item.MidText};
}

std::vector<SetupPart> LineOf(const std::vector<TAns>& items)
{
    std::vector<SetupPart> line;
    for (const TAns& item : items)
        line.push_back(PartOf(item));
    return line;
}

QString Cell(std::optional<float> value)
{
    if (!value)
        return {};
    return *value == 0.0f ? QStringLiteral("0") : MeasuredText(*value);
}

std::vector<QStringList> TableOf(const LimitingExercise& exercise)
{
    //: The table of moles on the Work page: its columns.
    std::vector<QStringList> rows{{QString(), QCoreApplication::translate("Limiting", "Before (mol)"),
                                   QCoreApplication::translate("Limiting", "Change (mol)"),
                                   QCoreApplication::translate("Limiting", "After (mol)")}};
    for (int row = 0; row < LimitingExercise::TableRows; ++row) {
        const LimitingExercise::TableRow& cells = exercise.Table(row);
        rows.push_back({exercise.Current()->Chemicals[std::size_t(exercise.RowSubstance(row))]->Formula, Cell(cells[0]),
                        Cell(cells[1]), Cell(cells[2])});
    }
    return rows;
}

// The answers of a solved problem in one line: the yield, what is left, the percent yield.
QString AnswersOf(const LimitingExercise& exercise)
{
    const LimitingProblem& problem = exercise.Problem();
    const TEquation& reaction = *exercise.Current();
    const int excess = 1 - exercise.ChosenLimiting().value_or(0);
    const LimitingGiven& other = problem.given[std::size_t(excess)];
    const auto amount = [&reaction](float value, UnitKind unit, int substance) {
        return AmountWords(value, unit, *reaction.Chemicals[std::size_t(substance)]).Shown;
    };
    const QString yield = amount(exercise.TakenYield().value_or(0.0f), problem.yieldUnit, problem.product);
    const QString left = amount(exercise.TakenLeftover().value_or(0.0f), other.unit, other.substance);
    if (exercise.TakenPercent())
        //: The answers of a problem on the Work page: %1 the theoretical yield, %2 what is left of
        //: the other reactant, %3 the percent yield (a number).
        return QCoreApplication::translate("Limiting", "theoretical yield %1; left over %2; percent yield %3 %")
            .arg(yield, left, MeasuredText(*exercise.TakenPercent()));
    //: The answers of a problem on the Work page: %1 the theoretical yield, %2 what is left of the other reactant.
    return QCoreApplication::translate("Limiting", "theoretical yield %1; left over %2").arg(yield, left);
}

}  // namespace

void FollowInRecord(LimitingExercise& exercise, SessionRecord& record)
{
    QObject::connect(&exercise, &LimitingExercise::ExerciseBegun, &record,
                     [&record](const QString& reaction) { record.Begin(ExerciseKind::LimitingReactant, reaction); });
    QObject::connect(&exercise, &LimitingExercise::StepTaken, &record, [&record](const LimitingExercise::Step& step) {
        switch (step.kind) {
        case StepKind::Answer:
        case StepKind::Hint:
        case StepKind::Explanation: record.StepWithSkill(step.kind, step.text, step.outcome, step.skill); break;
        default: record.Note(step.kind, step.text); break;
        }
    });
    QObject::connect(&exercise, &LimitingExercise::CardsExpected, &record, &SessionRecord::ExpectCards);
    QObject::connect(&exercise, &LimitingExercise::CardTaken, &record,
                     [&record](const TConvert& card, bool right) { record.CardPicked({card.NumText, card.DenText, {}}, right); });
    QObject::connect(&exercise, &LimitingExercise::ProblemSolved, &record, [&exercise, &record] {
        record.AddEarlierSetup(LineOf(exercise.DoneSetup(LimitingExercise::Part::FirstGiven)));
        record.AddEarlierSetup(LineOf(exercise.DoneSetup(LimitingExercise::Part::SecondGiven)));
        record.SetTable(TableOf(exercise));
        record.Finish(LineOf(exercise.DoneSetup(LimitingExercise::Part::Used)), AnswersOf(exercise));
    });
}
