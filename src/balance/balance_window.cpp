// SPDX-License-Identifier: GPL-3.0-or-later
// The balancing pane: posing reactions in random order once per cycle, drawing the equation
// with its blanks, one-digit entry and the check.
#include "balance/balance_window.h"

#include "chart/formula_drawing.h"
#include "chem/atom_tally.h"
#include "chem/formula.h"

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "record/session_record.h"
#include "platform/translation.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace {

// Poses reactions drawn at random from a catalogue, paints the current one with a blank per
// substance, and compares the typed digits with its coefficients. NextReaction sets Current and
// resets the state for each reaction; key presses and hints then change Typed, CurrentBlank and
// MarkerX, which Paint and AccessibleText read back. Enter runs the check, which either leads to
// NextReaction again or leaves the digits in place with an explanation. DrawEquation is the one
// layout routine behind painting, measuring and the blank positions, so these agree. BlankX must
// have been filled by it before the marker can be moved.
constexpr int EquationX = 15;
constexpr int EquationY = 100;
// A count in the small font stands this much lower than the letters.
constexpr int CountDrop = 13;
// A blank starts 10 pixels left of its substance's leading "  "; the marker and a typed
// digit are placed relative to it.
constexpr int BlankOffset = 10;
// Measured from the blank, not from the substance: a blank at x = 5 shows its digit at x = 10.
constexpr int DigitOffset = 5;
const QString Marker = QStringLiteral(" _ ");

// The text stays the untranslated source string; it is translated each time it is painted,
// measured or read out.
struct Instruction {
    int y;
    const char* text;
};
constexpr int InstructionX = 10;
// The feedback line below the instructions, and the Hint button below it.
constexpr int FeedbackY = 345;
constexpr int HintButtonY = 380;
constexpr Instruction Instructions[] = {
    {250, QT_TRANSLATE_NOOP("Balancing", "Use the tab key to move from compound to compound.")},
    {280, QT_TRANSLATE_NOOP("Balancing", "When completed press the enter key.")},
    {310, QT_TRANSLATE_NOOP("Balancing", "Type the number required to balance each compound.")},
};

}  // namespace

// The pane starts with a built catalogue but no reaction on show, so the Hint button stays hidden
// until NextReaction poses one.
TBalanceWindow::TBalanceWindow(QWidget* parent, Random& random, Prompts& prompts)
    : TPane(parent),
      BigFont(Fonts::WithCellHeight(30)),
      SmallFont(Fonts::WithCellHeight(20)),
      random_(random),
      prompts_(prompts)
{
    setAccessibleName(QCoreApplication::translate("Balancing", "Balancing"));
    BuildBalancingCatalogue(Reactions);
    // The keyboard stays with the blanks: the button takes clicks only, F4 is its key.
    hintButton_ = new QPushButton(QCoreApplication::translate("Balancing", "Hint (F4)"), this);
    hintButton_->setFocusPolicy(Qt::NoFocus);
    hintButton_->setFont(SmallFont);
    hintButton_->move(InstructionX, HintButtonY);
    hintButton_->hide();
    connect(hintButton_, &QPushButton::clicked, this, [this] { CmHint(); });
}

TCatalogue TBalanceWindow::UseReactions(const TReactionSource& source)
{
    // Current points into Reactions, so it is dropped before the list is cleared; otherwise it
    // would dangle.
    Current = nullptr;
    DoneCount = 0;
    Reactions.clear();
    const TCatalogue built = BuildCatalogue(source, TExercise::Balancing, Reactions);
    Invalidate();
    return built;
}

std::int16_t TBalanceWindow::NextReaction()
{
    // A negative result means that no reaction is pending, which ends the cycle below.
    const int drawn = DrawPending(random_, int(Reactions.size()), [this](int i) { return IsPending(Reactions[std::size_t(i)].get()); });
    if (drawn >= 0) {
        Current = Reactions[std::size_t(drawn)].get();
        Current->Used = true;
        ++DoneCount;
        CurrentBlank = 0;
        MarkerX = EquationX - BlankOffset;
        // 1 stands for an empty blank, so an untouched blank already counts as correct where the
        // coefficient is 1. The whole array is reset, whatever the number of substances.
        std::fill(std::begin(Typed), std::end(Typed), std::int16_t(1));
        ClearFeedback();
        HintsTaken = 0;
        hintTurn_ = 0;
        hintButton_->show();
        // The blanks are known from posing on, so a Tab typed before the first paint
        // already finds its place.
        MeasuringCanvas layout;
        // DrawEquation draws letters in whatever font is selected, so BigFont has to be chosen
        // first or the blanks would be measured in the wrong places.
        layout.SelectFont(BigFont);
        DrawEquation(layout, *Current, BlankX);
        if (Record())
            Record()->Begin(ExerciseKind::Balancing, WrittenEquation(*Current, {}));
        Invalidate();
        return 1;
    }
    // Current is still set while this message is up; the state is reset only afterwards. No
    // reaction is posed on this path: the flags are cleared, and the next call draws from the full
    // catalogue again.
    prompts_.Show(this, MessageId::BalancingDone);
    DoneCount = 0;
    Current = nullptr;
    ClearFeedback();
    hintButton_->hide();
    ClearUsed(Reactions);
    Invalidate();
    emit CycleCompleted();
    return 0;
}

