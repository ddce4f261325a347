// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/reaction_choice.h"

// Expects `reactions` empty: the erase and the emptiness test below look at the whole list, not
// only at what was appended here.
TCatalogue BuildCatalogue(const TReactionSource& source, TExercise exercise, TReactionList& reactions)
{
    TCatalogue built;
    if (source.Choice != TReactionChoice::BuiltIn) {
        // Counts on Level1 to Level3 standing in a row in the enum: Level2 gives 2 - 1 + 1 = 2.
        // For File the number comes out as 4 but is not used, since only the chosen arm of the
        // conditional below runs.
        const int level = int(source.Choice) - int(TReactionChoice::Level1) + 1;
        built.LeftOut = AppendReactions(source.Choice == TReactionChoice::File ? source.FileReactions : BankReactions(level),
                                        exercise, reactions, &built.LeftOutNames);
        // A reaction that balances with every coefficient 1, the bank's or a teacher's, is
        // balanced before a digit is typed: it serves stoichiometry only.
        if (exercise == TExercise::Balancing)
            std::erase_if(reactions, [](const auto& equation) { return AllCoefficientsOne(*equation); });
        if (!reactions.empty())
            return built;
        // LeftOut and LeftOutNames stay filled, so the caller can still tell which reactions did
        // not fit. Those erased for having every coefficient 1 are not among them.
        built.BuiltInInstead = true;
    }
    if (exercise == TExercise::Balancing)
        BuildBalancingCatalogue(reactions);
    else
        BuildStoichiometryCatalogue(reactions);
    return built;
}

QString ChoiceSetting(TReactionChoice choice, const QString& file)
{
    switch (choice) {
    case TReactionChoice::Level1: return QStringLiteral("level-1");
    case TReactionChoice::Level2: return QStringLiteral("level-2");
    case TReactionChoice::Level3: return QStringLiteral("level-3");
    case TReactionChoice::File: return QStringLiteral("file:") + file;
    case TReactionChoice::BuiltIn: break;
    }
    return QStringLiteral("built-in");
}

TReactionChoice ChoiceFromSetting(const QString& setting, QString& file)
{
    // Cleared first, so a path from an earlier call does not outlive a setting that names no file.
    file.clear();
    if (setting == u"level-1")
        return TReactionChoice::Level1;
    if (setting == u"level-2")
        return TReactionChoice::Level2;
    if (setting == u"level-3")
        return TReactionChoice::Level3;
    // "file:" is five characters; with no path after it the setting counts as BuiltIn.
    if (setting.startsWith(u"file:") && setting.size() > 5) {
        file = setting.sliced(5);
        return TReactionChoice::File;
    }
    return TReactionChoice::BuiltIn;
}
