// SPDX-License-Identifier: GPL-3.0-or-later
// What the two stoichiometry panes (the Manual-mode chart and the Auto-mode word problems)
// have in common as views of their exercises: the reaction on show with its chart of grams,
// moles and liters, the conversion-factor cards, the set-up line and the goal sentence, the
// feedback line, and the calculator beside the answer dialog.
#pragma once

#include "calc/calculator.h"
#include "chem/chemistry.h"
#include "platform/pane.h"
#include "chart/chart_news.h"
#include "chart/stoichiometry_exercise.h"
#include "chart/entry_dialogs.h"
#include "chart/setup_layout.h"

#include <QFont>
#include <QPen>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

class ChartPart;
class MeasuringCanvas;
class Prompts;

// A pane's calculator, built the first time it is reached; the pane reaches it when it first
// comes on show, so the program starts without calculator windows. From then on it is the same
// window. Built for an owner, it is handed to the prompts as the owner's calculator, and handed
// back as it goes.
class TCalculatorOnDemand {
public:
    explicit TCalculatorOnDemand(Prompts& prompts, const QWidget* owner = nullptr) : prompts_(prompts), owner_(owner) {}
    ~TCalculatorOnDemand();
    TCalculatorOnDemand(const TCalculatorOnDemand&) = delete;
    TCalculatorOnDemand& operator=(const TCalculatorOnDemand&) = delete;
    TCalculator* get();
    TCalculator* operator->() { return get(); }

private:
    Prompts& prompts_;
    const QWidget* owner_;
    std::unique_ptr<TCalculator> calculator_;
};

// A pane shows a stoichiometry exercise (the model owns the reaction, the chart, the set-up and
// the stage) and is the window around it: it paints the exercise, lays out where the set-up's
// cards and items stand (Layout), lays its parts over the picture as widgets (ChartPart) that
// the keyboard and assistive technology reach, tells each change through a notification, and
// turns clicks and keys into the exercise's acts. It judges nothing.
class StoichiometryPane : public TPane, public AnswerHelp {
    Q_OBJECT
public:
    StoichiometryPane(QWidget* parent, std::unique_ptr<StoichiometryExercise> exercise, Prompts& prompts);
    ~StoichiometryPane() override;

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

    // The exercise on show, and what the pane shows of it.
    StoichiometryExercise& Exercise() { return *exercise_; }
    const StoichiometryExercise& Exercise() const { return *exercise_; }
    const TSetup& Setup() const { return exercise_->Setup(); }
    TEquation* Current() const { return exercise_->Current(); }
    int SubstanceCount() const { return exercise_->SubstanceCount(); }
    bool SetupOnShow() const { return exercise_->SetupOnShow(); }
    // Where the set-up's cards and items stand, laid out again whenever the set-up changed.
    const SetupLayout& Layout() const;
    // Where a card of the set-up stands; it must be one of Setup()'s cards.
    const Card& Placed(const TConvert& card) const;

    // The card under the point, CardsA before CardsB, strictly inside Left < x < Right and
    // Top < y < Top + 45; null when there is none.
    const TConvert* CardAt(QPoint point) const;
    // A left click on a card picks it.
    void LeftClick(QPoint point) override;
    // The chart's rows, mass, moles and volume: each row's label ("Mass(grams):"), and a cell
    // as told: "Na(s) 5", "Na(s) blank", "Na(s) not a gas", or "H2O not a gas at 0 °C and
    // 1 atm" for a substance written as a gas that is none then. Only with a reaction on show.
    static QString RowLabel(int row);
    QString CellWords(int row, int column) const;
    // "Set-up line:" and each item of the set-up line in words.
    QString SetupLineWords() const;

    // Where the set-up line is drawn while it is on show, and the goal's cell while there is
    // a goal; empty otherwise. In pane pixels.
    QRect SetupLineRect() const;
    QRect GoalCellRect() const;
    // Where the feedback line is drawn while it says something, the reaction line while a
    // reaction is on show, and the cards while the set-up is; empty otherwise.
    QRect FeedbackRect() const;
    QRect ReactionLineRect() const;
    QRect CardsRect() const;
    // The set-up line first, then the goal's cell: what the answer and its messages are about;
    // then the feedback line, the reaction line and the cards, which the student reads beside
    // them.
    std::vector<QRect> KeepClear() const override;

