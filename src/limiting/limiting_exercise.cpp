// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a limiting-reactant problem, each judged when it is taken: the set-ups with
// the chart's cards and explanations, the choice of the reactant that runs out, the yield,
// the leftover and the percent yield, with the slips behind wrong figures and a hint on
// every step.
#include "limiting/limiting_exercise.h"

#include "chart/chart_values.h"
#include "chart/explain.h"
#include "chart/formula_text.h"
#include "chart/stoichiometry_exercise.h"
#include "chart/numbers.h"
#include "platform/numeric_text.h"
#include "platform/random.h"
#include "platform/translation.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

TPhrase FormulaOf(const TChemical& substance)
{
    return FormulaPhrase(substance.Formula);
}

}  // namespace

TPhrase AmountWords(float value, UnitKind unit, const TChemical& substance)
{
    return AmountPhrase(MeasuredText(value), unit, FormulaOf(substance));
}

LimitingExercise::LimitingExercise(Random& random, QObject* parent) : QObject(parent), random_(random), setup_(random) {}

LimitingExercise::~LimitingExercise() = default;

bool LimitingExercise::Posable(const TEquation& reaction)
{
    return ReactantsOf(reaction).size() >= 2;
}

int LimitingExercise::PosableCount(const TReactionList& reactions)
{
    return int(std::count_if(reactions.begin(), reactions.end(), [](const auto& reaction) { return Posable(*reaction); }));
}

void LimitingExercise::ClearProblem()
{
    problem_ = {};
    set_.clear();
    next_ = 0;
    setup_.SetReaction(nullptr);
    SetStage(Stage::NoProblem);
}

bool LimitingExercise::NextReaction()
{
    // Reactions with fewer than two reactants have no limiting reactant: they count as posed.
    for (auto& reaction : reactions_)
        if (ReactantsOf(*reaction).size() < 2)
            reaction->Used = true;
    // One pending reaction, drawn as every pane draws its next one.
    const int drawn = DrawPending(random_, int(reactions_.size()), [this](int i) { return IsPending(reactions_[std::size_t(i)].get()); });
    if (drawn < 0) {
        ClearUsed(reactions_);
        ClearProblem();
        emit CycleCompleted();
        return false;
    }
    TEquation* reaction = reactions_[std::size_t(drawn)].get();
    reaction->Used = true;
    set_ = MakeProblemSet(*reaction, random_, auto_);
    next_ = 0;
    NextProblem();
    return true;
}

void LimitingExercise::NextProblem()
{
    if (next_ >= set_.size()) {
        NextReaction();
        return;
    }
    if (!exampleShown_) {
        PoseExample(set_[next_++]);
        return;
    }
    Pose(set_[next_++]);
}

void LimitingExercise::PoseExample(const LimitingProblem& problem)
{
    exampleShown_ = true;
    PoseAs(problem, true);
    //: The tutor begins a worked example.
    Say(TPhrase(QCoreApplication::translate("Limiting", "Watch how this one is worked: press Next step for each step.")));
}

void LimitingExercise::ShowMe()
{
    if (HasProblem())
        PoseExample(problem_);
}

void LimitingExercise::ExampleStep()
{
    if (!example_)
        return;
    if (stage_ == Stage::Done) {
        Pose(ProblemLike(problem_, random_));
        //: The worked example is over: the student's problem follows.
        Say(TPhrase(QCoreApplication::translate("Limiting", "Now you: this problem has the same shape.")));
        return;
    }
    tutorActing_ = true;
    const TPhrase said = TutorActs();
    tutorActing_ = false;
    Say(said);
}

