// SPDX-License-Identifier: GPL-3.0-or-later
// The Reactions menu: the choice among the built-in reactions, the bank's levels and a teacher's
// file, taken by each exercise at its next start, remembered as the one setting, and the
// messages about a file's bad lines and the reactions an exercise leaves out.
#include "balance/balance_pane.h"
#include "app/commands.h"
#include "platform/help.h"
#include "app/tutor_app.h"
#include "problems/word_problem_pane.h"
#include "app/main_window.h"
#include "app/reaction_setting.h"
#include "support/scripted.h"
#include "chart/chart_pane.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// The reactions of a level of the bank that balancing poses: those that need a coefficient
// other than 1.
int BalancingExercises(int level)
{
    const std::vector<TReactionLine> lines = BankReactions(level);
    return int(std::ranges::count_if(lines, [](const TReactionLine& line) {
        return std::ranges::any_of(line.Terms, [](const TReactionTerm& term) { return term.Coefficient != 1; });
    }));
}

struct NoHelpBooks : HelpEngine {
    void Command(std::string_view, HelpCommand) override {}
};

// Answers the file dialog with a scripted path.
struct FilePrompts : ScriptedPrompts {
    QString ChooseReactionFile(QWidget*, const QString&) override { return file; }
    QString file;
};

struct MemorySetting : ReactionSetting {
    QString Load() const override { return value; }
    void Save(const QString& v) override { value = v; }
    QString Reported() const override { return reported; }
    void SaveReported(const QString& stamp) override { reported = stamp; }
    QString value;
    QString reported;
};

class ReactionsMenu : public ::testing::Test {
protected:
    ReactionsMenu() { Start({}, nullptr); }

    void Start(const QString& file, ReactionSetting* setting)
    {
        app.reset();  // the frame is MainFrame until its application goes
        app = std::make_unique<TutorApp>(Surroundings{random, prompts, help, {[] { return std::int64_t(0); }, [] {}}, false});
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
        for (const auto& c : frame->BalancePane->Exercise().Current()->Chemicals)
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

    std::vector<Command> Checked() const
    {
        std::vector<Command> checked;
        for (const Command command : {Command::ReactionsBuiltIn, Command::ReactionsLevel1, Command::ReactionsLevel2,
                                      Command::ReactionsLevel3, Command::ReactionsFile})
            if (frame->Action(command)->isChecked())
                checked.push_back(command);
        return checked;
    }

    QTemporaryDir dir;
    FixedRandom random{77};
    FilePrompts prompts;
    NoHelpBooks help;
    std::unique_ptr<TutorApp> app;
    MainWindow* frame = nullptr;
};

TEST_F(ReactionsMenu, ALevelIsOneExclusiveChoiceTakenAtTheNextStartOfEachExercise)
{
    EXPECT_EQ(Checked(), std::vector<Command>{Command::ReactionsBuiltIn});
    frame->Action(Command::ReactionsLevel2)->trigger();
    EXPECT_EQ(Checked(), std::vector<Command>{Command::ReactionsLevel2});
    // Nothing changes before the exercise starts again.
    EXPECT_EQ(int(frame->BalancePane->Exercise().Reactions().size()), 2);

    frame->Action(Command::Balancing)->trigger();
    EXPECT_EQ(int(frame->BalancePane->Exercise().Reactions().size()), BalancingExercises(2));
    ASSERT_NE(frame->BalancePane->Exercise().Current(), nullptr);
    EXPECT_EQ(int(frame->ChartPane->Exercise().Reactions().size()), 2);  // the stoichiometry panes at their F3
    frame->Action(Command::Problems)->trigger();
    EXPECT_EQ(int(frame->ProblemPane->Exercise().Reactions().size()), int(BankLines(2).size()));
    EXPECT_EQ(frame->ProblemPane->Current()->Chemicals[0]->MassText.isEmpty(), false);
    frame->Action(Command::QuitReactions)->trigger();

    frame->Action(Command::ReactionsBuiltIn)->trigger();
    frame->Action(Command::Balancing)->trigger();
    EXPECT_EQ(int(frame->BalancePane->Exercise().Reactions().size()), 2);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ReactionsMenu, TheChoiceIsRememberedAndComesBackAtTheStart)
{
    MemorySetting setting;
    Start({}, &setting);
    frame->Action(Command::ReactionsLevel3)->trigger();
    EXPECT_EQ(setting.value, "level-3");
    Start({}, &setting);
    EXPECT_EQ(Checked(), std::vector<Command>{Command::ReactionsLevel3});
    frame->Action(Command::Balancing)->trigger();
    EXPECT_EQ(int(frame->BalancePane->Exercise().Reactions().size()), BalancingExercises(3));
}

TEST_F(ReactionsMenu, AFileOfReactionsReportsItsBadLinesInOneMessageAndUsesTheGoodOnes)
{
    prompts.file = Write("class.txt", "# unit 3\nN2(g) + H2(g) -> NH3(g)\nH2 + Xx -> H2O\nNa + H2O -> NaOH\n");
    frame->Action(Command::ReactionsFile)->trigger();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "These lines of " + prompts.file.toStdString() + " cannot be used; its other lines are posed:\n" +
                  prompts.file.toStdString() + ":3: unknown element Xx at character 1 of \"Xx\"\n" +
                  prompts.file.toStdString() + ":4: cannot be balanced: no coefficients make every element balance");
    EXPECT_EQ(Checked(), std::vector<Command>{Command::ReactionsFile});
    frame->Action(Command::Balancing)->trigger();
    EXPECT_EQ(BalancingReaction(), "N2 H2 NH3");
}

