// SPDX-License-Identifier: GPL-3.0-or-later
// The balancing exercise: posing, typing, the check, the hints and the feedback line.
#include "balance/balance_exercise.h"

#include "chem/formula.h"
#include "platform/messages.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "platform/translation.h"

#include <QStringList>

#include <algorithm>

// Takes one reaction at a time from the draw to the right answer, and tells its listeners of each
// step by signals. NextReaction draws a reaction and sets the blanks to 1; TypeDigit and the
// marker work on typed_, and Check compares typed_ with the reaction's own coefficients. Hint
// reads the same typed_ and goes through a cycle of three hints, which typing a digit starts over.
// current_ points into reactions_ and is null before the first draw and after a finished cycle, so
// the methods that need a reaction test it first.
BalanceExercise::BalanceExercise(Random& random, Prompts& prompts, QObject* parent)
    : QObject(parent), random_(random), prompts_(prompts)
{
    BuildBalancingCatalogue(reactions_);
}

TCatalogue BalanceExercise::UseReactions(const TReactionSource& source)
{
    TReactionList reactions;
    const TCatalogue built = BuildCatalogue(source, TExercise::Balancing, reactions);
    UseReactions(std::move(reactions));
    return built;
}

void BalanceExercise::UseReactions(TReactionList reactions)
{
    reactions_ = std::move(reactions);
    // The assignment above can destroy the reaction current_ pointed to, so the pointer is cleared
    // before any signal lets a listener ask about it.
    current_ = nullptr;
    doneCount_ = 0;
    feedback_ = {};
    checkedAtoms_.clear();
    SetStage(Stage::Idle);
    emit ReactionPosed();
}

int BalanceExercise::SubstanceCount() const
{
    // Without a reaction the count is 0, so the loops over the blanks do not run. Substances
    // beyond MaxSubstances get no blank and are not checked.
    return current_ ? std::min(int(current_->Chemicals.size()), MaxSubstances) : 0;
}

std::int16_t BalanceExercise::NextReaction()
{
    const int drawn = DrawPending(random_, int(reactions_.size()), [this](int i) { return IsPending(reactions_[std::size_t(i)].get()); });
    if (drawn >= 0) {
        current_ = reactions_[std::size_t(drawn)].get();
        // Used and counted from the draw on, whether or not the student goes on to solve it.
        current_->Used = true;
        ++doneCount_;
        Mark(0);
        // An empty blank is held as 1, as in a written equation, so leaving a blank empty and
        // typing 1 come to the same answer.
        typed_.fill(1);
        feedback_ = {};
        checkedAtoms_.clear();
        hintTurn_ = 0;
        filledByHint_ = false;
        // The signals come after the whole state is set, so a listener that reads the exercise
        // finds the new reaction with fresh blanks.
        SetStage(Stage::Posing);
        emit ReactionPosed();
        emit ReactionBegun(WrittenEquation(*current_, {}));
        return 1;
    }
    prompts_.Show(owner_, MessageId::BalancingDone);
    doneCount_ = 0;
    current_ = nullptr;
    feedback_ = {};
    checkedAtoms_.clear();
    // With the marks cleared, the next call starts a new cycle; this one poses nothing and returns
    // 0.
    ClearUsed(reactions_);
    SetStage(Stage::Idle);
    emit ReactionPosed();
    emit CycleCompleted();
    return 0;
}

int BalanceExercise::DigitsPerBlank(const TEquation& equation)
{
    // One coefficient above 9 gives two digits to every blank of the reaction, not just to its
    // own.
    return std::ranges::any_of(equation.Chemicals, [](const auto& substance) { return substance->Coefficient > 9; }) ? 2 : 1;
}

QString BalanceExercise::Written(int blank) const
{
    const int typed = typed_[std::size_t(blank)];
    // A 1 is written as an empty blank, except in the marked blank while a second digit may
    // follow: there the student must see the 1 that was typed to go on to 12.
    return typed == 1 && !(entering_ && blank == marked_) ? QString() : QString::number(typed);
}

void BalanceExercise::TypeDigit(int digit)
{
    const bool second = current_ && entering_;
    // A 0 is taken only as a second digit, so no blank can become 0.
    if (!current_ || digit < 0 || digit > 9 || (digit == 0 && !second)) {
        RefuseKey();
        return;
    }
    std::int16_t& typed = typed_[std::size_t(marked_)];
    // In a reaction with two-digit blanks, 1 then 2 gives 1 and then 1 * 10 + 2 = 12. That ends
    // the entry, so a following 5 replaces the 12 and begins a new number.
    typed = std::int16_t(second ? typed * 10 + digit : digit);
    entering_ = !second && DigitsPerBlank(*current_) == 2;
    hintTurn_ = 0;
    // Solved no longer, perhaps: the next check tells.
    SetStage(Stage::Posing);
    emit BlanksChanged();
}