TPhrase LimitingExercise::TutorActs()
{
    switch (stage_) {
    case Stage::ChooseStart: {
        const int given = part_ == Part::Used ? start_ : (productFrom_[0] ? 1 : 0);
        ChooseStart(given);
        //: The worked example: a set-up begins; %1 the given quantity.
        return FilledPhrase(QCoreApplication::translate("Limiting", "A set-up starts from %1."), {GivenWords(given)});
    }
    case Stage::ChooseGoal: {
        if (part_ == Part::Used) {
            const LimitingGiven& other = problem_.given[std::size_t(OtherGiven(start_))];
            ChooseGoal(other.substance, other.unit);
        } else {
            ChooseGoal(problem_.product, problem_.yieldUnit);
        }
        //: The worked example: %1 the goal of the set-up ("grams of NaOH").
        return FilledPhrase(QCoreApplication::translate("Limiting", "It ends in %1."),
                            {QuantityWords({setup_.GoalUnit(), setup_.GoalChem()}, QuantityPlace::Goal)});
    }
    case Stage::PickCards: {
        const TPhrase what = NextCardHint(setup_);
        ChooseCard(setup_.ExpectedPath()[std::size_t(setup_.Step())]);
        return what;
    }
    case Stage::TypeSetupAnswer: {
        // Said of the set-up as it stands before the answer moves the problem on.
        //: The worked example: %1 the answer of a set-up ("17.4 grams of NaOH(aq)").
        const TPhrase said = FilledPhrase(QCoreApplication::translate("Limiting", "On the calculator the set-up gives %1."),
                                          {AmountWords(setup_.Answer(), setup_.GoalUnit(), *setup_.GoalChem())});
        TypeAnswer(MeasuredText(setup_.Answer()));
        return said;
    }
    case Stage::ChooseLimiting: {
        const int limiting = expected_.limiting.value_or(0);
        ChooseLimiting(limiting);
        if (!expected_.limiting)
            return TPhrase(QCoreApplication::translate("Limiting", "Both make the same amount of product: they are in the exact ratio, and either may be taken as limiting. Nothing will be left over."));
        //: The worked example: %1 the formula of the limiting reactant.
        return FilledPhrase(QCoreApplication::translate("Limiting", "%1 makes less product: it runs out first and is the limiting reactant."),
                            {FormulaPhrase(Substance(GivenSubstance(limiting)).Formula)});
    }
    case Stage::TypeYield:
        TypeAnswer(MeasuredText(expected_.yield));
        //: The worked example: %1 the theoretical yield ("17.4 grams of NaOH(aq)").
        return FilledPhrase(QCoreApplication::translate("Limiting", "The theoretical yield is what the limiting reactant makes: %1."),
                            {AmountWords(expected_.yield, problem_.yieldUnit, Substance(problem_.product))});
    case Stage::TypeLeftover: {
        const LimitingGiven& other = problem_.given[std::size_t(OtherGiven(start_))];
        const float left = expected_.left[std::size_t(start_)];
        TypeAnswer(left == 0.0f ? QStringLiteral("0") : MeasuredText(left));
        //: The worked example: %1 the amount given, %2 the amount used, %3 what is left (each "10.0 grams of H2O(l)").
        return FilledPhrase(QCoreApplication::translate("Limiting", "%1 less %2 used leaves %3."),
                            {GivenWords(OtherGiven(start_)), AmountWords(expected_.used[std::size_t(start_)], other.unit, Substance(other.substance)),
                             AmountWords(left, other.unit, Substance(other.substance))});
    }
    case Stage::TypePercent: {
        const float percent = expected_.percent.value_or(0.0f);
        TypeAnswer(MeasuredText(percent));
        //: The worked example: %1 the actual yield, %2 the theoretical yield, %3 the percent yield (a number).
        return FilledPhrase(QCoreApplication::translate("Limiting", "%1 over %2, times 100, is a percent yield of %3 %."),
                            {AmountWords(*problem_.actualYield, problem_.yieldUnit, Substance(problem_.product)),
                             AmountWords(expected_.yield, problem_.yieldUnit, Substance(problem_.product)), TPhrase(MeasuredText(percent))});
    }
    case Stage::NoProblem:
    case Stage::Done: break;
    }
    return {};
}

void LimitingExercise::Pose(const LimitingProblem& problem)
{
    PoseAs(problem, false);
}

void LimitingExercise::PoseAs(const LimitingProblem& problem, bool example)
{
    example_ = example;
    problem_ = problem;
    expected_ = WorkOut(problem_);
    setup_.SetReaction(problem_.reaction);
    done_ = {};
    productFrom_ = {};
    chosen_.reset();
    yield_.reset();
    left_.reset();
    percent_.reset();
    productGoal_.reset();
    table_ = {};
    // Before anything reacts there is no product.
    table_[ProductRow][std::size_t(Column::Before)] = 0.0f;
    hints_ = 0;
    feedback_ = {};
    emit FeedbackChanged({}, {});
    if (!example_)
        emit ExerciseBegun(RecordedReaction());
    for (int given = 0; given < 2; ++given)
        Record(StepKind::ValueGiven, GivenWords(given).Shown);
    Record(StepKind::Question, ProblemText().Shown);
    emit TableChanged();
    BeginPart(Part::FirstGiven);
    emit ProblemPosed();
}

