// SPDX-License-Identifier: GPL-3.0-or-later
// The reactions the panes pose: the Reactions menu's choice (the built-in reactions, a level of
// the bank or a teacher's file), the files it loads and reports, the setting that keeps it, and
// which choice each pane has taken.
#pragma once

#include "chem/reaction_choice.h"

#include <QObject>
#include <QString>

#include <map>

class Prompts;
class QWidget;
class ReactionSetting;
class BalancePane;
class TPane;
class StoichiometryPane;
class LimitingPane;

class ReactionSets : public QObject {
    Q_OBJECT
public:
    // Messages go to the student over `owner`.
    ReactionSets(QWidget& owner, Prompts& prompts);

    // A choice of the Reactions menu. It is the panes' from their next reaction on (F2, F3),
    // and is kept as the program's one setting once Start has been handed one.
    void Choose(TReactionChoice choice);
    // "From file...": the student picks a teacher's file, starting in the folder of the last.
    void ChooseFile();
    // Takes the good lines of a teacher's file as the choice; bad lines and the notices on good
    // ones are reported in one message (and on standard error), a file with no good line leaves
    // the choice as it was.
    // True when the file's reactions are the choice now. `ifUnusable`, when given, ends the message
    // about a file that cannot be used.
    bool UseFile(const QString& path, bool remember, const QString& ifUnusable = {});
    // At the start: the file of --reactions for this run, otherwise the remembered choice,
    // otherwise a school's file under the XDG configuration folders. A remembered file that
    // cannot be used (gone, unreadable, no good line) is reported once: the choice goes back
    // to the built-in reactions and is remembered so. The report of a remembered or school's
    // file that can be used is shown once for each version of the file; the file of --reactions
    // is reported at every run that names it.
    void Start(const QString& commandLineFile, ReactionSetting* setting);

    const TReactionSource& Source() const { return source_; }

    // Before a pane poses its next reaction: its catalogue from the choice, when that changed
    // since; a set with reactions too wide for the exercise says so, once (the two
    // stoichiometry panes build the same catalogue).
    void Refresh(BalancePane& pane);
    void Refresh(StoichiometryPane& pane);
    // The limiting-reactant pane builds nothing until it is first wanted, and then takes the
    // choice as it stands.
    void Refresh(LimitingPane& pane);

signals:
    // The choice is another now (or stays, where a file could not be taken): its menu item
    // carries the mark.
    void ChoiceShown(TReactionChoice choice);
    // A pane has just built its catalogue from a new choice.
    void PaneTookNewSet(const TPane* pane);

private:
    void Set(TReactionSource source, bool remember);
    // UseFile; `onceOnly`: a report the setting says was shown for this version of the file is
    // not shown again.
    bool Take(const QString& path, bool remember, const QString& ifUnusable, bool onceOnly);
    // Whether the pane holds an older choice than the current one; it holds this one from now.
    bool TakesNewSet(const TPane& pane);
    void Report(const TCatalogue& built);

    QWidget& owner_;
    Prompts& prompts_;
    TReactionSource source_;
    ReactionSetting* setting_ = nullptr;
    int generation_ = 0;  // counts the choices made
    std::map<const TPane*, int> taken_;  // the generation each pane holds; 0 for the built-in one it starts with
    int stoichiometryReported_ = 0;       // the last generation whose stoichiometry catalogue was reported
};