TEST_F(ReactionsMenu, AFileWithNoGoodLineOrNoneChosenLeavesTheChoiceAsItWas)
{
    frame->Action(Command::ReactionsLevel1)->trigger();
    prompts.file = Write("empty.txt", "# nothing yet\nH2 + O2 = H2O\n");
    frame->Action(Command::ReactionsFile)->trigger();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(prompts.file.toStdString() + " holds no reaction that can be used.", 0), 0u);
    EXPECT_EQ(Checked(), std::vector<Command>{Command::ReactionsLevel1});

    prompts.messages.clear();
    prompts.file = dir.filePath("missing.txt");
    frame->Action(Command::ReactionsFile)->trigger();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("The reactions cannot be read from " + prompts.file.toStdString(), 0), 0u);

    prompts.messages.clear();
    prompts.file.clear();  // the dialog cancelled
    frame->Action(Command::ReactionsFile)->trigger();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Checked(), std::vector<Command>{Command::ReactionsLevel1});
}

// A remembered file that is gone or unusable is said once: the choice falls back to the built-in
// reactions, remembered, so the next start is quiet. A file of --reactions is named at every run
// and said at every run, and leaves the remembered choice alone.
TEST_F(ReactionsMenu, ARememberedFileThatCannotBeUsedIsReportedOnceThenTheBuiltInReactionsStand)
{
    const std::string setBack =
        "\nThe Reactions menu is set back to Built-in: choose the file again with From file... once it can be read.";
    struct Row {
        const char* name;
        QByteArray later;  // what the file holds at the next start; empty: it is gone
        const char* message;
    };
    const Row rows[] = {
        {"gone", {}, "The reactions cannot be read from "},
        {"no good line left", "H2 + O2 = H2O\n", " holds no reaction that can be used."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemorySetting setting;
        Start({}, &setting);
        prompts.file = Write("class.txt", "N2 + H2 -> NH3\n");
        frame->Action(Command::ReactionsFile)->trigger();
        ASSERT_EQ(Checked(), std::vector<Command>{Command::ReactionsFile});
        const QString remembered = setting.value;
        if (row.later.isEmpty())
            ASSERT_TRUE(QFile::remove(prompts.file));
        else
            Write("class.txt", row.later);

        prompts.messages.clear();
        Start({}, &setting);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find(row.message), std::string::npos) << Messages()[0];
        EXPECT_TRUE(Messages()[0].ends_with(setBack)) << Messages()[0];
        EXPECT_EQ(Checked(), std::vector<Command>{Command::ReactionsBuiltIn});
        EXPECT_NE(setting.value, remembered);
        frame->Action(Command::Balancing)->trigger();
        EXPECT_EQ(int(frame->BalancePane->Exercise().Reactions().size()), 2);

        prompts.messages.clear();
        Start({}, &setting);
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(Checked(), std::vector<Command>{Command::ReactionsBuiltIn});
    }

    MemorySetting setting;
    setting.value = "level-2";
    const QString missing = dir.filePath("missing.txt");
    for (int run = 0; run < 2; ++run) {
        prompts.messages.clear();
        Start(missing, &setting);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].rfind("The reactions cannot be read from " + missing.toStdString(), 0), 0u);
        EXPECT_FALSE(Messages()[0].ends_with(setBack));
        EXPECT_EQ(setting.value, "level-2");
    }
}