void BalanceExercise::NextBlank()
{
    if (!current_) {
        RefuseKey();
        return;
    }
    MarkBlank(marked_ + 1 < SubstanceCount() ? marked_ + 1 : 0);
}

void BalanceExercise::MarkBlank(int blank)
{
    // Marking the marked blank again changes nothing, so a second digit can still follow there.
    if (blank < 0 || blank >= SubstanceCount() || blank == marked_)
        return;
    Mark(blank);
    emit BlanksChanged();
}

void BalanceExercise::Mark(int blank)
{
    marked_ = blank;
    // A number half typed ends when the marker moves; the next digit begins a new one in the blank
    // now marked.
    entering_ = false;
}

void BalanceExercise::RefuseKey()
{
    prompts_.Beep(Sound::Hand);
}

void BalanceExercise::SetStage(Stage stage)
{
    if (stage == stage_)
        return;
    stage_ = stage;
    emit StageChanged(stage);
}

void BalanceExercise::SetFeedback(const TPhrase& text)
{
    feedback_ = text;
    emit FeedbackChanged();
}

std::vector<int> BalanceExercise::TypedCoefficients() const
{
    return std::vector<int>(typed_.begin(), typed_.begin() + SubstanceCount());
}

int BalanceExercise::FirstWrongBlank() const
{
    // -1 means that every blank is right, but also that there is no reaction, so callers test
    // current_ first.
    for (int i = 0; i < SubstanceCount(); ++i)
        if (current_->Chemicals[std::size_t(i)]->Coefficient != typed_[std::size_t(i)])
            return i;
    return -1;
}

void BalanceExercise::Check()
{
    if (!current_) {
        RefuseKey();
        return;
    }
    if (entering_) {
        // The entry ends with the check: a lone 1 goes back to an empty blank, and the next digit
        // begins a new number.
        entering_ = false;
        emit BlanksChanged();
    }
    // Every blank is compared; a balanced multiple of the coefficients is still wrong.
    const bool right = FirstWrongBlank() < 0;
    // Kept as counted at this check, so CheckedAtomsPhrase goes on telling these numbers while the
    // student types others.
    checkedAtoms_ = CountAtoms(*current_, TypedCoefficients());
    emit AtomsCounted();
    emit CoefficientsChecked(WrittenEquation(*current_, std::span(typed_.data(), std::size_t(SubstanceCount()))), right);
    if (right) {
        SetStage(Stage::Solved);
        SetFeedback({});
        emit AboutToAsk();
        // The next reaction follows only if the dialog returns true; otherwise the solved one
        // stays on show.
        if (prompts_.CorrectDialog(owner_))
            NextReaction();
    } else {
        // The feedback is set before the message below, so the counts are already there when it
        // appears.
        const TPhrase atoms = AtomsAfterCheck();
        SetFeedback(atoms);
        if (!atoms.isEmpty())
            emit Explained(atoms.Shown);
        emit AboutToAsk();
        prompts_.Show(owner_, MessageId::BalanceIncorrect);
    }
}

namespace {

// A tally drawn as a compact table, said in words, as the bar and the star are not read out.
TPhrase TallyPhrase(const std::vector<TAtomTally>& tallies)
{
    QStringList counts;
    QStringList said;
    for (const TAtomTally& t : tallies) {
        // H with 2 on the left and 4 on the right is drawn as "H 2 | 4 *"; the star marks an
        // element that is not balanced.
        counts << t.Symbol + u' ' + QString::number(t.Left) + QStringLiteral(" | ") + QString::number(t.Right)
                      + (t.Balanced() ? QString() : QStringLiteral(" *"));
        said << Filled(t.Balanced() ? Translated("Balancing", "%1 %2 and %3") : Translated("Balancing", "%1 %2 and %3, not balanced"),
                       {SpokenFormula(t.Symbol), QString::number(t.Left), QString::number(t.Right)});
    }
    return {Filled(Translated("Balancing", "Atoms left | right (* not balanced): %1"), {counts.join(QStringLiteral(", "))}),
            Filled(Translated("Balancing", "Atoms on the left and on the right: %1."), {said.join(QStringLiteral("; "))})};
}

}  // namespace

TPhrase BalanceExercise::CheckedAtomsPhrase() const
{
    return checkedAtoms_.empty() ? TPhrase() : TallyPhrase(checkedAtoms_);
}

TPhrase BalanceExercise::AtomsAfterCheck() const
{
    const std::vector<int> typed = TypedCoefficients();
    const std::vector<TAtomTally> tallies = CountAtoms(*current_, typed);
    if (tallies.empty())
        return {};
    const bool balanced = std::all_of(tallies.begin(), tallies.end(), [](const TAtomTally& t) { return t.Balanced(); });
    // For 2 H2 + O2 -> 2 H2O, typing 4, 2 and 4 balances every element but has the common factor
    // 2, so the student is told to divide by 2 rather than shown counts that all agree.
    if (balanced && CommonFactor(typed) > 1)
        return Filled(Translated("Balancing", "Balanced, but not in lowest terms: divide every coefficient by %1"),
                      {QString::number(CommonFactor(typed))});
    return TallyPhrase(tallies);
}

