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
#include <QDateTime>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QWidget>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A message box shows this many of a file's bad lines; standard error gets them all.
constexpr int ProblemsShown = 15;

// A list of lines under a message, the first ProblemsShown of them and a line saying how many more.
void AppendCapped(QString& text, const QStringList& lines, const char* more)
{
    for (int i = 0; i < lines.size() && i < ProblemsShown; ++i)
        text += u'\n' + lines[i];
    if (lines.size() > ProblemsShown)
        text += u'\n' + QCoreApplication::translate("Reactions", more).arg(lines.size() - ProblemsShown);
}

// A notice as standard error gets it, marked as one after its place: "FILE:LINE: notice: ...",
// so that it reads apart from the refused lines.
QString MarkedAsNotice(const QString& notice, const QString& name)
{
    const qsizetype place = notice.startsWith(name) ? notice.indexOf(QStringLiteral(": "), name.size()) : -1;
    const QString mark = QCoreApplication::translate("Reactions", "notice") + QStringLiteral(": ");
    return place < 0 ? mark + notice : notice.first(place + 2) + mark + notice.sliced(place + 2);
}

// What tells one version of a file from another: its path, size and time of change.
QString FileStamp(const QString& path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1 %2 %3").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()).arg(info.absoluteFilePath());
}

// The message about a file that was read: its refused lines, then the notices on the lines that
// are posed; `afterwards` ends the message about a file none of whose lines can be used.
QString ReportText(const TReactionFile& file, const QString& path, const QString& afterwards)
{
    QString text;
    if (file.Reactions.empty())
        text = QCoreApplication::translate("Reactions", "%1 holds no reaction that can be used. The reactions stay as they were.")
                   .arg(path);
    else if (!file.Problems.isEmpty())
        text = QCoreApplication::translate("Reactions", "These lines of %1 cannot be used; its other lines are posed:")
                   .arg(path);
    AppendCapped(text, file.Problems, QT_TRANSLATE_NOOP("Reactions", "... and %1 more lines (all of them on standard error)"));
    if (file.Reactions.empty())
        return text + afterwards;
    if (file.Notices.isEmpty())
        return text;
    text += file.Problems.isEmpty()
                ? QCoreApplication::translate("Reactions", "The reactions of %1 are posed, with these notices:").arg(path)
                : u"\n\n"_s + QCoreApplication::translate("Reactions", "Notices on lines that are posed:");
    AppendCapped(text, file.Notices, QT_TRANSLATE_NOOP("Reactions", "... and %1 more notices (all of them on standard error)"));
    return text;
}

// The reactions an exercise left out, one a line under its message.
QString LeftOutList(const QStringList& names)
{
    QString text;
    AppendCapped(text, names, QT_TRANSLATE_NOOP("Reactions", "... and %1 more reactions"));
    return text;
}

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
    return Take(path, remember, ifUnusable, false);
}

bool ReactionSets::Take(const QString& path, bool remember, const QString& ifUnusable, bool onceOnly)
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
        std::fprintf(stderr, "%s\n", MarkedAsNotice(notice, file.Name).toLocal8Bit().constData());

    // A file taken at every start (the remembered one, a school's) is reported once for each
    // version of it, so that a student is not shown the same warning at every start. A file none
    // of whose lines can be used is always said: the reactions do not follow it.
    const QString stamp = FileStamp(path);
    const bool reportedBefore = onceOnly && !file.Reactions.empty() && setting_ && setting_->Reported() == stamp;
    if (!reportedBefore && (file.Reactions.empty() || !file.Problems.isEmpty() || !file.Notices.isEmpty())) {
        prompts_.Message(&owner_, ReportText(file, path, afterwards),
                         file.Reactions.empty() || !file.Problems.isEmpty() ? Translated("Messages", "Warning")
                                                                            : Translated("Messages", "Information"),
                         file.Reactions.empty() || !file.Problems.isEmpty() ? MsgIcon::Exclamation : MsgIcon::Information);
        if (setting_)
            setting_->SaveReported(stamp);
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
        if (!Take(file, false,
                  Translated("Reactions", "The Reactions menu is set back to Built-in: choose the file again "
                                          "with From file... once it can be read."),
                  true))
            Choose(TReactionChoice::BuiltIn);
    } else if (remembered != TReactionChoice::BuiltIn || (setting && !setting->Load().isEmpty()))
        Choose(remembered);
    else if (const QString school = FindSchoolReactionFile(QProcessEnvironment::systemEnvironment()); !school.isEmpty())
        Take(school, false, {}, true);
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
                                    .arg(MaxBalancingCoefficient)
                             + LeftOutList(built.LeftOutNames),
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