// The frame takes its width at the start from the built-in reactions; a chosen set with a wider
// picture widens it at the exercise's next start, never past the screen's available width (the
// pane scrolls there), and a narrower set leaves it as it is.
TEST_F(ReactionsMenu, TheFrameWidensForAWiderSetUpToTheScreen)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    const QRect available = frame->screen()->availableGeometry();
    const QRect start = frame->frameGeometry();
    const int decorations = start.width() - frame->width();
    ASSERT_LT(start.width(), available.width()) << "room to widen on the test's screen";
    struct Row {
        const char* name;
        const char* reactions;
        Command command;
        bool toTheEdge;  // wider than the screen: the whole available width
    };
    const Row rows[] = {
        {"narrower, balancing", "H2 + Cl2 -> HCl\n", Command::Balancing, false},
        {"narrower, chart", "H2(g) + Cl2(g) -> HCl(g)\n", Command::Problems, false},
        {"wider, the whole of it on the screen", "3 Ca(OH)2(aq) + 2 H3PO4(aq) -> Ca3(PO4)2(s) + 6 H2O(l)\n",
         Command::Problems, false},
        {"wider than the screen",
         "Fe2(SO4)3·9H2O(s) + 6 NaOH(aq) -> 2 Fe(OH)3(s) + 3 Na2SO4(aq) + 9 H2O(l)\n", Command::Problems, true},
        {"narrower again", "H2 + Cl2 -> HCl\n", Command::Balancing, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect before = frame->frameGeometry();
        ASSERT_TRUE(frame->Sets().UseFile(Write("set.txt", row.reactions), false)) << Messages().back();
        // Nothing moves before the exercise takes the set.
        EXPECT_EQ(frame->frameGeometry(), before);
        frame->Action(row.command)->trigger();
        const TPane* pane = row.command == Command::Balancing ? static_cast<TPane*>(frame->BalancePane) : frame->ProblemPane;
        const int needed = pane->Widest() + TPane::NeededMargin + decorations;
        const int expected = std::min(available.width(), std::max(before.width(), needed));
        EXPECT_EQ(frame->frameGeometry().width(), expected) << "needed " << needed;
        EXPECT_EQ(expected == available.width(), row.toTheEdge);
        if (expected > before.width()) {
            // The pane holds its whole picture in the wider frame, or scrolls at the edge.
            auto* scroller = qobject_cast<QScrollArea*>(frame->centralWidget());
            ASSERT_NE(scroller, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return scroller->horizontalScrollBar()->isVisible() == row.toTheEdge; }, 2000));
        }
        EXPECT_GE(frame->frameGeometry().width(), start.width());
        EXPECT_TRUE(available.contains(frame->frameGeometry().topLeft()));
        EXPECT_LE(frame->frameGeometry().right(), available.right());
        frame->Action(Command::QuitReactions)->trigger();  // from a word problem back to the welcome pane
    }
}

