// SPDX-License-Identifier: GPL-3.0-or-later
// The card picking, the answer step, the feedback and the hints of both stoichiometry exercises.
#include "chart/stoichiometry_exercise.h"

#include "chart/chart_rows.h"
#include "chart/explain.h"
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "platform/messages.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "platform/translation.h"

#include <algorithm>

namespace {

SetupPart PartOf(const QString& numerator, const QString& denominator, const QString& inLine)
{
    return {numerator, denominator, inLine};
}

Skill SkillOf(FactorKind kind)
{
    switch (kind) {
    case FactorKind::MolarMass: return Skill::MolarMass;
    case FactorKind::MoleRatio: return Skill::MoleRatio;
    case FactorKind::MolarVolume: return Skill::MolarVolume;
    }
    return Skill::MolarMass;
}

}  // namespace

StoichiometryExercise::StoichiometryExercise(Random& random, Prompts& prompts)
    : prompts_(prompts), random_(random), setup_(random)
{
    BuildStoichiometryCatalogue(reactions_);
}

StoichiometryExercise::~StoichiometryExercise() = default;

QString StoichiometryExercise::PickFactorsPrompt()
{
    return Translated("Chart", "Click on the conversion factors you want to use.");
}

void StoichiometryExercise::SetStage(Stage stage)
{
    if (stage == stage_)
        return;
    stage_ = stage;
    emit StageChanged(stage);
}

int StoichiometryExercise::SubstanceCount() const
{
    return Current() ? std::min(int(Current()->Chemicals.size()), MaxSubstances) : 0;
}

std::optional<float> StoichiometryExercise::CellValue(int row, int column) const
{
    const ChartRow& chartRow = ChartRows[row];
    if (chartRow.gasOnly && !HasVolumeCell(*Current()->Chemicals[column]))
        return std::nullopt;
    return (*values_.ValuesFor(chartRow.unit))[std::size_t(column)];
}

bool StoichiometryExercise::ChartComplete() const
{
    const int n = SubstanceCount();
    if (n == 0)
        return false;
    for (int i = 0; i < n; ++i) {
        const bool volume = HasVolumeCell(*Current()->Chemicals[i]);
        const std::size_t k = std::size_t(i);
        if (!values_.MassValues[k] || !values_.MoleValues[k] || (volume && !values_.VolumeValues[k]))
            return false;
    }
    return true;
}

void StoichiometryExercise::ClearUsedReactions()
{
    ClearUsed(reactions_);
}

TCatalogue StoichiometryExercise::UseReactions(const TReactionSource& source)
{
    setup_.SetReaction(nullptr);
    reactions_.clear();
    const TCatalogue built = BuildCatalogue(source, TExercise::Stoichiometry, reactions_);
    emit Changed();
    return built;
}

void StoichiometryExercise::ShowChart(const TChartValues& values)
{
    values_ = values;
    setup_.ClearSetup();
    BeginExercise();
    SetStage(Stage::Idle);
    emit Changed();
}

void StoichiometryExercise::ChooseCard(const TConvert& card)
{
    if (stage_ != Stage::PickingFactors)
        return;
    const int n = int(setup_.ExpectedPath().size());
    const int step = setup_.Step();
    if (step < 0 || step > n - 1) {
        PathAlreadyDone();
        return;
    }
    // A card that reads the same as the expected one (the molar-mass pair of a substance that
    // is both start and goal is filed twice) is the expected card to the student.
    const bool right = SameFace(*setup_.ExpectedPath()[std::size_t(step)], card);
    if (record_)
        record_->CardPicked(PartOf(card.NumText, card.DenText, {}), right);
    if (!right) {
        // The reason stands on the pane while the message says the card is wrong.
        Explain(WhyCardIsWrong(setup_, card));
        prompts_.Show(owner_, MessageId::WrongFactor);
        return;
    }
    ClearFeedback();
    setup_.AddFactorItems(card);
    prompts_.Beep(Sound::Asterisk);
    if (step < n - 1) {
        setup_.NextStep();
    } else {
        answerText_.clear();
        // The whole set-up, its last card included, stands on the screen while the answer is
        // asked for.
        SetStage(Stage::Answering);
        AskForAnswer();
    }
    emit Changed();
}

void StoichiometryExercise::AskForAnswer()
{
    while (stage_ == Stage::Answering) {
        emit AnswerAsked();
        if (prompts_.AnswerDialog(owner_, answerText_))
            GiveAnswer(answerText_);
        else
            CancelAnswer();
    }
}

void StoichiometryExercise::GiveAnswer(const std::string& typed)
{
    if (stage_ != Stage::Answering)
        return;
    const auto recordAnswer = [this, &typed](Outcome outcome) {
        if (record_)
            record_->AnswerTyped(QString::fromStdString(typed), outcome);
    };
    if (RefuseCutShort(typed)) {
        // Listed in the record as the message named it.
        const TypedFault fault = FaultOfTyped(typed);
        recordAnswer(fault == TypedFault::DecimalComma      ? Outcome::DecimalComma
                     : fault == TypedFault::UnitAfterNumber ? Outcome::WithUnit
                                                            : Outcome::NotANumber);
        return;
    }
    values_.TypedValue = TextToValue(typed);
    if (values_.TypedValue == 0.0f) {
        recordAnswer(Outcome::NotANumber);
        prompts_.Show(owner_, MessageId::NotANumber);
        return;
    }
    // No tolerance: only a text that reads as the very float of the rounded answer.
    if (values_.TypedValue != setup_.Answer()) {
        recordAnswer(Outcome::Wrong);
        Explain(DiagnoseAnswer(setup_, typed).text);
        prompts_.Show(owner_, MessageId::AnswerIncorrect);
        return;
    }
    recordAnswer(Outcome::Right);
    ClearFeedback();
    setup_.AddResultItem(values_);
    if (record_) {
        std::vector<SetupPart> line;
        for (const TAns& item : setup_.SetupItems())
            line.push_back(PartOf(item.NumText, item.DenText, item.MidText));
        record_->Finish(line, QuantityWords(setup_.Answer(), setup_.GoalUnit(), *setup_.GoalChem()));
    }
    // The whole path is picked: the step stands past its last card.
    setup_.PathDone();
    // The set-up with its result must be on the screen before the next message opens.
    emit ShownNow();
    AnswerAccepted();
    emit AnswerClosed();
}