const TChemical& LimitingExercise::Substance(int place) const
{
    return *problem_.reaction->Chemicals[std::size_t(place)];
}

int LimitingExercise::RowSubstance(int row) const
{
    if (!HasProblem())
        return -1;
    return row == ProductRow ? problem_.product : GivenSubstance(row);
}

QString LimitingExercise::RecordedReaction() const
{
    return problem_.reaction ? WrittenEquation(*problem_.reaction, Coefficients(*problem_.reaction)) : QString();
}

TPhrase LimitingExercise::GivenWords(int given) const
{
    if (!HasProblem())
        return {};
    const LimitingGiven& g = problem_.given[std::size_t(given)];
    return AmountWords(g.value, g.unit, Substance(g.substance));
}

std::vector<TPhrase> LimitingExercise::ProblemLines() const
{
    if (!HasProblem())
        return {};
    const TChemical& product = Substance(problem_.product);
    std::vector<TPhrase> lines;
    //: The givens of a problem: %1 and %2 the two quantities ("10.0 grams of Na(s)").
    lines.push_back(FilledPhrase(QCoreApplication::translate("Limiting", "%1 react with %2."), {GivenWords(0), GivenWords(1)}));
    if (auto_)
        //: The question of a problem: %1 the unit and formula of the yield asked ("grams of NaOH(aq)").
        lines.push_back(FilledPhrase(QCoreApplication::translate("Limiting", "How many %1 can form, and how much of the reactant in excess is left over?"),
                                     {QuantityPhrase(problem_.yieldUnit, QuantityPlace::HowMany, FormulaOf(product))}));
    else
        //: The question of a problem in Manual mode, where the student's goal cells give the unit: %1 the product's formula.
        lines.push_back(FilledPhrase(QCoreApplication::translate("Limiting", "How much %1 can form, and how much of the reactant in excess is left over?"),
                                     {FormulaOf(product)}));
    if (problem_.actualYield)
        //: The actual yield of a problem: %1 the quantity of the product ("4.10 grams of NaOH(aq)").
        lines.push_back(FilledPhrase(QCoreApplication::translate("Limiting", "%1 were collected: what is the percent yield?"),
                                     {AmountWords(*problem_.actualYield, problem_.yieldUnit, product)}));
    return lines;
}

TPhrase LimitingExercise::ProblemText() const
{
    TPhrase text;
    for (const TPhrase& line : ProblemLines()) {
        const QString gap = text.isEmpty() ? QString() : QStringLiteral(" ");
        text.Shown += gap + line.Shown;
        text.Spoken += gap + line.Spoken;
    }
    return text;
}

TPhrase LimitingExercise::Prompt() const
{
    switch (stage_) {
    case Stage::NoProblem: return {};
    case Stage::ChooseStart:
        if (part_ == Part::Used)
            //: Manual mode, the third set-up.
            return TPhrase(QCoreApplication::translate("Limiting", "Start the next set-up from the given quantity of the limiting reactant."));
        //: Manual mode: the student clicks one of the two given quantities.
        return TPhrase(QCoreApplication::translate("Limiting", "Choose a given quantity to start a set-up from."));
    case Stage::ChooseGoal:
        if (part_ == Part::Used) {
            const LimitingGiven& other = problem_.given[std::size_t(OtherGiven(start_))];
            //: Manual mode: %1 the unit and formula of the excess reactant ("grams of H2O").
            return FilledPhrase(QCoreApplication::translate("Limiting", "Choose the goal: the %1 used."),
                                {QuantityWords({other.unit, &Substance(other.substance)}, QuantityPlace::Goal)});
        }
        if (productGoal_)
            //: Manual mode, the second set-up: %1 the goal of the first ("moles of NaOH").
            return FilledPhrase(QCoreApplication::translate("Limiting", "Choose the same goal as the first set-up: %1."),
                                {QuantityWords({productGoal_->second, &Substance(productGoal_->first)}, QuantityPlace::Goal)});
        //: Manual mode: the goal of the first set-up; %1 the product's formula.
        return FilledPhrase(QCoreApplication::translate("Limiting", "Choose the goal: the moles or grams of %1."),
                            {FormulaOf(Substance(problem_.product))});
    case Stage::PickCards:
        //: While the cards of a set-up are picked.
        return TPhrase(QCoreApplication::translate("Limiting", "Pick the conversion factors."));
    case Stage::TypeSetupAnswer:
        //: After the last card of a set-up.
        return TPhrase(QCoreApplication::translate("Limiting", "Use the calculator and type the answer to 3 significant figures."));
    case Stage::ChooseLimiting:
        //: Both set-ups are worked.
        return TPhrase(QCoreApplication::translate("Limiting", "Which reactant runs out first? Choose the limiting reactant."));
    case Stage::TypeYield:
        //: %1 the unit and the product's formula ("grams of NaOH(aq)").
        return FilledPhrase(QCoreApplication::translate("Limiting", "Type the theoretical yield: how many %1 can form?"),
                            {QuantityPhrase(problem_.yieldUnit, QuantityPlace::HowMany, FormulaOf(Substance(problem_.product)))});
    case Stage::TypeLeftover: {
        const LimitingGiven& other = problem_.given[std::size_t(OtherGiven(start_))];
        //: %1 the unit and the formula of the excess reactant ("grams of H2O(l)").
        return FilledPhrase(QCoreApplication::translate("Limiting", "Subtract on the calculator: how many %1 are left over?"),
                            {QuantityPhrase(other.unit, QuantityPlace::HowMany, FormulaOf(Substance(other.substance)))});
    }
    case Stage::TypePercent:
        //: The last step of a problem with an actual yield.
        return TPhrase(QCoreApplication::translate("Limiting", "Type the percent yield to 3 significant figures."));
    case Stage::Done:
        //: A problem is solved.
        return TPhrase(QCoreApplication::translate("Limiting", "Solved! Press Next problem for the next one."));
    }
    return {};
}

