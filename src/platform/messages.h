// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box the program shows, in one table: its text, its caption and its icon. A
// pane names the entry it shows (prompts.Show(this, MessageId::NotANumber)); the help book
// quotes every text of the table, which its test checks.
#pragma once

#include "platform/prompts.h"

#include <QtGlobal>

#include <cstddef>
#include <string_view>

enum class MessageId {
    // The balancing pane.
    BalancingDone,
    BalanceIncorrect,
    // The chart pane.
    ValueOutOfRange,
    NotAGas,
    NoStartValue,
    GoalNotBlank,
    ChartAnswerCorrect,
    // Both stoichiometry panes.
    NotANumber,
    DecimalComma,
    NumberWithUnit,
    WrongFactor,
    AnswerIncorrect,
    ChartComplete,
    StoichiometryDone,
    // The word-problem pane.
    ProblemAnswerCorrect,
};

struct MessageText {
    MessageId id;
    std::string_view text;
    std::string_view caption;
    MsgIcon icon;
};

// The texts are marked for translation and translated where they are shown (Prompts::Show).
// The English texts stand exactly as the students have always read them, blanks and marks included:
// the chart's "You are correct" has two blanks after "paper." and the word problem's has one.
// The help book quotes each text; change both together or not at all.
inline constexpr MessageText Messages[] = {
    {MessageId::BalancingDone,
     QT_TRANSLATE_NOOP("Messages", "You have completed all of the reactions. If you would like to do them again press F2."),
     QT_TRANSLATE_NOOP("Messages", "Information"), MsgIcon::Exclamation},
    {MessageId::BalanceIncorrect,
     QT_TRANSLATE_NOOP("Messages", "You are incorrect!!!"),
     QT_TRANSLATE_NOOP("Messages", "Sorry"), MsgIcon::Exclamation},
    {MessageId::ValueOutOfRange,
     QT_TRANSLATE_NOOP("Messages", "The value must be between 0.01 and 9999 !!"),
     QT_TRANSLATE_NOOP("Messages", "Warning"), MsgIcon::Exclamation},
    {MessageId::NotAGas,
     QT_TRANSLATE_NOOP("Messages", "This substance is not a gas!!!!"),
     QT_TRANSLATE_NOOP("Messages", "Warning"), MsgIcon::Stop},
    {MessageId::NoStartValue,
     QT_TRANSLATE_NOOP("Messages", "A value must exist to start with!!"),
     QT_TRANSLATE_NOOP("Messages", "Warning"), MsgIcon::Stop},
    {MessageId::GoalNotBlank,
     QT_TRANSLATE_NOOP("Messages", "A goal value must be blank!!"),
     QT_TRANSLATE_NOOP("Messages", "Warning"), MsgIcon::Stop},
    {MessageId::ChartAnswerCorrect,
     QT_TRANSLATE_NOOP("Messages", "You are correct!!!!!  Be sure to copy the setup onto your paper.  It will disappear when you click OK"),
     QT_TRANSLATE_NOOP("Messages", "Information"), MsgIcon::Exclamation},
    {MessageId::NotANumber,
     QT_TRANSLATE_NOOP("Messages", "You must enter a number !!"),
     QT_TRANSLATE_NOOP("Messages", "Warning"), MsgIcon::Exclamation},
    {MessageId::DecimalComma,
     QT_TRANSLATE_NOOP("Messages", "Use a decimal point, as in 2.5"),
     QT_TRANSLATE_NOOP("Messages", "Warning"), MsgIcon::Exclamation},
    {MessageId::NumberWithUnit,
     QT_TRANSLATE_NOOP("Messages", "Type the number only, without its unit, as in 4.05"),
     QT_TRANSLATE_NOOP("Messages", "Warning"), MsgIcon::Exclamation},
    {MessageId::WrongFactor,
     QT_TRANSLATE_NOOP("Messages", "This is the incorrect conversion factor. The units will not work out!!"),
     QT_TRANSLATE_NOOP("Messages", "Sorry Charlie"), MsgIcon::Exclamation},
    {MessageId::AnswerIncorrect,
     QT_TRANSLATE_NOOP("Messages", "You are incorrect!!!!!  Try again"),
     QT_TRANSLATE_NOOP("Messages", "Sorry"), MsgIcon::Stop},
    {MessageId::ChartComplete,
     QT_TRANSLATE_NOOP("Messages", "You have completed the chart for this reaction. Be sure to copy it and select Next Reaction or Quit "
     "Reactions to quit."),
     QT_TRANSLATE_NOOP("Messages", "Information"), MsgIcon::Exclamation},
    {MessageId::StoichiometryDone,
     QT_TRANSLATE_NOOP("Messages", "You have completed all of the reactions. If you would like to do them again press F3."),
     QT_TRANSLATE_NOOP("Messages", "Information"), MsgIcon::Information},
    {MessageId::ProblemAnswerCorrect,
     QT_TRANSLATE_NOOP("Messages", "You are correct!!!!!  Be sure to copy the setup onto your paper. It will disappear when you click OK"),
     QT_TRANSLATE_NOOP("Messages", "Information"), MsgIcon::Exclamation},
};

// Each row stands at the place of its id, so that an id finds its row by index.
constexpr bool RowsInIdOrder()
{
    for (std::size_t i = 0; i < std::size(Messages); ++i)
        if (Messages[i].id != MessageId(i))
            return false;
    return std::size(Messages) == std::size_t(MessageId::ProblemAnswerCorrect) + 1;
}
static_assert(RowsInIdOrder(), "one row of Messages for each MessageId, in the order of the ids");

constexpr const MessageText& TextOf(MessageId id)
{
    return Messages[std::size_t(id)];
}
