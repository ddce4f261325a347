// SPDX-License-Identifier: GPL-3.0-or-later
// What the two stoichiometry panes (the Manual-mode chart and the Auto-mode word problems)
// have in common: the reaction on show with its chart of grams, moles and liters, the
// conversion-factor cards, the set-up line and the goal sentence, the picking of the cards
// in the expected order, and the answer check with the calculator beside it.
#pragma once

#include "calc/calculator.h"
#include "chem/chemistry.h"
#include "chem/reaction_choice.h"
#include "platform/pane.h"
#include "record/session_record.h"
#include "chart/setup.h"

#include <QFont>
#include <QPen>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class ChartAccess;
class MeasuringCanvas;
struct ChartTarget;
class Prompts;
class Random;

// A pane's calculator, built the first time it is reached; the pane reaches it when it first
// comes on show, so the program starts without calculator windows. From then on it is the same
// window.
class TCalculatorOnDemand {
public:
    explicit TCalculatorOnDemand(Prompts& prompts) : prompts_(prompts) {}
    TCalculator* get();
    TCalculator* operator->() { return get(); }

private:
    Prompts& prompts_;
    std::unique_ptr<TCalculator> calculator_;
};

// A pane is the set-up model (its fields read directly: MassValues, CardsA, Step, ...) plus
// the window around it. The derived pane supplies its differences through the hooks below:
// what it draws above the chart, the prompt that goes with the chart values, whether the
// set-up is on show, and what follows a right answer or a cancelled one.
class TStoichPane : public TPane, public TSetup {
    Q_OBJECT
public:
    TStoichPane(QWidget* parent, Random& random, Prompts& prompts);
    ~TStoichPane() override;

    // Nothing without a reaction; otherwise, in TextFont, the PromptLines(), the reaction line
    // in FormulaFont and blue (which records ColLeft and ColRight), the chart with its labels
    // and values, and, while SetupOnShow(), the set-up line, the cards and the goal sentence.
    void Paint(Canvas& dc) override;
    // The same in words: the prompts, the reaction, each row of the chart substance by
    // substance, and, while SetupOnShow(), the goal sentence, the cards pair by pair and the
    // set-up line.
    QString AccessibleText() const override;
    // One chart value with three significant digits at (x, y). The chart draws the state
    // prompt at (5, 10) in black once it has drawn a value.
    void DrawValue(Canvas& dc, float value, int x, int y);
    // The column of Current whose ColLeft..ColRight holds x (the first, from the left), or -1.
    int ColumnAt(int x) const;

    // The card under the point, CardsA before CardsB, strictly inside Left < x < Right and
    // Top < y < Bottom + 45; null when there is none.
    TConvert* CardAt(QPoint point) const;
    // Judges a clicked card: only the very card at position Step of ExpectedPath is taken
    // (a card with the same texts elsewhere is not). A taken card extends the set-up line
    // with an information beep; the last one runs CheckSetup. A click after the whole path
    // goes to PathAlreadyDone().
    void PickFactor(TConvert& card);
    // Asks for the answer with the calculator beside the pane until the typed number equals
    // Answer in single precision (IDOK, with the step past the path, after AnswerAccepted())
    // or the student cancels (IDCANCEL). The calculator is hidden on return.
    int CheckSetup();
    // Every substance of Current has its grams and moles and, if a gas, its liters.
    bool ChartComplete() const;
    // Tells the student when the chart is complete; true if it was.
    bool AnnounceIfComplete();
    // The chart's rows, mass, moles and volume: each row's label ("Mass(grams):"), a cell's
    // value (0 while blank and in the volume row of a substance that is no gas), and a cell
    // as told: "Na(s) 5", "Na(s) blank" or "Na(s) not a gas". Only with a reaction on show.
    static constexpr int ChartRowCount = 3;
    static QString RowLabel(int row);
    float CellValue(int row, int column) const;
    QString CellWords(int row, int column) const;
    // "Set-up line:" and each item of the set-up line in words.
    QString SetupLineWords() const;

    // Where the set-up line is drawn while it is on show, and the goal's cell while there is
    // a goal; empty otherwise. In pane pixels.
    QRect SetupLineRect() const;
    QRect GoalCellRect() const;
    // The set-up line first, then the goal's cell: what the answer and its messages are about.
    std::vector<QRect> KeepClear() const override;

    // The keyboard focus and what assistive technology finds of the pane.
    ChartAccess& Access() { return *access_; }

    // Replaces the catalogue with the reactions of a choice, before the next reaction is loaded:
    // no reaction is on show afterwards and a new cycle begins.
    TCatalogue UseReactions(const TReactionSource& source);