TEST_F(ReactionsMenu, ReactionsTooWideForAnExerciseAreLeftOutAndSaidOnce)
{
    const QString file = Write("wide.txt", "C40H82(s) + O2(g) -> CO2(g) + H2O(l)\nH2(g) + Cl2(g) -> HCl(g)\n");
    Start(file, nullptr);  // as --reactions FILE
    EXPECT_EQ(Checked(), std::vector<Command>{Command::ReactionsFile});
    EXPECT_TRUE(prompts.messages.empty());
    frame->Action(Command::Balancing)->trigger();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Left out of this exercise as too wide for it (more than 6 substances, or "
                                       "for balancing a coefficient over 99): 1 of the chosen reactions.\n"
                                       "2 C40H82(s) + 121 O2(g) -> 80 CO2(g) + 82 H2O(l)"});
    EXPECT_EQ(int(frame->BalancePane->Exercise().Reactions().size()), 1);
    // Stoichiometry takes both, and the balancing cycle does not say it again.
    frame->BalancePane->NextReaction();
    prompts.messages.clear();
    frame->Action(Command::Problems)->trigger();
    EXPECT_EQ(int(frame->ProblemPane->Exercise().Reactions().size()), 2);
    frame->Action(Command::QuitReactions)->trigger();
    frame->Action(Command::Balancing)->trigger();
    EXPECT_TRUE(prompts.messages.empty());
}

// A teacher's line balanced with every coefficient 1 is no balancing exercise, as the bank's are
// not: F2 leaves it out without a word, F3 poses it.
TEST_F(ReactionsMenu, AFilesLineBalancedWithEveryCoefficientOneIsPosedForStoichiometryOnly)
{
    const QString file = Write("ones.txt", "NaOH(aq) + HCl(aq) -> NaCl(aq) + H2O(l)\nH2(g) + Cl2(g) -> HCl(g)\n");
    Start(file, nullptr);
    frame->Action(Command::Balancing)->trigger();
    EXPECT_TRUE(prompts.messages.empty());
    ASSERT_EQ(int(frame->BalancePane->Exercise().Reactions().size()), 1);
    EXPECT_EQ(BalancingReaction(), "H2 Cl2 HCl");
    frame->Action(Command::Problems)->trigger();
    EXPECT_EQ(int(frame->ProblemPane->Exercise().Reactions().size()), 2);
    frame->Action(Command::QuitReactions)->trigger();

    // A file of such lines alone leaves balancing to the built-in reactions, and says so.
    Start(Write("only-ones.txt", "NaOH(aq) + HCl(aq) -> NaCl(aq) + H2O(l)\n"), nullptr);
    frame->Action(Command::Balancing)->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"None of the chosen reactions fits this exercise, so it uses the "
                                                   "built-in reactions."});
    EXPECT_EQ(int(frame->BalancePane->Exercise().Reactions().size()), 2);
    frame->Action(Command::Problems)->trigger();
    EXPECT_EQ(int(frame->ProblemPane->Exercise().Reactions().size()), 1);
}

