// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reaction_sets.h"

#include "app/reaction_setting.h"
#include "balance/balance_pane.h"
#include "chart/stoichiometry_pane.h"
#include "limiting/limiting_pane.h"
#include "chart/stoichiometry_exercise.h"
#include "chem/reaction_file.h"
#include "platform/prompts.h"
#include "platform/translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QWidget>

#include <cstdio>

namespace {

// A message box shows this many of a file's bad lines; standard error gets them all.
constexpr int ProblemsShown = 15;

}  // namespace

ReactionSets::ReactionSets(QWidget& owner, Prompts& prompts) : owner_(owner), prompts_(prompts) {}

void ReactionSets::Set(TReactionSource source, bool remember)
{
    source_ = std::move(source);
    ++generation_;
    emit ChoiceShown(source_.Choice);
    if (remember && setting_)
        setting_->Save(ChoiceSetting(source_.Choice, source_.FileName));
}

void ReactionSets::Choose(TReactionChoice choice)
{
    TReactionSource source;
    source.Choice = choice;
    Set(std::move(source), true);
}

void ReactionSets::ChooseFile()
{
    const QString folder = source_.FileName.isEmpty() ? QString() : QFileInfo(source_.FileName).path();
    const QString path = prompts_.ChooseReactionFile(&owner_, folder);
    if (path.isEmpty() || !UseFile(path, true))
        emit ChoiceShown(source_.Choice);  // the mark goes back to the choice that stays
}

bool ReactionSets::UseFile(const QString& path, bool remember, const QString& ifUnusable)
{
    const TReactionFile file = LoadReactionFile(path);
    const QString afterwards = ifUnusable.isEmpty() ? QString() : u'\n' + ifUnusable;
    if (!file.Error.isEmpty()) {
        std::fprintf(stderr, "tavik: %s\n", file.Error.toLocal8Bit().constData());
        prompts_.Message(&owner_,
                         QCoreApplication::translate("Reactions", "The reactions cannot be read from %1\n"
                                                                         "The reactions stay as they were.")
                                     .arg(file.Error)
                             + afterwards,
                         Translated("Messages", "Warning"), MsgIcon::Exclamation);
        return false;
    }
    for (const QString& problem : file.Problems)
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    for (const QString& notice : file.Notices)
        std::fprintf(stderr, "%s\n", notice.toLocal8Bit().constData());
    QString text;
    if (file.Reactions.empty())
        text = QCoreApplication::translate("Reactions", "%1 holds no reaction that can be used. The reactions stay as they were.")
                   .arg(path);
    else if (!file.Problems.isEmpty())
        text = QCoreApplication::translate("Reactions", "These lines of %1 cannot be used; its other lines are posed:")
                   .arg(path);
    if (!text.isEmpty()) {
        for (int i = 0; i < file.Problems.size() && i < ProblemsShown; ++i)
            text += u'\n' + file.Problems[i];
        if (file.Problems.size() > ProblemsShown)
            text += u'\n' + QCoreApplication::translate("Reactions", "... and %1 more lines (all of them on standard error)")
                                 .arg(file.Problems.size() - ProblemsShown);
        if (file.Reactions.empty())
            text += afterwards;
        prompts_.Message(&owner_, text, Translated("Messages", "Warning"), MsgIcon::Exclamation);
    }
    if (file.Reactions.empty())
        return false;
    TReactionSource source;
    source.Choice = TReactionChoice::File;
    source.FileName = path;
    source.FileReactions = file.Reactions;
    Set(std::move(source), remember);
    return true;
}

void ReactionSets::Start(const QString& commandLineFile, ReactionSetting* setting)
{
    setting_ = setting;
    if (!commandLineFile.isEmpty()) {
        UseFile(commandLineFile, false);
        return;
    }
    QString file;
    const TReactionChoice remembered = setting ? ChoiceFromSetting(setting->Load(), file) : TReactionChoice::BuiltIn;
    if (remembered == TReactionChoice::File) {
        if (!UseFile(file, false,
                     Translated("Reactions", "The Reactions menu is set back to Built-in: choose the file again "
                                             "with From file... once it can be read.")))
            Choose(TReactionChoice::BuiltIn);
    } else if (remembered != TReactionChoice::BuiltIn || (setting && !setting->Load().isEmpty()))
        Choose(remembered);
    else if (const QString school = FindSchoolReactionFile(QProcessEnvironment::systemEnvironment()); !school.isEmpty())
        UseFile(school, false);
}

void ReactionSets::Report(const TCatalogue& built)
{
    if (built.BuiltInInstead)
        prompts_.Message(&owner_,
                         Translated("Reactions", "None of the chosen reactions fits this exercise, so it uses the built-in reactions."),
                         Translated("Messages", "Information"), MsgIcon::Information);
    else if (built.LeftOut > 0)
        prompts_.Message(&owner_,
                         QCoreApplication::translate("Reactions", "Left out of this exercise as too wide for it (more than "
                                                                         "%2 substances, or for balancing a coefficient over %3): "
                                                                         "%1 of the chosen reactions.")
                                    .arg(built.LeftOut)
                                    .arg(MaxSubstances)
                                    .arg(MaxBalancingCoefficient),
                         Translated("Messages", "Information"), MsgIcon::Information);
}

bool ReactionSets::TakesNewSet(const TPane& pane)
{
    int& taken = taken_[&pane];
    if (taken == generation_)
        return false;
    taken = generation_;
    return true;
}

void ReactionSets::Refresh(BalancePane& pane)
{
    if (!TakesNewSet(pane))
        return;
    const TCatalogue built = pane.UseReactions(source_);
    emit PaneTookNewSet(&pane);
    Report(built);
}

void ReactionSets::Refresh(StoichiometryPane& pane)
{
    if (!TakesNewSet(pane))
        return;
    const bool said = stoichiometryReported_ == generation_;
    stoichiometryReported_ = generation_;
    const TCatalogue built = pane.Exercise().UseReactions(source_);
    emit PaneTookNewSet(&pane);
    if (!said)
        Report(built);
}

void ReactionSets::Refresh(LimitingPane& pane)
{
    const bool first = pane.Exercise().Reactions().empty();
    if (!TakesNewSet(pane) && !first)
        return;
    const bool said = stoichiometryReported_ == generation_;
    stoichiometryReported_ = generation_;
    const TCatalogue built = pane.UseReactions(source_);
    emit PaneTookNewSet(&pane);
    if (!said)
        Report(built);
}