    // The formulas left to right, the cells row by row (mass, moles, volume) each left to
    // right, then, while the set-up is on show, the upper card row left to right and the lower
    // one: the keyboard's targets in reading order, as of the last change. None without a
    // reaction.
    const std::vector<ChartPart*>& Targets() const { return targets_; }
    // The target the keyboard is on, though the pane may not have the keyboard now; or null.
    ChartPart* FocusedTarget() const;
    // Whether the focused target shows the keyboard's frame: the keyboard has moved to it since
    // the last click and the pane has the keyboard.
    bool FocusFrameShown() const;
    // The last change told, in words, and the notification that tells it.
    const QString& Announcement() const { return announcement_; }
    // What a screen reader finds on the pane, in reading order: the targets, the goal sentence,
    // the set-up line and the feedback line while they say something, then the notification.
    std::vector<ChartPart*> AccessibleParts() const;

    // A click of the mouse anywhere on the pane, its parts included, in pane pixels: the
    // keyboard's frame goes until the keyboard moves again, and the click means what the
    // pane's click rule (LeftClick, RightClick) says at that point.
    void Click(QPoint point, Qt::MouseButton button);
    // A left (or right) click from the keyboard or a part's accessible action.
    void PressAt(QPoint point, bool right);

    void SetRecord(SessionRecord* record) override;
    // F4 or "&Hint".
    void CmHint() { exercise_->AskHint(); }
    // F1 and F4 in the answer dialog: the help page on answering (HelpPageAsked), a hint on
    // the answer.
    void AnswerHelpAsked() override;
    void AnswerHintAsked() override { exercise_->AskHint(); }

    TCalculatorOnDemand Calc;
    QFont FormulaFont;  // the reaction line
    QFont TextFont;  // every other text: ChartTextFont, in which the set-up is laid out
    QPen FactorPen;  // the cards' boxes and lines
    std::int16_t ColLeft[MaxSubstances] = {};   // left x of each substance's column, as last laid out
    std::int16_t ColRight[MaxSubstances] = {};  // right x of each substance's column

signals:
    // The student asks for a page of the help book, by its file name ("answers.html").
    void HelpPageAsked(const QString& page);

protected:
    // Builds the calculator the first time the pane comes on show, hidden: built only when the
    // answer is asked for, its new window would reach a screen reader together with the answer
    // dialog and cut off the spoken news of the set-up line's last factor.
    void showEvent(QShowEvent* event) override;
    // The widest chart: the right edge of the longest reaction line, where its last column ends.
    int WidestOn(MeasuringCanvas& dc) const override;

    // After each change: the parts follow the picture and the change is told.
    void AccessibleStateChanged() override;
    void changeEvent(QEvent* event) override;
    // Tab, Shift+Tab and the arrow keys move the keyboard through the targets, going round at
    // either end; Space or Enter is a left click and Shift+F10 or the Menu key a right click on
    // the focused one.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The picture, and the keyboard's frame on the focused target while FocusFrameShown(): a
    // target repaints the pane beneath it as it takes and loses the keyboard.
    void paintEvent(QPaintEvent* event) override;

private:
    // The parts placed over what the pane draws now; the keyboard stays on its target, or goes
    // to the one now in its place, or to the last.
    void ShowParts();
    // The texts' lines, across the pane's width.
    void PlaceTexts();
    // The feedback's lines as drawn, within the width the window shows; none without feedback.
    std::vector<QString> FeedbackLines() const;
    // From one of its lines to the next.
    int FeedbackPitch() const;
    // The feedback wraps anew within what the window shows of the pane.
    void VisibleWidthChanged() override;
    // The keyboard to a target, with its frame, brought into view.
    void MoveFocus(int index);
    // The keyboard to the card a hint points at, told afresh where it was there already.
    void FocusCard(const TConvert* card);
    int FocusIndex() const;
    void PaintReactionLine(Canvas& dc);
    // Draws the first n substances of the equation with their separators from ReactionLineX
    // and records where each substance's column begins and ends.
    static void LayOutReactionLine(Canvas& dc, const TEquation& equation, int n, std::int16_t* left, std::int16_t* right);
    void PaintChart(Canvas& dc);
    // The answer is asked for: the whole set-up on the screen in the frame's view, and the
    // calculator beside it, its left edge at half the pane's width and top at y = 50 on the
    // screen, emptied, shown.
    void ShowCalculator();
    void StageChanged(StoichiometryExercise::Stage stage);

    std::unique_ptr<StoichiometryExercise> exercise_;
    mutable SetupLayout layout_;
    std::vector<ChartPart*> targets_;  // children of the pane
    std::vector<QPointer<ChartPart>> retired_;  // targets gone from the picture, still to be deleted
    ChartPart* goal_ = nullptr;
    ChartPart* setupLine_ = nullptr;
    ChartPart* feedback_ = nullptr;
    ChartPart* notification_ = nullptr;
    bool frameShown_ = false;  // the keyboard has moved since the last click
    ChartNews news_;
    QString announcement_;
};