void LimitingExercise::SetStage(Stage stage)
{
    hintLevel_ = 0;
    if (stage_ == stage)
        return;
    stage_ = stage;
    emit StageChanged(stage);
}

void LimitingExercise::Say(const TPhrase& text)
{
    feedback_ = text;
    emit FeedbackChanged(text.Shown, text.Spoken);
}

void LimitingExercise::Explain(Slip slip, const TPhrase& text)
{
    Say(text);
    if (example_)
        return;
    emit Diagnosed(slip);
    if (!text.isEmpty())
        Record(StepKind::Explanation, text.Shown, Outcome::None, StageSkill());
}

void LimitingExercise::Record(StepKind kind, const QString& text, Outcome outcome, std::optional<Skill> skill)
{
    // What the tutor does in a worked example is no step of the student's.
    if (!example_)
        emit StepTaken({kind, text, outcome, skill});
}

std::optional<Skill> LimitingExercise::StageSkill() const
{
    switch (stage_) {
    case Stage::TypeSetupAnswer: return Skill::SignificantFigures;
    case Stage::ChooseLimiting: return Skill::LimitingReactant;
    case Stage::TypeYield:
    case Stage::TypeLeftover:
    case Stage::TypePercent: return Skill::Yield;
    default: return std::nullopt;
    }
}

void LimitingExercise::BeginPart(Part part)
{
    part_ = part;
    setup_.ClearSetup();
    emit SetupChanged();
    const int start = part == Part::Used ? chosen_.value_or(0) : (part == Part::FirstGiven ? 0 : 1);
    if (!auto_) {
        start_ = part == Part::Used ? start : -1;
        SetStage(Stage::ChooseStart);
        return;
    }
    StartSetup(start);
    if (part == Part::Used) {
        const LimitingGiven& other = problem_.given[std::size_t(OtherGiven(start))];
        SetGoal(other.substance, other.unit);
    } else {
        SetGoal(problem_.product, problem_.yieldUnit);
    }
}

void LimitingExercise::StartSetup(int given)
{
    start_ = given;
    const LimitingGiven& g = problem_.given[std::size_t(given)];
    setup_.ClearSetup();
    setup_.SetStart(*problem_.reaction->Chemicals[std::size_t(g.substance)], g.unit, g.value);
    setup_.AddStartItem();
    setup_.AddStartCards();
    Record(StepKind::Start, GivenWords(given).Shown);
    emit SetupChanged();
    SetStage(Stage::ChooseGoal);
}

