// SPDX-License-Identifier: GPL-3.0-or-later
// The balancing pane: the exercise's reaction as one line of text with a coefficient blank in
// front of every substance, the instructions and the feedback line, each a small widget of its
// own placed where the line is drawn, so that the keyboard focus, the blanks' names and roles
// and what is under the mouse come from Qt. It shows its exercise and passes the keys on.
#pragma once

#include "balance/balance_exercise.h"
#include "chart/formula_drawing.h"
#include "platform/pane.h"

#include <QFont>

#include <cstdint>
#include <optional>
#include <vector>

class BalanceBlank;
class BalancePiece;
class Prompts;
class QPushButton;
class Random;

class BalancePane : public TPane {
    Q_OBJECT
public:
    BalancePane(QWidget* parent, Random& random, Prompts& prompts);

    BalanceExercise& Exercise() { return exercise_; }
    const BalanceExercise& Exercise() const { return exercise_; }

    // The frame's side of the exercise, passed to it.
    std::int16_t NextReaction() { return exercise_.NextReaction(); }
    TCatalogue UseReactions(const TReactionSource& source) { return exercise_.UseReactions(source); }
    void CmHint() { exercise_.Hint(); }

    // The pieces as they are drawn, in the order they are drawn: what the widgets show, for
    // the pane's size and for tests.
    void Paint(Canvas& dc) override;
    // The reaction, the coefficient typed in each blank, the marked blank and the instructions.
    QString AccessibleText() const override;
    // The equation, which the congratulation asks the student to copy.
    std::vector<QRect> KeepClear() const override;
    // The picture's size, and room for the Hint button below it, which the picture moves down
    // as the feedback wraps: a window too small for both scrolls to the button.
    QSize minimumSizeHint() const override;
    // Where blank i is drawn, and the x of the marker under the marked blank.
    QRect BlankRect(int i) const;
    int MarkerX() const { return BlankX[std::size_t(exercise_.MarkedBlank())]; }
    // The marker under the marked blank: " _ ", or " __ " under a blank of two digits.
    QString MarkerText() const;

    QFont BigFont;    // the equation, the typed coefficients and the marker
    QFont SmallFont;  // subscript digits and the instructions
    // The x of the blank in front of each substance of the reaction on show.
    std::int16_t BlankX[MaxSubstances] = {};

protected:
    void EvChar(int key) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // The pieces paint themselves on the pane's white.
    void paintEvent(QPaintEvent*) override {}
    // The longest equation of the catalogue or the widest instruction, whichever ends further right.
    int WidestOn(MeasuringCanvas& dc) const override;

private:
    // A reaction posed or gone: the pieces of its line, the instructions and the feedback line.
    void Rebuild();
    // The marked blank takes the focus along, when the pane has it.
    void FollowMarker();
    // Whether the keyboard's focus is, or was when its window was left, on the pane.
    bool HoldsFocus() const;
    void ShowFeedback();
    void ShowAtoms();
    void PlacePieces();
    // The feedback laid out again within the visible width, and the Hint button below it.
    void VisibleWidthChanged() override;
    // The feedback's lines as drawn, within the visible width; none without feedback.
    std::vector<QString> FeedbackLines(Canvas& dc) const;
    // Below the feedback's last line.
    void PlaceHintButton();

    // Walks an equation from x = 15 in BigFont (which must be selected), recording where each
    // substance stands in spans and, when asked, where each formula begins, and returns the x
    // where the line ends.
    int DrawEquation(Canvas& dc, const TEquation& equation, LineSpan (&spans)[MaxSubstances],
                     int* formulaX = nullptr) const;
    // Draws one formula at (x, y) in BigFont, its counts (IsCountDigit) in SmallFont 13 pixels
    // lower, and advances x past it.
    void DrawFormula(Canvas& dc, int& x, int y, const QString& formula) const;
    // Substance i of the reaction on show, its formula and the separator after it.
    void DrawSubstance(Canvas& dc, int i) const;
    void DrawInstruction(Canvas& dc, int i) const;
    void DrawFeedback(Canvas& dc) const;
    // The atoms of the last check as a pair of bars an element.
    void DrawAtoms(Canvas& dc) const;

    std::optional<QFont> atomFont_;  // the elements' symbols beside their bars, from the first reaction on
    BalanceExercise exercise_;
    // Where each substance's formula and the separator after it begin.
    int formulaX_[MaxSubstances] = {};
    int separatorX_[MaxSubstances] = {};
    int arrowX_ = 0;  // the middle of the arrow
    std::vector<BalancePiece*> substances_;
    std::vector<BalanceBlank*> blanks_;
    std::vector<BalancePiece*> instructions_;
    BalancePiece* feedback_ = nullptr;
    BalancePiece* atoms_ = nullptr;
    BalancePiece* notification_ = nullptr;
    QPushButton* hintButton_ = nullptr;
    int shownMarked_ = -1;
    QString toldFeedback_;
};