// The message a file gives when it is chosen: its refused lines, then its notices (on lines that
// are posed, so a file with notices alone is no warning), each list cut at 15 lines.
TEST_F(ReactionsMenu, AFilesMessageListsItsRefusedLinesAndItsNoticesApart)
{
    QByteArray manyRefused;
    for (int i = 0; i < 17; ++i)
        manyRefused += "H2 + Xx -> H2O\n";
    QByteArray manyNotices;
    for (int i = 0; i < 16; ++i)
        manyNotices += "2 H2(g) + O2(g) -> 2 H2O(g)\n";
    struct Row {
        const char* name;
        QByteArray text;
        const char* title;  // empty: no message
        std::string message;  // FILE stands for the file's path
    };
    const std::string water = "H2O(g) boils at 100 °C, so it is no gas at 0 °C and 1 atm: it keeps its (g), but no volume of it is asked";
    const std::string noState = "FILE: no substance is marked (g), so no volumes will be asked: write the states to have them, as in H2(g)";
    std::string refusedList, noticeList;
    for (int i = 1; i <= 15; ++i) {
        refusedList += "\nFILE:" + std::to_string(i) + ": unknown element Xx at character 1 of \"Xx\"";
        noticeList += "\nFILE:" + std::to_string(i) + ": " + water;
    }
    const Row rows[] = {
        {"good lines only", "N2(g) + H2(g) -> NH3(g)\n", "", ""},
        {"a refused line", "N2(g) + H2(g) -> NH3(g)\nH2 + Xx -> H2O\n", "Warning",
         "These lines of FILE cannot be used; its other lines are posed:\n"
         "FILE:2: unknown element Xx at character 1 of \"Xx\""},
        {"a notice alone", "2 H2(g) + O2(g) -> 2 H2O(g)\n", "Information",
         "The reactions of FILE are posed, with these notices:\nFILE:1: " + water},
        {"no state marked", "N2 + H2 -> NH3\n", "Information",
         "The reactions of FILE are posed, with these notices:\n" + noState},
        {"both", "H2 + Xx -> H2O\n2 H2(g) + O2(g) -> 2 H2O(g)\n", "Warning",
         "These lines of FILE cannot be used; its other lines are posed:\n"
         "FILE:1: unknown element Xx at character 1 of \"Xx\"\n\n"
         "Notices on lines that are posed:\nFILE:2: " + water},
        {"many refused", manyRefused + "N2(g) + H2(g) -> NH3(g)\n", "Warning",
         "These lines of FILE cannot be used; its other lines are posed:" + refusedList +
             "\n... and 2 more lines (all of them on standard error)"},
        {"many notices", manyNotices, "Information",
         "The reactions of FILE are posed, with these notices:" + noticeList +
             "\n... and 1 more notices (all of them on standard error)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        prompts.messages.clear();
        prompts.file = Write("class.txt", row.text);
        frame->Action(Command::ReactionsFile)->trigger();
        EXPECT_EQ(Checked(), std::vector<Command>{Command::ReactionsFile});
        if (*row.title == 0) {
            EXPECT_TRUE(prompts.messages.empty());
            continue;
        }
        ASSERT_EQ(prompts.messages.size(), 1u);
        std::string expected = row.message;
        for (std::size_t at; (at = expected.find("FILE")) != std::string::npos;)
            expected.replace(at, 4, prompts.file.toStdString());
        EXPECT_EQ(Messages()[0], expected);
        EXPECT_EQ(prompts.messages[0].caption.toStdString(), row.title);
    }
}

TEST_F(ReactionsMenu, TheReactionsLeftOutAsTooWideAreNamedUpToFifteen)
{
    QByteArray text = "H2(g) + Cl2(g) -> HCl(g)\n";
    QStringList wide;
    for (int n = 34; n < 34 + 2 * 17; n += 2) {
        // The burning of an alkane, balanced as written, with a coefficient over 99.
        const QString line = QStringLiteral("2 C%1H%2(l) + %3 O2(g) -> %4 CO2(g) + %5 H2O(l)")
                                 .arg(n).arg(2 * n + 2).arg(3 * n + 1).arg(2 * n).arg(2 * n + 2);
        text += line.toUtf8() + '\n';
        wide.append(line);
    }
    Start(Write("wide.txt", text), nullptr);
    frame->Action(Command::Balancing)->trigger();
    ASSERT_EQ(Messages().size(), 1u);
    std::string expected = "Left out of this exercise as too wide for it (more than 6 substances, or for balancing a "
                           "coefficient over 99): 17 of the chosen reactions.";
    for (int i = 0; i < 15; ++i)
        expected += "\n" + wide[i].toStdString();
    EXPECT_EQ(Messages()[0], expected + "\n... and 2 more reactions");
}

// A remembered file with bad lines or notices is reported at the start after it was chosen only
// when it changed since its report; the file of --reactions is reported at every run.
TEST_F(ReactionsMenu, ARememberedFilesReportIsShownOnceForEachVersionOfTheFile)
{
    MemorySetting setting;
    Start({}, &setting);
    prompts.file = Write("class.txt", "N2 + H2 -> NH3\nH2 + Xx -> H2O\n");
    frame->Action(Command::ReactionsFile)->trigger();
    ASSERT_EQ(Messages().size(), 1u);
    const std::string first = Messages()[0];

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        prompts.messages.clear();
        Start({}, &setting);
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(Checked(), std::vector<Command>{Command::ReactionsFile});
    }

    Write("class.txt", "N2 + H2 -> NH3\nH2 + Yy -> H2O\nH2 + Cl2 -> HCl\n");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        prompts.messages.clear();
        Start({}, &setting);
        if (run == 0) {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_NE(Messages()[0].find(":2: unknown element Yy"), std::string::npos) << Messages()[0];
        } else {
            EXPECT_TRUE(prompts.messages.empty());
        }
    }

    // Chosen again from the menu, it is said again: the student asked for it.
    prompts.messages.clear();
    frame->Action(Command::ReactionsFile)->trigger();
    EXPECT_EQ(Messages().size(), 1u);

    for (int run = 0; run < 2; ++run) {
        prompts.messages.clear();
        Start(prompts.file, &setting);
        EXPECT_EQ(Messages().size(), 1u);
    }
}

