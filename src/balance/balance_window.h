// SPDX-License-Identifier: GPL-3.0-or-later
// The balancing exercise: one reaction at a time, drawn as a line of text with a coefficient
// blank in front of every substance, filled one digit per blank from the keyboard and
// checked on Enter.
#pragma once

#include "balance/balance_access.h"
#include "chem/chemistry.h"
#include "chem/formula.h"
#include "chem/reaction_choice.h"
#include "platform/pane.h"

#include <QFont>

#include <cstdint>
#include <vector>

class Prompts;
class QPushButton;
class Random;

class TBalanceWindow : public TPane {
    Q_OBJECT
public:
    TBalanceWindow(QWidget* parent, Random& random, Prompts& prompts);

    // Poses a reaction not yet posed in this cycle and returns 1. When every reaction has
    // been posed it says so, starts a new cycle, emits CycleCompleted (the frame goes back to
    // the welcome pane) and returns 0.
    std::int16_t NextReaction();
    // Replaces the catalogue with the reactions of a choice, before the next reaction is posed:
    // no reaction is on show afterwards and a new cycle begins.
    TCatalogue UseReactions(const TReactionSource& source);
    void Paint(Canvas& dc) override;
    // The reaction, the coefficient typed in each blank, the marked blank and the instructions.
    QString AccessibleText() const override;
    // Compares every typed coefficient with the reaction's and answers the student: the
    // congratulation (whose OK poses the next reaction) or a warning that keeps the digits.
    void CheckCoefficients();
    // The equation, which the congratulation asks the student to copy.
    std::vector<QRect> KeepClear() const override;
    // Where blank i is drawn, in the last paint's places.
    QRect BlankRect(int i) const;
    BalanceBlanks& Blanks() { return blanks_; }

    // F4 or the Hint button, in turns: which element is not balanced yet, then the marker on a
    // blank that is wrong, then that blank filled in. A balanced reaction has no hint: a beep.
    void CmHint();

    // The feedback line below the instructions: empty until something is explained, as the
    // atoms on each side after a wrong Enter. FeedbackWords is the same as a screen reader says
    // it, formulas spelt out and the tally in words.
    QString Feedback;
    QString FeedbackWords;

    QFont BigFont;    // the equation, the typed coefficients and the marker
    QFont SmallFont;  // subscript digits and the instructions
    std::int16_t MarkerX = 5;                 // x of the marker " _ " under the current blank
    std::int16_t BlankX[MaxSubstances] = {};  // x of the blank in front of each substance
    std::uint16_t CurrentBlank = 0;           // the blank that receives typed digits
    std::int16_t Typed[MaxSubstances] = {1, 1, 1, 1, 1, 1};  // 1..9; 1 also means left empty
    int DoneCount = 0;                        // reactions posed in the current cycle
    std::int16_t AllCorrect = 0;              // working flag of the check
    TEquation* Current = nullptr;             // the reaction on show (in Reactions), or null
    TReactionList Reactions;

protected:
    void EvChar(int key) override;
    void AccessibleStateChanged() override { blanks_.StateChanged(); }
    void focusInEvent(QFocusEvent* event) override;
    // The longest equation of the catalogue or the widest instruction, whichever ends further right.
    int WidestOn(MeasuringCanvas& dc) const override;

private:
    // Writes the feedback line and paints it at once; Explain also tells the listeners
    // (ExplanationShown), a hint goes to them as HintTaken instead.
    void ShowFeedback(const TPhrase& text);
    void Explain(const TPhrase& text);
    void ClearFeedback();
    // What a wrong Enter shows: the atoms of each element on each side, the unbalanced marked,
    // or, for a balanced multiple, by what to divide.
    TPhrase AtomsAfterCheck() const;
    std::vector<int> TypedCoefficients() const;
    // The first blank whose digit is not the reaction's coefficient, or -1.
    int FirstWrongBlank() const;
    void MarkBlank(int i);

    // Walks an equation from x = 15 in BigFont (which must be selected), recording where
    // each blank stands in blankX, and returns the x where the line ends.
    int DrawEquation(Canvas& dc, const TEquation& equation, std::int16_t* blankX) const;
    // Draws one formula at (x, y) in BigFont, its counts (IsCountDigit) in SmallFont 13 pixels
    // lower, and advances x past it.
    void DrawFormula(Canvas& dc, int& x, int y, const QString& formula) const;
    // The substances of Current, which the per-substance tables can hold.
    int SubstanceCount() const;

    Random& random_;
    Prompts& prompts_;
    BalanceBlanks blanks_{*this};
    QPushButton* hintButton_ = nullptr;
    int hintTurn_ = 0;  // the hints given in a row without a digit typed between them
};
