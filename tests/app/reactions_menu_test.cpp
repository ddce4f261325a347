// SPDX-License-Identifier: GPL-3.0-or-later
// The Reactions menu: the choice among the built-in reactions, the bank's levels and a teacher's
// file, taken by each exercise at its next start, remembered as the one setting, and the
// messages about a file's bad lines and the reactions an exercise leaves out.
#include "balance/balance_window.h"
#include "app/command_ids.h"
#include "platform/help.h"
#include "app/my_app.h"
#include "problems/problem_window.h"
#include "app/reaction_window.h"
#include "support/scripted.h"
#include "chart/tavik_window.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct NoHelpBooks : HelpEngine {
    void WinHelp(std::string_view, HelpCommand) override {}
};

// Answers the file dialog with a scripted path.
struct FilePrompts : ScriptedPrompts {
    QString ChooseReactionFile(QWidget*, const QString&) override { return file; }
    QString file;
};

struct MemorySetting : ReactionSetting {
    QString Load() const override { return value; }
    void Save(const QString& v) override { value = v; }
    QString value;
};

class ReactionsMenu : public ::testing::Test {
protected:
    ReactionsMenu() { Start({}, nullptr); }

    void Start(const QString& file, ReactionSetting* setting)
    {
        app.reset();  // the frame is MainFrame until its application goes
        app = std::make_unique<TMyApp>(Surroundings{random, prompts, help, {[] { return std::int64_t(0); }, [] {}}, false});
        app->StartWithReactions(file, setting);
        app->InitInstance();
        frame = app->MainWindow();
    }

    QString Write(const char* name, const QByteArray& text)
    {
        QFile out(dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        return out.fileName();
    }

    // The formulas of the reaction on show in the balancing pane.
    std::string BalancingReaction() const
    {
        std::string text;
        for (const auto& c : frame->BalancePane->Current->Chemicals)
            text += (text.empty() ? "" : " ") + c->Formula.toStdString();
        return text;
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const QString& text : prompts.MessageTexts())
            texts.push_back(text.toStdString());
        return texts;
    }

    std::vector<int> Checked() const
    {
        std::vector<int> checked;
        for (int command = CM_REACTIONS_BUILTIN; command <= CM_REACTIONS_FILE; ++command)
            if (frame->IsMenuItemChecked(command))
                checked.push_back(command);
        return checked;
    }

    QTemporaryDir dir;
    FixedRandom random{77};
    FilePrompts prompts;
    NoHelpBooks help;
    std::unique_ptr<TMyApp> app;
    TReactionWindow* frame = nullptr;
};

TEST_F(ReactionsMenu, ALevelIsOneExclusiveChoiceTakenAtTheNextStartOfEachExercise)
{
    EXPECT_EQ(Checked(), std::vector<int>{CM_REACTIONS_BUILTIN});
    frame->Dispatch(CM_REACTIONS_LEVEL2);
    EXPECT_EQ(Checked(), std::vector<int>{CM_REACTIONS_LEVEL2});
    // Nothing changes before the exercise starts again.
    EXPECT_EQ(int(frame->BalancePane->Reactions.size()), 2);

    frame->Dispatch(CM_BALANCING);
    EXPECT_EQ(int(frame->BalancePane->Reactions.size()), int(BankLines(2).size()));
    ASSERT_NE(frame->BalancePane->Current, nullptr);
    EXPECT_EQ(int(frame->ChartPane->Reactions.size()), 2);  // the stoichiometry panes at their F3
    frame->Dispatch(CM_PROBLEMS);
    EXPECT_EQ(int(frame->ProblemPane->Reactions.size()), int(BankLines(2).size()));
    EXPECT_EQ(frame->ProblemPane->Current->Chemicals[0]->MassText.isEmpty(), false);
    frame->Dispatch(CM_QUITREACTIONS);

    frame->Dispatch(CM_REACTIONS_BUILTIN);
    frame->Dispatch(CM_BALANCING);
    EXPECT_EQ(int(frame->BalancePane->Reactions.size()), 2);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ReactionsMenu, TheChoiceIsRememberedAndComesBackAtTheStart)
{
    MemorySetting setting;
    Start({}, &setting);
    frame->Dispatch(CM_REACTIONS_LEVEL3);
    EXPECT_EQ(setting.value, "level-3");
    Start({}, &setting);
    EXPECT_EQ(Checked(), std::vector<int>{CM_REACTIONS_LEVEL3});
    frame->Dispatch(CM_BALANCING);
    EXPECT_EQ(int(frame->BalancePane->Reactions.size()), int(BankLines(3).size()));
}

TEST_F(ReactionsMenu, AFileOfReactionsReportsItsBadLinesInOneMessageAndUsesTheGoodOnes)
{
    prompts.file = Write("class.txt", "# unit 3\nN2 + H2 -> NH3\nH2 + Xx -> H2O\nNa + H2O -> NaOH\n");
    frame->Dispatch(CM_REACTIONS_FILE);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "These lines of " + prompts.file.toStdString() + " cannot be used; its other lines are posed:\n" +
                  prompts.file.toStdString() + ":3: unknown element Xx at character 1 of \"Xx\"\n" +
                  prompts.file.toStdString() + ":4: cannot be balanced: no coefficients make every element balance");
    EXPECT_EQ(Checked(), std::vector<int>{CM_REACTIONS_FILE});
    frame->Dispatch(CM_BALANCING);
    EXPECT_EQ(BalancingReaction(), "N2 H2 NH3");
}

TEST_F(ReactionsMenu, AFileWithNoGoodLineOrNoneChosenLeavesTheChoiceAsItWas)
{
    frame->Dispatch(CM_REACTIONS_LEVEL1);
    prompts.file = Write("empty.txt", "# nothing yet\nH2 + O2 = H2O\n");
    frame->Dispatch(CM_REACTIONS_FILE);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(prompts.file.toStdString() + " holds no reaction that can be used.", 0), 0u);
    EXPECT_EQ(Checked(), std::vector<int>{CM_REACTIONS_LEVEL1});

    prompts.messages.clear();
    prompts.file = dir.filePath("missing.txt");
    frame->Dispatch(CM_REACTIONS_FILE);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("The reactions cannot be read from " + prompts.file.toStdString(), 0), 0u);

    prompts.messages.clear();
    prompts.file.clear();  // the dialog cancelled
    frame->Dispatch(CM_REACTIONS_FILE);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Checked(), std::vector<int>{CM_REACTIONS_LEVEL1});
}

TEST_F(ReactionsMenu, ReactionsTooWideForAnExerciseAreLeftOutAndSaidOnce)
{
    const QString file = Write("wide.txt", "C8H18 + O2 -> CO2 + H2O\nH2 + Cl2 -> HCl\n");
    Start(file, nullptr);  // as --reactions FILE
    EXPECT_EQ(Checked(), std::vector<int>{CM_REACTIONS_FILE});
    EXPECT_TRUE(prompts.messages.empty());
    frame->Dispatch(CM_BALANCING);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Left out of this exercise as too wide for it (more than 6 substances, or "
                                       "for balancing a coefficient over 9): 1 of the chosen reactions."});
    EXPECT_EQ(int(frame->BalancePane->Reactions.size()), 1);
    // Stoichiometry takes both, and the balancing cycle does not say it again.
    frame->BalancePane->NextReaction();
    prompts.messages.clear();
    frame->Dispatch(CM_PROBLEMS);
    EXPECT_EQ(int(frame->ProblemPane->Reactions.size()), 2);
    frame->Dispatch(CM_QUITREACTIONS);
    frame->Dispatch(CM_BALANCING);
    EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