int TBalanceWindow::SubstanceCount() const
{
    // Zero without a reaction, so loops over the substances do nothing then. The upper limit keeps
    // indexes inside Typed and BlankX.
    return Current ? std::min(int(Current->Chemicals.size()), MaxSubstances) : 0;
}

// Works character by character, because letters and counts differ in font and height. In "H2O" at
// y = 100, H and O are drawn at 100 and the 2 at 113. BigFont is selected again after each count,
// so the next letter and the caller find it in place.
void TBalanceWindow::DrawFormula(Canvas& dc, int& x, int y, const QString& formula) const
{
    for (qsizetype i = 0; i < formula.size(); ++i) {
        const QString character(formula[i]);
        if (IsCountDigit(formula, i)) {
            dc.SelectFont(SmallFont);
            dc.TextOut(x, y + CountDrop, character);
            x += dc.TextWidth(character);
            dc.SelectFont(BigFont);
        } else {
            dc.TextOut(x, y, character);
            x += dc.TextWidth(character);
        }
    }
}

// The shared line walker calls back for each formula and reports the span of each substance. A
// substance whose span starts at x = 15 gets its blank at 5. Entries of blankX beyond the
// substances drawn are left untouched.
int TBalanceWindow::DrawEquation(Canvas& dc, const TEquation& equation, std::int16_t* blankX) const
{
    LineSpan spans[MaxSubstances];
    int x = EquationX;
    const int n = DrawReactionLine(
        dc, x, EquationY, equation,
        [this](Canvas& c, int& at, int y, const TChemical& substance) { DrawFormula(c, at, y, substance.Formula); }, spans);
    for (int i = 0; i < n; ++i)
        blankX[i] = std::int16_t(spans[i].left - BlankOffset);
    return x;
}

// Measures the whole catalogue rather than the current reaction, so the result doesn't change from
// one reaction to the next. The positions go to a local array, since writing BlankX would misplace
// the blanks of the reaction on show. Both candidates are right-hand ends counted from the pane's
// left edge, so they compare directly.
int TBalanceWindow::WidestOn(MeasuringCanvas& dc) const
{
    int widest = 0;
    std::int16_t blankX[MaxSubstances];
    dc.SelectFont(BigFont);
    for (const auto& equation : Reactions)
        widest = std::max(widest, DrawEquation(dc, *equation, blankX));
    dc.SelectFont(SmallFont);
    for (const Instruction& instruction : Instructions)
        widest = std::max(widest, InstructionX + dc.TextWidth(Translated("Balancing", instruction.text)));
    return widest;
}

void TBalanceWindow::Paint(Canvas& dc)
{
    if (!Current)
        return;
    dc.SetBkMode(BkMode::Transparent);
    const QFont previous = dc.SelectFont(BigFont);
    // Fills BlankX again, so the digits below are placed by the same layout as the equation just
    // drawn.
    DrawEquation(dc, *Current, BlankX);

    dc.SetTextColor(Colors::Red);
    dc.TextOut(MarkerX, EquationY, Marker);

    dc.SetTextColor(Colors::Magenta);
    // A typed 1 is not drawn, as it means empty. One character is enough for 1 to 9: a 3 becomes
    // '0' + 3, the character '3'.
    for (int i = 0; i < SubstanceCount(); ++i)
        if (Typed[i] != 1)
            dc.TextOut(BlankX[i] + DigitOffset, EquationY, QString(1, char('0' + Typed[i])));

    dc.SetTextColor(Colors::Blue);
    dc.SelectFont(SmallFont);
    for (const Instruction& instruction : Instructions)
        dc.TextOut(InstructionX, instruction.y, Translated("Balancing", instruction.text));
    if (!Feedback.isEmpty()) {
        dc.SetTextColor(Colors::Black);
        dc.TextOut(InstructionX, FeedbackY, Feedback);
    }
    dc.SelectFont(previous);
}