void LimitingExercise::SetGoal(int substance, UnitKind unit)
{
    TChemical& goal = *problem_.reaction->Chemicals[std::size_t(substance)];
    setup_.SetGoal(goal, unit);
    setup_.AddGoalCards();
    //: The goal of a set-up: %1 the unit and formula ("moles of NaOH").
    setup_.SetGoalSentence(FilledPhrase(QCoreApplication::translate("Limiting", "Your goal is %1."),
                                        {QuantityWords({unit, &goal}, QuantityPlace::Goal)}));
    setup_.ComputeAnswer();
    Record(StepKind::Goal, setup_.Goal().Text);
    std::vector<Skill> skills;
    for (const TConvert* card : setup_.ExpectedPath())
        skills.push_back(SkillOf(card->Kind));
    if (!example_)
        emit CardsExpected(skills);
    emit SetupChanged();
    SetStage(Stage::PickCards);
}

void LimitingExercise::ChooseStart(int given)
{
    if (!StudentMayAct())
        return;
    if (stage_ != Stage::ChooseStart || (given != 0 && given != 1))
        return;
    if (part_ == Part::Used && given != start_) {
        //: Manual mode, the third set-up started from the excess reactant.
        Explain(Slip::NotAllowed, TPhrase(QCoreApplication::translate("Limiting", "The amount used is worked from the limiting reactant: start from its given quantity.")));
        return;
    }
    if (part_ != Part::Used && productFrom_[std::size_t(given)]) {
        //: Manual mode: a given whose set-up is worked already.
        Explain(Slip::NotAllowed, TPhrase(QCoreApplication::translate("Limiting", "This quantity is worked already: start from the other one.")));
        return;
    }
    Say({});
    StartSetup(given);
}

void LimitingExercise::ChooseGoal(int substance, UnitKind unit)
{
    if (!StudentMayAct())
        return;
    if (stage_ != Stage::ChooseGoal || !HasProblem() || substance < 0 || substance >= int(problem_.reaction->Chemicals.size()))
        return;
    const TChemical& goal = Substance(substance);
    if (part_ == Part::Used) {
        const LimitingGiven& other = problem_.given[std::size_t(OtherGiven(start_))];
        if (substance != other.substance || unit != other.unit) {
            //: Manual mode: %1 the unit and formula of the excess reactant as given ("grams of H2O").
            Explain(Slip::NotAllowed, FilledPhrase(QCoreApplication::translate("Limiting", "What is left is subtracted from what was given: the goal is the %1 used."),
                                                   {QuantityWords({other.unit, &Substance(other.substance)}, QuantityPlace::Goal)}));
            return;
        }
    } else if (productGoal_) {
        if (productGoal_->first != substance || productGoal_->second != unit) {
            //: Manual mode, the second set-up: %1 the goal of the first ("moles of NaOH").
            Explain(Slip::NotAllowed, FilledPhrase(QCoreApplication::translate("Limiting", "Both set-ups must end in the same quantity to be compared: %1."),
                                                   {QuantityWords({productGoal_->second, &Substance(productGoal_->first)}, QuantityPlace::Goal)}));
            return;
        }
    } else if (substance != problem_.product || unit == UnitKind::None || (unit == UnitKind::Liters && !HasVolumeCell(goal))) {
        //: Manual mode: a goal that is not the product asked (%1), or liters of what is no gas.
        Explain(Slip::NotAllowed, FilledPhrase(QCoreApplication::translate("Limiting", "The goal is an amount of %1, the product asked for."),
                                               {FormulaOf(Substance(problem_.product))}));
        return;
    }
    if (!productGoal_) {
        productGoal_ = {substance, unit};
        // The problem asks its yield in the unit the student's set-ups end in.
        if (problem_.yieldUnit != unit) {
            problem_.yieldUnit = unit;
            expected_ = WorkOut(problem_);
        }
    }
    Say({});
    SetGoal(substance, unit);
}

void LimitingExercise::ChooseCard(const TConvert* card)
{
    if (!StudentMayAct())
        return;
    if (stage_ != Stage::PickCards || !card)
        return;
    const int step = setup_.Step();
    if (step >= int(setup_.ExpectedPath().size()))
        return;
    const bool right = setup_.ExpectedPath()[std::size_t(step)] == card;
    if (!example_)
        emit CardTaken(*card, right);
    if (!right) {
        Explain(Slip::WrongCard, WhyCardIsWrong(setup_, *card));
        return;
    }
    Say({});
    setup_.AddFactorItems(*card);
    setup_.NextStep();
    hintLevel_ = 0;
    emit SetupChanged();
    if (setup_.Step() == int(setup_.ExpectedPath().size()))
        SetStage(Stage::TypeSetupAnswer);
}

