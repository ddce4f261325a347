// SPDX-License-Identifier: GPL-3.0-or-later
// The balancing exercise without its picture: which reaction is posed, the coefficient typed in
// each blank, the marked blank, the check, the hints and the feedback line, one reaction at a
// time in random order once per cycle. Its pane shows it and turns keys into its slots.
#pragma once

#include "chem/atom_tally.h"
#include "chem/chemistry.h"
#include "chem/formula.h"
#include "chem/reaction_choice.h"

#include <QObject>

#include <array>
#include <cstdint>

class Prompts;
class QWidget;
class Random;

class BalanceExercise : public QObject {
    Q_OBJECT
public:
    // Idle: no reaction on show (before the first one, after a cycle). Posing: a reaction waits
    // for its coefficients. Solved: the coefficients were right and the congratulation closed
    // without its OK; the reaction stays, and Enter checks again.
    enum class Stage { Idle, Posing, Solved };
    Q_ENUM(Stage)

    BalanceExercise(Random& random, Prompts& prompts, QObject* parent = nullptr);

    // The window over which the prompts open; none by default.
    void SetPromptOwner(QWidget* owner) { owner_ = owner; }

    // Replaces the catalogue with the reactions of a choice, or with these reactions, before the
    // next reaction is posed: no reaction is on show afterwards and a new cycle begins.
    TCatalogue UseReactions(const TReactionSource& source);
    void UseReactions(TReactionList reactions);

    const TReactionList& Reactions() const { return reactions_; }
    // The reaction on show, or null.
    const TEquation* Current() const { return current_; }
    Stage CurrentStage() const { return stage_; }
    // Reactions posed in the current cycle.
    int DoneCount() const { return doneCount_; }
    // The substances of the reaction on show, each with a blank.
    int SubstanceCount() const;
    // The coefficient in blank i, 1 also meaning left empty.
    int Typed(int blank) const { return typed_[std::size_t(blank)]; }
    // What blank i shows: its coefficient, nothing for one left empty, and a 1 being typed
    // before a second digit.
    QString Written(int blank) const;
    // The digits each blank of a reaction takes: one, as the built-in reactions have it, or
    // two where a coefficient needs them.
    static int DigitsPerBlank(const TEquation& equation);
    // The blank that receives typed digits.
    int MarkedBlank() const { return marked_; }
    // The feedback line below the instructions: empty until something is explained, as the
    // atoms on each side after a wrong check; drawn and spoken.
    const TPhrase& Feedback() const { return feedback_; }
    // The atoms of each element on each side as the last check of the reaction on show found
    // them, and the same in words; none before its first check.
    const std::vector<TAtomTally>& CheckedAtoms() const { return checkedAtoms_; }
    TPhrase CheckedAtomsPhrase() const;

public slots:
    // Poses a reaction not yet posed in this cycle and returns 1. When every reaction has
    // been posed it says so, starts a new cycle, emits CycleCompleted and returns 0.
    std::int16_t NextReaction();
    // A digit into the marked blank: it replaces the one there, and 1 empties the blank. In
    // a blank of two digits the digit typed next to one just typed is its second (0 too).
    void TypeDigit(int digit);
    // Tab: the next blank, from the last back to the first.
    void NextBlank();
    void MarkBlank(int blank);
    // Enter: every typed coefficient against the reaction's; the congratulation (whose OK
    // poses the next reaction) or a warning that keeps the digits.
    void Check();
    // F4, in turns: which element is not balanced yet, then the marker on a wrong blank of a
    // substance with that element, then that blank filled in, once an exercise, and after
    // that what is left to do. Coefficients typed right have no hint: a beep, and where
    // every coefficient is 1 the line says so.
    void Hint();
    // A key that means nothing here.
    void RefuseKey();

signals:
    void StageChanged(BalanceExercise::Stage stage);
    // Another reaction is on show, or none: its blanks are laid out anew.
    void ReactionPosed();
    // A digit or the marked blank changed.
    void BlanksChanged();
    void FeedbackChanged();
    // A check counted the atoms again.
    void AtomsCounted();
    // The feedback line explains a mistake; a hint is told as HintGiven instead.
    void Explained(const QString& text);
    void HintGiven(const QString& text);
    // A prompt is about to open: what the student typed must be on the screen first.
    void AboutToAsk();
    void CycleCompleted();
    // Steps for the session's record: a reaction posed, as written; a check, with the
    // coefficients as typed.
    void ReactionBegun(const QString& written);
    void CoefficientsChecked(const QString& typed, bool right);

private:
    void SetStage(Stage stage);
    void Mark(int blank);
    void SetFeedback(const TPhrase& text);
    std::vector<int> TypedCoefficients() const;
    // The first blank whose digit is not the reaction's coefficient, or -1.
    int FirstWrongBlank() const;
    // What a wrong check shows: the atoms of each element on each side, the unbalanced marked,
    // or, for a balanced multiple, by what to divide.
    TPhrase AtomsAfterCheck() const;
    // The wrong blank a hint points at.
    int HintedBlank() const;

    Random& random_;
    Prompts& prompts_;
    QWidget* owner_ = nullptr;
    TReactionList reactions_;
    TEquation* current_ = nullptr;  // in reactions_
    Stage stage_ = Stage::Idle;
    int doneCount_ = 0;
    std::array<std::int16_t, MaxSubstances> typed_{1, 1, 1, 1, 1, 1};
    int marked_ = 0;
    bool entering_ = false;  // one digit typed into a blank of two, and the marker still there
    TPhrase feedback_;
    std::vector<TAtomTally> checkedAtoms_;
    int hintTurn_ = 0;  // the hints given in a row without a digit typed between them
    QString hintElement_;  // the element the last count named, or none
    bool filledByHint_ = false;  // a hint has filled a blank of this exercise
};