    // The prompt while the cards are picked, in both panes.
    static QString PickFactorsPrompt();

    // F4 or "&Hint": the first hint on a step says what the next card has to do, a second one
    // on the same step moves the keyboard's focus frame to that card, which is spoken. Before
    // the cards are on show, the hint is the prompt of the stage. Nothing to hint beeps.
    void CmHint();

    // The feedback line below the set-up line: empty until something is explained. An
    // exercise is the set-up or question on show; HintsTaken counts from its start.
    // FeedbackWords is the same as a screen reader says it, its formulas spelt out.
    QString Feedback;
    QString FeedbackWords;

    TReactionList Reactions;  // this pane's own copy of the stoichiometry catalogue
    TCalculatorOnDemand Calc;
    QFont FormulaFont;  // the reaction line
    QFont TextFont;  // every other text: ChartTextFont, in which the model measures
    QPen FactorPen;  // the cards' boxes and lines
    std::int16_t ColLeft[MaxSubstances] = {};   // left x of each substance's column, from the last paint
    std::int16_t ColRight[MaxSubstances] = {};  // right x of each substance's column

protected:
    // Builds the calculator the first time the pane comes on show, hidden: built only when the
    // answer is asked for, its new window would reach a screen reader together with the answer
    // dialog and cut off the spoken news of the set-up line's last factor.
    void showEvent(QShowEvent* event) override;
    // Puts a reaction not yet posed in this cycle on show, with an empty chart, and returns
    // true. When every reaction has been posed: announces it, drops the reaction, emits
    // CycleCompleted (the frame goes back to the welcome pane) and returns false.
    bool LoadReaction();
    // The substances of Current that the per-substance tables hold.
    int SubstanceCount() const;

    // What the pane tells the session's record. The reaction on show as written, with its
    // coefficients; a quantity as the set-up line writes it, with the substance's state
    // ("5 grams Na(s)"); the start chosen, a new exercise of `kind` opened first unless one
    // is open; the goal or question, with the skills of the cards it expects.
    QString RecordedReaction() const;
    static QString QuantityWords(float value, UnitKind unit, const TChemical& substance);
    void RecordStart(ExerciseKind kind);
    void RecordGoal(StepKind kind, const QString& text);
    // Refuses a typed text that holds more than its number (FaultOfTyped) and tells the
    // student why; true when it did. The caller leaves the text in the box to be mended.
    bool RefuseCutShort(std::string_view text);

    // Writes the feedback line and paints it at once (a message box may follow); Explain also
    // tells the listeners (ExplanationShown), a hint goes to them as HintTaken instead.
    // ClearFeedback empties it. BeginExercise also starts the count of hints again.
    void ShowFeedback(const TPhrase& text);
    void Explain(const TPhrase& text);
    void ClearFeedback();
    void BeginExercise();

    // The lines drawn first, from (5, 5) down, in the canvas's default colour; none unless
    // the pane has something to say before the chart.
    virtual std::vector<QString> PromptLines() const { return {}; }
    // The widest chart: the right edge of the longest reaction line, where its last column ends.
    int WidestOn(MeasuringCanvas& dc) const override;
    // The prompt that DrawValue writes at (5, 10).
    virtual QString StatePrompt() const = 0;
    // Whether the set-up line, the cards and the goal sentence are painted.
    virtual bool SetupOnShow() const = 0;
    // A card clicked when the whole expected path has been picked.
    virtual void PathAlreadyDone() {}
    // After a right answer: AddResultItem has entered it into the chart and the set-up line,
    // the step stands past the last card, and the complete set-up is on screen. The pane
    // tells the student and moves on; it repaints afterwards.
    virtual void AnswerAccepted() = 0;
    // After Cancel in the answer dialog; the step is left on the last card.
    virtual void AnswerCancelled() = 0;

    Prompts& prompts_;
    Random& generator_;

    // The keyboard and the screen reader: targets, focus, spoken changes.
    void AccessibleStateChanged() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class ChartAccess;
    friend std::vector<ChartTarget> ChartTargets(const TStoichPane& pane);
    void PaintReactionLine(Canvas& dc);
    // Draws the first n substances of the equation with their separators from ReactionLineX
    // and records where each substance's column begins and ends.
    static void LayOutReactionLine(Canvas& dc, const TEquation& equation, int n, std::int16_t* left, std::int16_t* right);
    void PaintChart(Canvas& dc);
    // Left edge at half the pane's width and top at y = 50 on the screen, emptied, shown.
    void ShowCalculator();

    std::unique_ptr<ChartAccess> access_;
    // The step of the last hint, so that a second hint on it points at the card.
    int hintStep_ = -1;
};