std::optional<float> LimitingExercise::ReadTyped(const QString& text, bool zero)
{
    const std::string typed = text.toStdString();
    const TypedFault fault = FaultOfTyped(typed);
    if (fault == TypedFault::DecimalComma) {
        //: A typed answer with a decimal comma.
        Refuse(text, Slip::NotANumber, TPhrase(QCoreApplication::translate("Limiting", "Type the number with a decimal point, not a comma.")));
        return std::nullopt;
    }
    if (fault != TypedFault::None) {
        //: A typed answer with a unit or other text after its number.
        Refuse(text, Slip::NotANumber, TPhrase(QCoreApplication::translate("Limiting", "Type the number alone, without a unit.")));
        return std::nullopt;
    }
    const float value = TextToValue(typed);
    const bool isZero = DecimalEnd(typed) > 0 && value == 0.0f;
    if (value < 0.0f || (value == 0.0f && !(zero && isZero))) {
        //: A typed answer that is no number.
        Refuse(text, Slip::NotANumber, TPhrase(QCoreApplication::translate("Limiting", "You must enter a number.")));
        return std::nullopt;
    }
    return value;
}

void LimitingExercise::Refuse(const QString& text, Slip slip, const TPhrase& why)
{
    const Outcome outcome = slip == Slip::NotANumber ? Outcome::NotANumber : Outcome::Wrong;
    Record(StepKind::Answer, text, outcome, StageSkill());
    Explain(slip, why);
    emit AnswerRefused(text);
}

void LimitingExercise::Take(const QString& text, Skill skill)
{
    Record(StepKind::Answer, text, Outcome::Right, skill);
    Say({});
    if (!example_)
        emit Diagnosed(Slip::None);
    emit AnswerTaken(text);
}

void LimitingExercise::TypeAnswer(const QString& text)
{
    if (!StudentMayAct())
        return;
    switch (stage_) {
    case Stage::TypeSetupAnswer: {
        const std::optional<float> value = ReadTyped(text, false);
        if (!value)
            return;
        if (*value != setup_.Answer()) {
            Refuse(text, Slip::WrongSetupAnswer, DiagnoseAnswer(setup_, text.toStdString()).text);
            return;
        }
        Take(text, Skill::SignificantFigures);
        SetupAnswered();
        return;
    }
    case Stage::TypeYield: {
        const std::optional<float> value = ReadTyped(text, false);
        if (!value)
            return;
        if (*value != expected_.yield) {
            const float larger = std::max(expected_.product[0], expected_.product[1]);
            if (expected_.limiting && *value == larger)
                //: The theoretical yield typed is what the excess reactant could make.
                Refuse(text, Slip::YieldFromExcess, TPhrase(QCoreApplication::translate("Limiting", "That much product would need more of the limiting reactant than there is: the yield is what the limiting reactant makes.")));
            else
                //: Another wrong theoretical yield.
                Refuse(text, Slip::YieldWrong, TPhrase(QCoreApplication::translate("Limiting", "The theoretical yield is one of the two amounts of product your set-ups gave.")));
            return;
        }
        yield_ = *value;
        Take(text, Skill::Yield);
        FillTable();
        BeginPart(Part::Used);
        return;
    }
    case Stage::TypeLeftover: {
        const std::optional<float> value = ReadTyped(text, true);
        if (!value)
            return;
        const float expected = expected_.left[std::size_t(start_)];
        if (*value != expected) {
            if (*value == expected_.used[std::size_t(start_)])
                //: What is left over was asked, and the amount used was typed.
                Refuse(text, Slip::UsedForLeft, TPhrase(QCoreApplication::translate("Limiting", "That is the amount the reaction uses. What is left is what was given less what was used.")));
            else
                //: Another wrong figure for what is left over.
                Refuse(text, Slip::LeftNotWorked, TPhrase(QCoreApplication::translate("Limiting", "Subtract the amount used from the amount given, and round to 3 significant figures.")));
            return;
        }
        left_ = *value;
        Take(text, Skill::Yield);
        FillTable();
        if (problem_.actualYield) {
            SetStage(Stage::TypePercent);
            return;
        }
        SetStage(Stage::Done);
        if (!example_)
            emit ProblemSolved();
        return;
    }
    case Stage::TypePercent: {
        const std::optional<float> value = ReadTyped(text, false);
        if (!value || !expected_.percent)
            return;
        if (*value != *expected_.percent) {
            if (*value > 100.0f)
                //: A percent yield over 100.
                Refuse(text, Slip::PercentTurnedOver, TPhrase(QCoreApplication::translate("Limiting", "A yield cannot pass 100 %: divide the actual yield by the theoretical yield.")));
            else
                //: Another wrong percent yield.
                Refuse(text, Slip::PercentWrong, TPhrase(QCoreApplication::translate("Limiting", "Divide the actual yield by the theoretical yield and multiply by 100.")));
            return;
        }
        percent_ = *value;
        Take(text, Skill::Yield);
        SetStage(Stage::Done);
        if (!example_)
            emit ProblemSolved();
        return;
    }
    default: return;
    }
}