void StoichiometryExercise::CancelAnswer()
{
    if (stage_ != Stage::Answering)
        return;
    if (record_)
        record_->Note(StepKind::Cancelled, {});
    emit AnswerClosed();
    AnswerCancelled();
}

bool StoichiometryExercise::RefuseCutShort(std::string_view text)
{
    switch (FaultOfTyped(text)) {
    case TypedFault::None: return false;
    case TypedFault::DecimalComma:
        prompts_.Show(owner_, MessageId::DecimalComma);
        return true;
    case TypedFault::UnitAfterNumber:
        prompts_.Show(owner_, MessageId::NumberWithUnit);
        return true;
    case TypedFault::TextAfterNumber:
        prompts_.Show(owner_, MessageId::NotANumber);
        return true;
    }
    return false;
}

void StoichiometryExercise::ShowFeedback(const TPhrase& text)
{
    feedback_ = text;
    emit FeedbackChanged(feedback_);
    emit ShownNow();
}

void StoichiometryExercise::Explain(const TPhrase& text)
{
    ShowFeedback(text);
    emit ExplanationShown(text.Shown);
}

void StoichiometryExercise::ClearFeedback()
{
    if (feedback_.Shown.isEmpty())
        return;
    feedback_ = {};
    emit FeedbackChanged(feedback_);
    emit Changed();
}

void StoichiometryExercise::BeginExercise()
{
    ClearFeedback();
    hintsTaken_ = 0;
    hintStep_ = -1;
}

void StoichiometryExercise::AskHint()
{
    if (!Current())
        return;
    TPhrase hint;
    const TConvert* point = nullptr;
    if (!SetupOnShow()) {
        // No cards yet: what the stage asks for.
        QString prompt;
        for (const QString& line : PromptLines())
            prompt += (prompt.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        hint = prompt.isEmpty() ? StatePrompt() : prompt;
    } else if (const int step = setup_.Step(); step >= 0 && step < int(setup_.ExpectedPath().size())) {
        if (hintStep_ == step)
            point = setup_.ExpectedPath()[std::size_t(step)];
        hint = NextCardHint(setup_);
        hintStep_ = step;
    }
    if (hint.isEmpty()) {
        prompts_.Beep(Sound::Hand);
        return;
    }
    ShowFeedback(hint);
    if (point)
        emit CardPointed(point);
    ++hintsTaken_;
    emit HintTaken(hintsTaken_, hint.Shown);
}

bool StoichiometryExercise::AnnounceIfComplete()
{
    if (!ChartComplete())
        return false;
    prompts_.Show(owner_, MessageId::ChartComplete);
    return true;
}

QString StoichiometryExercise::RecordedReaction() const
{
    return Current() ? WrittenEquation(*Current(), Coefficients(*Current())) : QString();
}

QString StoichiometryExercise::QuantityWords(float value, UnitKind unit, const TChemical& substance)
{
    QString formula;
    AppendFullFormula(formula, substance);
    return AmountPhrase(ThreeDigitText(value), unit, FormulaPhrase(formula)).Shown;
}

void StoichiometryExercise::RecordStart(ExerciseKind kind)
{
    if (!record_ || !setup_.StartChem())
        return;
    if (!record_->IsOpen())
        record_->Begin(kind, RecordedReaction());
    record_->Note(StepKind::Start, QuantityWords(setup_.StartValue(), setup_.StartUnit(), *setup_.StartChem()));
}

void StoichiometryExercise::RecordGoal(StepKind kind, const QString& text)
{
    if (!record_)
        return;
    record_->Note(kind, text);
    std::vector<Skill> skills;
    for (const TConvert* card : setup_.ExpectedPath())
        skills.push_back(SkillOf(card->Kind));
    record_->ExpectCards(skills);
}

bool StoichiometryExercise::LoadReaction()
{
    // Another reaction leaves the exercise in progress unfinished.
    if (record_)
        record_->Abandon();
    const int drawn = DrawPending(random_, int(reactions_.size()), [this](int i) { return IsPending(reactions_[std::size_t(i)].get()); });
    if (drawn < 0) {
        prompts_.Show(owner_, MessageId::StoichiometryDone);
        setup_.SetReaction(nullptr);
        emit Changed();
        emit CycleCompleted();
        return false;
    }
    TEquation* next = reactions_[std::size_t(drawn)].get();
    setup_.SetReaction(next);
    next->Used = true;
    BeginExercise();
    ClearChart();
    return true;
}

void StoichiometryExercise::ClearChart()
{
    values_.Clear();
    setup_.ClearSetup();
}