QString TBalanceWindow::AccessibleText() const
{
    if (!Current)
        return {};
    const int n = SubstanceCount();
    QString text;
    AddLine(text, Filled(Translated("Balancing", "Reaction: %1"), {EquationWords(*Current, false)}));
    QString typed = Translated("Balancing", "Coefficients typed:");
    for (int i = 0; i < n; ++i) {
        typed += i == 0 ? " " : ", ";
        typed += SpokenFormula(Current->Chemicals[i]->Formula) + ' ';
        // Matches the painted blank, where a 1 shows nothing.
        typed += Typed[i] == 1 ? Translated("Balancing", "empty") : QString::number(Typed[i]);
    }
    AddLine(text, typed);
    AddLine(text, Filled(Translated("Balancing", "Marked blank: %1 of %2, before %3"),
                                 {QString::number(CurrentBlank + 1), QString::number(n),
                                  SpokenFormula(Current->Chemicals[CurrentBlank]->Formula)}));
    for (const Instruction& instruction : Instructions)
        AddLine(text, Translated("Balancing", instruction.text));
    if (!FeedbackWords.isEmpty())
        AddLine(text, FeedbackWords);
    return text;
}

// Unhandled keys, 0 among them, only beep, as does every key while no reaction is on show.
void TBalanceWindow::EvChar(int key)
{
    // Keys mean something only while a reaction is on show.
    if (Current && key == KeyTab) {
        // Wraps after the last blank: with three substances the marker goes 0, 1, 2, 0.
        CurrentBlank = CurrentBlank + 1 < SubstanceCount() ? CurrentBlank + 1 : 0;
        MarkerX = BlankX[CurrentBlank];
        Invalidate();
        ScrollIntoView(BlankRect(CurrentBlank));
    } else if (Current && key >= '1' && key <= '9') {
        // One digit per blank: a new digit replaces the old one, and '1' empties the blank.
        Typed[CurrentBlank] = std::int16_t(key - '0');
        // A typed digit restarts the hints, so the next one counts atoms again for the new
        // numbers.
        hintTurn_ = 0;
        Invalidate();
    } else if (Current && key == KeyEnter) {
        CheckCoefficients();
    } else {
        prompts_.Beep(Sound::Hand);
    }
}

std::vector<QRect> TBalanceWindow::KeepClear() const
{
    if (!Current)
        return {};
    MeasuringCanvas dc;
    dc.SelectFont(BigFont);
    // A local array, so that asking for the area leaves BlankX alone.
    std::int16_t blankX[MaxSubstances];
    DrawEquation(dc, *Current, blankX);
    return {dc.Drawn()};
}

// i must be a valid index into BlankX; it is not checked here.
QRect TBalanceWindow::BlankRect(int i) const
{
    const QFontMetrics metrics(BigFont);
    return QRect(BlankX[i], EquationY, metrics.horizontalAdvance(Marker),
                 metrics.height());
}

void TBalanceWindow::focusInEvent(QFocusEvent* event)
{
    TPane::focusInEvent(event);
    blanks_.FocusIn();
}

// The match must be exact. For 2 H2 + O2 = 2 H2O, typing 4, 2, 4 balances the atoms but counts as
// wrong, and AtomsAfterCheck then says what to divide by.
void TBalanceWindow::CheckCoefficients()
{
    if (!Current)
        return;
    AllCorrect = 1;
    for (int i = 0; i < SubstanceCount(); ++i)
        if (Current->Chemicals[i]->Coefficient != Typed[i])
            AllCorrect = 0;
    // The record is finished before the dialog opens, because its OK calls NextReaction, which
    // begins the record of the next reaction.
    if (Record()) {
        const QString typed = WrittenEquation(*Current, std::span(Typed, std::size_t(SubstanceCount())));
        Record()->CoefficientsChecked(typed, AllCorrect == 1);
        if (AllCorrect)
            Record()->Finish({}, typed);
    }
    // The student sees the digits just typed while the answer is up.
    RepaintNow();
    if (AllCorrect) {
        ClearFeedback();
        // Closing the dialog any other way keeps the reaction and its digits, and Enter can check
        // them again.
        if (prompts_.CorrectDialog(this) == IDOK)
            NextReaction();
    } else {
        // Explained before the warning opens, so the atom counts are already painted while it is
        // up.
        Explain(AtomsAfterCheck());
        prompts_.Show(this, MessageId::BalanceIncorrect);
    }
}

std::vector<int> TBalanceWindow::TypedCoefficients() const
{
    return std::vector<int>(std::begin(Typed), std::begin(Typed) + SubstanceCount());
}

// Returns -1 also when there is no reaction, since SubstanceCount is then 0.
int TBalanceWindow::FirstWrongBlank() const
{
    for (int i = 0; i < SubstanceCount(); ++i)
        if (Current->Chemicals[i]->Coefficient != Typed[i])
            return i;
    return -1;
}