void LimitingExercise::SetupAnswered()
{
    setup_.PathDone();
    // The result item, its figure entered into a chart that nobody shows.
    TChartValues values;
    setup_.AddResultItem(values);
    done_[std::size_t(part_)] = setup_.SetupItems();
    emit SetupChanged();
    if (part_ == Part::Used) {
        FillTable();
        SetStage(Stage::TypeLeftover);
        return;
    }
    productFrom_[std::size_t(start_)] = setup_.Answer();
    FillTable();
    if (productFrom_[0] && productFrom_[1]) {
        setup_.ClearSetup();
        emit SetupChanged();
        SetStage(Stage::ChooseLimiting);
        return;
    }
    BeginPart(Part::SecondGiven);
}

void LimitingExercise::ChooseLimiting(int given)
{
    if (!StudentMayAct())
        return;
    if (stage_ != Stage::ChooseLimiting || (given != 0 && given != 1))
        return;
    const QString chosen = Substance(GivenSubstance(given)).Formula;
    if (expected_.limiting && *expected_.limiting != given) {
        Record(StepKind::Answer, chosen, Outcome::Wrong, Skill::LimitingReactant);
        const int other = OtherGiven(given);
        // What the two givens weigh and how many moles they are, to name the slip behind it.
        const float massChosen = SetupResult(*problem_.reaction, GivenSubstance(given), problem_.given[std::size_t(given)].unit,
                                             problem_.given[std::size_t(given)].value, GivenSubstance(given), UnitKind::Grams);
        const float massOther = SetupResult(*problem_.reaction, GivenSubstance(other), problem_.given[std::size_t(other)].unit,
                                            problem_.given[std::size_t(other)].value, GivenSubstance(other), UnitKind::Grams);
        if (massChosen < massOther)
            //: The reactant of the smaller mass was taken as limiting.
            Explain(Slip::SmallerMass, TPhrase(QCoreApplication::translate("Limiting", "The smaller mass is not what runs out first: compare what each reactant can make, not what it weighs.")));
        else if (expected_.givenMoles[std::size_t(given)] < expected_.givenMoles[std::size_t(other)])
            //: The reactant of fewer moles was taken as limiting, without the coefficients.
            Explain(Slip::SmallerMoles, TPhrase(QCoreApplication::translate("Limiting", "Fewer moles is not enough: the coefficients say how many moles of each the reaction takes.")));
        else
            //: The reactant that makes more product was taken as limiting.
            Explain(Slip::MoreProduct, TPhrase(QCoreApplication::translate("Limiting", "This reactant makes the larger amount of product: the limiting one makes less.")));
        return;
    }
    chosen_ = given;
    Record(StepKind::Answer, chosen, Outcome::Right, Skill::LimitingReactant);
    if (!expected_.limiting)
        //: The two givens are in the exact ratio of the equation.
        Explain(Slip::None, TPhrase(QCoreApplication::translate("Limiting", "Both make the same amount of product: they are in the exact ratio, and either may be taken as limiting. Nothing will be left over.")));
    else
        Say({});
    emit Diagnosed(Slip::None);
    FillTable();
    SetStage(Stage::TypeYield);
}

