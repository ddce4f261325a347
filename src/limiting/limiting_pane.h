// SPDX-License-Identifier: GPL-3.0-or-later
// The limiting-reactant pane: a view of the exercise made of small widgets (the problem, the
// reaction's formulas, the Before / Change / After table, the cards, the set-up line, the
// answer box and the feedback line) that turns clicks and keys into the exercise's acts and
// shows what became of them. It judges nothing: the exercise does.
#pragma once

#include "chart/stoichiometry_pane.h"
#include "limiting/limiting_exercise.h"
#include "platform/pane.h"

#include <QStringList>

#include <memory>
#include <vector>

class Prompts;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Random;

namespace LimitingView {
class FormulaButton;
class CardButton;
class RunLabel;
class NotificationLabel;
class SetupLineView;
}  // namespace LimitingView

class LimitingPane : public TPane {
    Q_OBJECT
public:
    LimitingPane(QWidget* parent, Random& random, Prompts& prompts);
    ~LimitingPane() override;

    LimitingExercise& Exercise() { return exercise_; }
    const LimitingExercise& Exercise() const { return exercise_; }

    // The next reaction with a new set of problems; false when the cycle is over (the pane
    // has said so and emitted CycleCompleted) or when no reaction of the set has two
    // reactants (the pane has said that).
    bool NextReaction();
    // The next problem of the set, and past its last one the next reaction.
    void CmNextProblem();
    // The reactions of a choice in place of the pane's, before the next reaction is posed:
    // a new cycle begins.
    TCatalogue UseReactions(const TReactionSource& source);
    // F4: what the step must do, then where it is.
    void CmHint();
    // "Show me": the tutor works the problem on show.
    void CmShowMe();

    // The parts of the pane the student's eye and the answer are on, first the most important:
    // the set-up line, the answer box with its prompt, the table.
    std::vector<QRect> KeepClear() const override;
    QSize minimumSizeHint() const override;
    int WidestOn(MeasuringCanvas& dc) const override;
    QString AccessibleText() const override;

    // Where the pane puts its parts; the set-up's cards and line stand where the chart's do,
    // this much lower.
    static constexpr int SetupOffset = 60;

    // The widgets, for the tests and the screen reader: the formula of each substance, the
    // table, the cards on show, the answer box, the feedback line and the goal choices.
    LimitingView::FormulaButton* Formula(int substance) const;
    QTableWidget* Table() const { return table_; }
    std::vector<LimitingView::CardButton*> Cards() const;
    QLineEdit* AnswerBox() const { return answer_; }
    // "Next problem" once one is solved, "Next step" while the tutor works an example.
    QPushButton* NextButton() const { return next_; }
    // The texts of that button, whose Alt letters are beside those of the exercise's menu bar.
    static QString NextStepText();
    static QString NextProblemText();
    const QString& FeedbackText() const;
    std::vector<QPushButton*> GoalButtons() const { return goalButtons_; }
    // The calculator, beside the pane while an answer is asked for.
    TCalculator* Calc() { return calc_.get(); }

protected:
    // Tab moves the keyboard from part to part, as in any window of small widgets.
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The keyboard given to the pane goes on to the part where the step is taken.
    void focusInEvent(QFocusEvent* event) override;
    // 1 and 2, wherever the keyboard is, choose the first or the second given quantity: as the
    // start of a set-up, or as the limiting reactant.
    void EvChar(int key) override;

private:
    // Builds the widgets the first time the pane is wanted, so that a pane never shown builds
    // nothing.
    void Build();
    void ShowReaction();
    void ShowTable();
    void ShowSetup();
    void ShowStage();
    void ShowGoalChoices();
    // The keyboard to the part where the step at hand is taken.
    void FocusStep();
    void PointAt(const LimitingExercise::HintTarget& target);
    void AnswerEntered();
    void TableActivated(int row);
    void PlaceParts();

    Prompts& prompts_;
    LimitingExercise exercise_;
    TCalculatorOnDemand calc_;
    bool built_ = false;
    TEquation* shownReaction_ = nullptr;

    std::vector<LimitingView::RunLabel*> problem_;  // its lines
    std::vector<LimitingView::FormulaButton*> formulas_;
    std::vector<LimitingView::RunLabel*> separators_;
    QTableWidget* table_ = nullptr;
    std::vector<LimitingView::RunLabel*> results_;
    LimitingView::RunLabel* prompt_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QPushButton* next_ = nullptr;
    std::vector<QPushButton*> goalButtons_;
    std::vector<std::unique_ptr<LimitingView::CardButton>> cards_;
    QStringList cardsShown_;  // what each card of cards_ says and where it stands
    LimitingView::RunLabel* goal_ = nullptr;
    LimitingView::SetupLineView* setupLine_ = nullptr;
    LimitingView::NotificationLabel* feedback_ = nullptr;
    SetupLayout layout_;
};
