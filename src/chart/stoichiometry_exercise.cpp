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

// A number of the set-up as it stands on a card or the set-up line: "23" of "23 grams Na",
// "129.0" of "[129.0] grams X", whose brackets only mark a molar mass worked out by the tutor.
QString NumberOf(const QString& text)
{
    QString number = text.trimmed().section(' ', 0, 0);
    number.remove('[').remove(']');
    return number;
}

// "23", "23 and 2", "23, 2 and 17".
TPhrase Listed(const std::vector<QString>& numbers)
{
    QString listed;
    for (std::size_t k = 0; k + 1 < numbers.size(); ++k)
        listed += (k == 0 ? QString() : QStringLiteral(", ")) + numbers[k];
    if (numbers.size() < 2)
        return numbers.empty() ? QString() : numbers.front();
    return Filled(Translated("Feedback", "%1 and %2"), {listed, numbers.back()});
}

// A number as the calculator's keys that type it, one by one: "4 6 . 0", spoken "4 6 point 0".
TPhrase Keys(const QString& number)
{
    TPhrase keys;
    for (const QChar c : number) {
        const QString sep = keys.Shown.isEmpty() ? QString() : QStringLiteral(" ");
        keys.Shown += sep + c;
        keys.Spoken += sep + (c == '.' ? Translated("Calculator", "decimal point") : QString(c));
    }
    return keys;
}

}  // namespace

Skill SkillOf(FactorKind kind)
{
    switch (kind) {
    case FactorKind::MolarMass: return Skill::MolarMass;
    case FactorKind::MoleRatio: return Skill::MoleRatio;
    case FactorKind::MolarVolume: return Skill::MolarVolume;
    }
    return Skill::MolarMass;
}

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
        answerHints_ = 0;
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
    // Each answer is explained anew: the line under the set-up never speaks of an answer
    // before this one, also when this one is refused for its form.
    ClearFeedbackNow();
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
    // The value is taken however many figures it is written with ("2" for 2.00), and a
    // number written with other figures than asked is a slip the student is told of.
    const WrittenFigures figures = FiguresWritten(typed);
    const bool asAsked = figures.fewest <= SignificantFigures && SignificantFigures <= figures.most;
    recordAnswer(asAsked ? Outcome::Right : Outcome::FiguresSlip);
    setup_.AddResultItem(values_);
    if (!asAsked)
        Explain(FilledPhrase(Translated("Feedback", "Right; with three significant figures it is %1"), {MeasuredText(setup_.Answer())}));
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

void StoichiometryExercise::ClearFeedbackNow()
{
    if (feedback_.Shown.isEmpty())
        return;
    ClearFeedback();
    emit ShownNow();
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
    } else if (stage_ == Stage::Answering) {
        // The first hint says what the set-up asks of the calculator, the next ones the keys.
        hint = answerHints_ == 0 ? CalculatorWork() : CalculatorKeys();
        answerHints_ = 1;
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

void StoichiometryExercise::Factors(std::vector<QString>& multiply, std::vector<QString>& divide) const
{
    // Multiplying or dividing by 1 changes nothing: the set-up asks for neither.
    for (const TConvert* card : setup_.ExpectedPath()) {
        if (card->NumFactor != 1.0)
            multiply.push_back(NumberOf(card->NumText));
        if (card->DenFactor != 1.0)
            divide.push_back(NumberOf(card->DenText));
    }
}

TPhrase StoichiometryExercise::CalculatorWork() const
{
    std::vector<QString> multiply;
    std::vector<QString> divide;
    Factors(multiply, divide);
    const QString start = MeasuredText(setup_.StartValue());
    if (divide.empty())
        return FilledPhrase(Translated("Feedback", "Multiply %1 by %2."), {start, Listed(multiply)});
    if (multiply.empty())
        return FilledPhrase(Translated("Feedback", "Divide %1 by %2."), {start, Listed(divide)});
    return FilledPhrase(Translated("Feedback", "Multiply %1 by %2, then divide by %3."), {start, Listed(multiply), Listed(divide)});
}

TPhrase StoichiometryExercise::CalculatorKeys() const
{
    std::vector<QString> multiply;
    std::vector<QString> divide;
    Factors(multiply, divide);
    TPhrase keys = Keys(MeasuredText(setup_.StartValue()));
    const auto add = [&keys](const QString& shown, const QString& spoken, const TPhrase& number) {
        keys.Shown += ' ' + shown + (number.isEmpty() ? QString() : ' ' + number.Shown);
        keys.Spoken += ' ' + spoken + (number.isEmpty() ? QString() : ' ' + number.Spoken);
    };
    for (const QString& number : multiply)
        add(QStringLiteral("x"), Translated("Calculator", "times"), Keys(number));
    for (const QString& number : divide)
        add(QStringLiteral("/"), Translated("Calculator", "divided by"), Keys(number));
    add(QStringLiteral("="), Translated("Calculator", "equals"), {});
    return FilledPhrase(Translated("Feedback", "The keys, in order: %1"), {keys});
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
    return AmountPhrase(MeasuredText(value), unit, FormulaPhrase(formula)).Shown;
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