namespace {

bool Holds(const TChemical& substance, const QString& symbol)
{
    // Whole element symbols are compared, so C is not found in NaCl, as it would be in a search of
    // the text.
    const TFormula formula = ParseFormula(substance.Formula);
    return std::any_of(formula.Elements.begin(), formula.Elements.end(),
                       [&](const TElementCount& element) { return element.Symbol() == symbol; });
}

}  // namespace

int BalanceExercise::HintedBlank() const
{
    // Where the student is pointed: a wrong blank before a substance with the element the
    // count named, so that the hints speak of one thing.
    for (int i = 0; i < SubstanceCount(); ++i) {
        const TChemical& substance = *current_->Chemicals[std::size_t(i)];
        // For H2 + O2 -> H2O with all blanks empty, O is the element named. H2 is wrong too but
        // holds no O, so the blank before H2O is chosen.
        if (substance.Coefficient != typed_[std::size_t(i)] && (hintElement_.isEmpty() || Holds(substance, hintElement_)))
            return i;
    }
    // No wrong blank stands before a substance with that element, so the first wrong one serves.
    return FirstWrongBlank();
}

void BalanceExercise::Hint()
{
    if (!current_)
        return;
    if (FirstWrongBlank() < 0) {
        RefuseKey();
        // Left empty, every blank of such a reaction is right already; say so.
        if (AllCoefficientsOne(*current_)) {
            const TPhrase hint = Translated("Balancing", "Every coefficient of this reaction is 1: leave the blanks empty and press Enter.");
            SetFeedback(hint);
            emit HintGiven(hint.Shown);
        }
        return;
    }
    TPhrase hint;
    // Runs 1, 2, 3 and back to 1: the atoms to count, then the blank that is wrong, then its
    // coefficient. TypeDigit sets it to 0, so after a digit the count comes first again.
    hintTurn_ = hintTurn_ % 3 + 1;
    if (hintTurn_ == 1) {
        // An element named in an earlier round must not steer this one; it stays empty if nothing
        // is unbalanced.
        hintElement_.clear();
        const std::vector<TAtomTally> tallies = CountAtoms(*current_, TypedCoefficients());
        const auto unbalanced = std::find_if(tallies.begin(), tallies.end(), [](const TAtomTally& t) { return !t.Balanced(); });
        if (unbalanced != tallies.end()) {
            hintElement_ = unbalanced->Symbol;
            hint = FilledPhrase(Translated("Balancing", "Count the %1 atoms: %2 on the left, %3 on the right."),
                                {FormulaPhrase(unbalanced->Symbol), QString::number(unbalanced->Left),
                                 QString::number(unbalanced->Right)});
        } else if (!tallies.empty()) {
            // Every element balances though a blank is wrong, as with a multiple of the
            // coefficients, so the hint is the one a check would give.
            hint = AtomsAfterCheck();
        } else {
            hintTurn_ = 2;  // nothing to count: straight to the blank
        }
    }
    if (hintTurn_ > 1) {
        // A wrong blank is sure to exist, as the early return above took the other case, so the
        // index is valid. Mark sends no signal itself; BlanksChanged follows once the blank may
        // have been filled as well.
        Mark(HintedBlank());
        const TChemical& substance = *current_->Chemicals[std::size_t(marked_)];
        if (hintTurn_ == 2) {
            hint = FilledPhrase(Translated("Balancing", "The coefficient in front of %1 is not right yet."),
                                {FormulaPhrase(substance.Formula)});
        } else if (!filledByHint_) {
            // One coefficient an exercise is given away; the rest is the student's to find.
            filledByHint_ = true;
            typed_[std::size_t(marked_)] = substance.Coefficient;
            hint = FilledPhrase(Translated("Balancing", "The coefficient in front of %1 is %2."),
                                {FormulaPhrase(substance.Formula), QString::number(substance.Coefficient)});
        } else if (!hintElement_.isEmpty()) {
            hint = FilledPhrase(Translated("Balancing", "The coefficient in front of %1 is yours to find: make the %2 atoms as many on the left as on the right."),
                                {FormulaPhrase(substance.Formula), FormulaPhrase(hintElement_)});
        } else {
            hint = FilledPhrase(Translated("Balancing", "The coefficient in front of %1 is yours to find: make the atoms of every element as many on the left as on the right."),
                                {FormulaPhrase(substance.Formula)});
        }
        emit BlanksChanged();
    }
    SetFeedback(hint);
    emit HintGiven(hint.Shown);
}