// What the program writes on standard error while `act` runs.
template <typename Act>
std::string StandardError(const QString& file, Act act)
{
    std::fflush(stderr);
    const int saved = ::dup(2);
    std::FILE* capture = std::fopen(file.toLocal8Bit().constData(), "w+");
    ::dup2(::fileno(capture), 2);
    act();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::rewind(capture);
    std::string text;
    for (int c; (c = std::fgetc(capture)) != EOF;)
        text += char(c);
    std::fclose(capture);
    return text;
}

// Standard error gets every refused line and every notice, the notices marked as such after
// their place, so that a teacher reading it in a terminal tells them from the refusals.
TEST_F(ReactionsMenu, StandardErrorListsTheRefusalsThenTheNoticesMarkedAsNotices)
{
    prompts.file = Write("class.txt", "H2 + Xx -> H2O\n2 H2(g) + O2(g) -> 2 H2O(g)\n");
    const std::string name = prompts.file.toStdString();
    EXPECT_EQ(StandardError(dir.filePath("err.txt"), [&] { frame->Action(Command::ReactionsFile)->trigger(); }),
              name + ":1: unknown element Xx at character 1 of \"Xx\"\n" + name +
                  ":2: notice: H2O(g) boils at 100 °C, so it is no gas at 0 °C and 1 atm: it keeps its (g), but no "
                  "volume of it is asked\n");
    prompts.file = Write("plain.txt", "N2 + H2 -> NH3\n");
    EXPECT_EQ(StandardError(dir.filePath("err.txt"), [&] { frame->Action(Command::ReactionsFile)->trigger(); }),
              prompts.file.toStdString() + ": notice: no substance is marked (g), so no volumes will be asked: write the "
                                           "states to have them, as in H2(g)\n");
}

// The desktop's setting keeps the choice and the file last reported apart, from one start to the next.
TEST(QtReactionSettingTest, KeepsTheChoiceAndTheReportedFileApart)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tavik/tavik.conf";
    QFile::remove(file);
    {
        QtReactionSetting setting;
        EXPECT_EQ(setting.Reported(), QString());
        setting.Save("file:/home/ana/class.txt");
        setting.SaveReported("120 1700000000000 /home/ana/class.txt");
    }
    QtReactionSetting later;
    EXPECT_EQ(later.Load(), "file:/home/ana/class.txt");
    EXPECT_EQ(later.Reported(), "120 1700000000000 /home/ana/class.txt");
    later.Save("level-2");
    EXPECT_EQ(later.Reported(), "120 1700000000000 /home/ana/class.txt");
    EXPECT_TRUE(QFile::remove(file));
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