void LimitingExercise::FillTable()
{
    const auto set = [this](int row, Column column, float value) { table_[std::size_t(row)][std::size_t(column)] = value; };
    for (int given = 0; given < 2; ++given)
        if (productFrom_[std::size_t(given)])
            set(given, Column::Before, expected_.givenMoles[std::size_t(given)]);
    if (chosen_) {
        const int limiting = *chosen_;
        set(limiting, Column::Change, -expected_.givenMoles[std::size_t(limiting)]);
        set(limiting, Column::After, 0.0f);
    }
    if (yield_) {
        set(ProductRow, Column::Change, expected_.yieldMoles);
        set(ProductRow, Column::After, expected_.yieldMoles);
    }
    if (chosen_ && !done_[std::size_t(Part::Used)].empty()) {
        const int excess = OtherGiven(*chosen_);
        set(excess, Column::Change, -expected_.usedMoles[std::size_t(*chosen_)]);
        if (left_) {
            const float before = expected_.givenMoles[std::size_t(excess)];
            const float used = expected_.usedMoles[std::size_t(*chosen_)];
            set(excess, Column::After, *left_ == 0.0f ? 0.0f : LeftOver(before, used));
        }
    }
    emit TableChanged();
}

void LimitingExercise::AskHint()
{
    if (!StudentMayAct())
        return;
    if (!HasProblem() || stage_ == Stage::Done || stage_ == Stage::NoProblem)
        return;
    ++hintLevel_;
    HintTarget target;
    TPhrase text;
    switch (stage_) {
    case Stage::ChooseStart:
        //: Hint, Manual mode.
        text = part_ == Part::Used ? TPhrase(QCoreApplication::translate("Limiting", "The amount used of the other reactant follows from the limiting reactant."))
                                   : TPhrase(QCoreApplication::translate("Limiting", "Each given quantity gets a set-up of its own, to the same amount of product."));
        target = {HintTarget::Kind::Given, part_ == Part::Used ? start_ : (productFrom_[0] ? 1 : 0), nullptr};
        break;
    case Stage::ChooseGoal:
        //: Hint, Manual mode.
        text = TPhrase(QCoreApplication::translate("Limiting", "A set-up ends in the quantity the step asks for: choose its cell in the chart."));
        if (part_ == Part::Used)
            target = {HintTarget::Kind::OtherReactantCell, OtherGiven(start_), nullptr};
        else
            target = {HintTarget::Kind::ProductCell, productGoal_ ? productGoal_->first : problem_.product, nullptr};
        break;
    case Stage::PickCards:
        text = NextCardHint(setup_);
        if (setup_.Step() < int(setup_.ExpectedPath().size())) {
            const TConvert* card = setup_.ExpectedPath()[std::size_t(setup_.Step())];
            target = {HintTarget::Kind::Card, -1, card};
            // The second hint says where: it names the card it takes the keyboard to.
            if (hintLevel_ >= 2)
                //: Hint on a set-up, the second: %1 the card that does what the first hint said
                //: ("2 mole NaOH / 2 mole H2O").
                text = FilledPhrase(QCoreApplication::translate("Limiting", "It is the card %1."), {CardPhrase(*card)});
        }
        break;
    case Stage::TypeSetupAnswer:
        //: Hint on a set-up's answer.
        text = TPhrase(QCoreApplication::translate("Limiting", "Multiply by every number above a line and divide by every number below it, then round to 3 significant figures."));
        target = {HintTarget::Kind::AnswerBox, -1, nullptr};
        break;
    case Stage::ChooseLimiting:
        //: Hint on the choice of the limiting reactant.
        text = TPhrase(QCoreApplication::translate("Limiting", "The reactant that makes less product runs out first: compare the answers of your two set-ups."));
        target = {HintTarget::Kind::Result, 0, nullptr};
        break;
    case Stage::TypeYield:
        //: Hint on the theoretical yield.
        text = TPhrase(QCoreApplication::translate("Limiting", "The theoretical yield is what the limiting reactant can make."));
        target = {HintTarget::Kind::Result, chosen_.value_or(0), nullptr};
        break;
    case Stage::TypeLeftover:
        //: Hint on what is left over.
        text = TPhrase(QCoreApplication::translate("Limiting", "What is left is the amount given less the amount used."));
        target = {HintTarget::Kind::Given, OtherGiven(start_), nullptr};
        break;
    case Stage::TypePercent:
        //: Hint on the percent yield.
        text = TPhrase(QCoreApplication::translate("Limiting", "Percent yield is the actual yield divided by the theoretical yield, times 100."));
        target = {HintTarget::Kind::ActualYield, -1, nullptr};
        break;
    case Stage::NoProblem:
    case Stage::Done: break;
    }
    ++hints_;
    Say(text);
    Record(StepKind::Hint, text.Shown, Outcome::None, StageSkill());
    // The first hint says what the step must do; the next one shows where.
    if (hintLevel_ >= 2 && target.kind != HintTarget::Kind::None)
        emit HintPointsAt(target);
}