// Needs a current reaction. With all blanks empty, H2 + O2 = H2O gives "H 2 | 2, O 2 | 1 *".
// Typing 4, 2, 4 there balances at 8 and 4 atoms with a common factor of 2, so the advice to
// divide by 2 replaces the table. Without tallies the phrase is empty.
TPhrase TBalanceWindow::AtomsAfterCheck() const
{
    const std::vector<int> typed = TypedCoefficients();
    const std::vector<TAtomTally> tallies = CountAtoms(*Current, typed);
    if (tallies.empty())
        return {};
    const bool balanced = std::all_of(tallies.begin(), tallies.end(), [](const TAtomTally& t) { return t.Balanced(); });
    if (balanced && CommonFactor(typed) > 1)
        return Filled(Translated("Balancing", "Balanced, but not in lowest terms: divide every coefficient by %1"),
                      {QString::number(CommonFactor(typed))});
    // Drawn as a compact table; said in words, as the bar and the star are not read out.
    QStringList counts;
    QStringList said;
    for (const TAtomTally& t : tallies) {
        counts << t.Symbol + u' ' + QString::number(t.Left) + QStringLiteral(" | ") + QString::number(t.Right)
                      + (t.Balanced() ? QString() : QStringLiteral(" *"));
        said << Filled(t.Balanced() ? Translated("Balancing", "%1 %2 and %3") : Translated("Balancing", "%1 %2 and %3, not balanced"),
                       {SpokenFormula(t.Symbol), QString::number(t.Left), QString::number(t.Right)});
    }
    return {Filled(Translated("Balancing", "Atoms left | right (* not balanced): %1"), {counts.join(QStringLiteral(", "))}),
            Filled(Translated("Balancing", "Atoms on the left and on the right: %1."), {said.join(QStringLiteral("; "))})};
}

void TBalanceWindow::ShowFeedback(const TPhrase& text)
{
    Feedback = text.Shown;
    FeedbackWords = text.Spoken;
    RepaintNow();
}

// Empties both texts together so that screen and speech stay in step; it does not repaint.
void TBalanceWindow::ClearFeedback()
{
    Feedback.clear();
    FeedbackWords.clear();
}

// An empty phrase still clears the line, but listeners hear nothing.
void TBalanceWindow::Explain(const TPhrase& text)
{
    ShowFeedback(text);
    if (!text.isEmpty())
        emit ExplanationShown(text.Shown);
}

// Doesn't repaint; CmHint relies on the ShowFeedback that follows.
void TBalanceWindow::MarkBlank(int i)
{
    CurrentBlank = std::uint16_t(i);
    MarkerX = BlankX[i];
}

void TBalanceWindow::CmHint()
{
    if (!Current)
        return;
    const int wrong = FirstWrongBlank();
    if (wrong < 0) {
        prompts_.Beep(Sound::Hand);
        return;
    }
    const TChemical& substance = *Current->Chemicals[wrong];
    TPhrase hint;
    // Steps 0 to 1, 1 to 2, 2 to 3, and 3 back to 1.
    hintTurn_ = hintTurn_ % 3 + 1;
    if (hintTurn_ == 1) {
        const std::vector<TAtomTally> tallies = CountAtoms(*Current, TypedCoefficients());
        // With no unbalanced element, as for a common multiple of the answer, the hint falls back
        // to the text a wrong Enter gives.
        const auto unbalanced = std::find_if(tallies.begin(), tallies.end(), [](const TAtomTally& t) { return !t.Balanced(); });
        if (unbalanced != tallies.end())
            hint = FilledPhrase(Translated("Balancing", "Count the %1 atoms: %2 on the left, %3 on the right."),
                                {FormulaPhrase(unbalanced->Symbol), QString::number(unbalanced->Left),
                                 QString::number(unbalanced->Right)});
        else if (!tallies.empty())
            hint = AtomsAfterCheck();
        else
            hintTurn_ = 2;  // nothing to count: straight to the blank
    }
    // Tested afresh rather than as an else, because the first turn may have just moved on to 2.
    if (hintTurn_ == 2) {
        MarkBlank(wrong);
        hint = FilledPhrase(Translated("Balancing", "The coefficient in front of %1 is not right yet."),
                            {FormulaPhrase(substance.Formula)});
    } else if (hintTurn_ == 3) {
        MarkBlank(wrong);
        // Fills only the first wrong blank and leaves the turn at 3, so the next hint starts over
        // with the atoms if another blank is still wrong.
        Typed[wrong] = substance.Coefficient;
        hint = FilledPhrase(Translated("Balancing", "The coefficient in front of %1 is %2."),
                            {FormulaPhrase(substance.Formula), QString::number(substance.Coefficient)});
    }
    ShowFeedback(hint);
    TellHint(hint.Shown);
}
