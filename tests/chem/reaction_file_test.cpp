// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/reaction_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how a list of reactions is read from bytes or from disk, and how the school's own list is
// found. A fault of the whole file goes to Error and leaves no reactions, while a bad line goes to
// Problems with its line number and the good lines around it stay in use. Problems here copies
// those messages to std::string so that whole lists can be compared and printed. The last tests
// build folders and an environment of their own and ask which file the search picks.
std::vector<std::string> Problems(const TReactionFile& file)
{
    std::vector<std::string> problems;
    for (const QString& problem : file.Problems)
        problems.push_back(problem.toStdString());
    return problems;
}

TEST(ReactionFile, UsesTheGoodLinesAndReportsEachBadOneWithItsLine)
{
    const QByteArray text = "\xEF\xBB\xBF# Chapter 4, synthesis\r\n"
                            "H2(g) + O2(g) \xE2\x86\x92 H2O(l)\r\n"
                            "\n"
                            "   \t\n"
                            "2 Na + Cl2 -> 2 NaCl   # with coefficients\n"
                            "Na + H2O -> NaOH\n"
                            "H2 + Xx -> H2O\n"
                            "CuSO4\xC2\xB7" "5H2O -> CuSO4 + H2O\n"
                            "K\xFF -> K\n"
                            "C3H8 + O2 -> CO2 + H2O";  // no newline at the end
    const TReactionFile file = ReadReactionText("class.txt", text);
    EXPECT_TRUE(file.Error.isEmpty());
    ASSERT_EQ(file.Reactions.size(), 4u);
    EXPECT_EQ(file.Reactions[0].Terms[2].Formula.Written().toStdString(), "H2O(l)");
    // The file gives no coefficients on this line; they are worked out as 2 H2 + O2 -> 2 H2O.
    EXPECT_EQ(file.Reactions[0].Terms[0].Coefficient, 2);
    EXPECT_EQ(file.Reactions[2].Terms[2].Coefficient, 5);
    EXPECT_EQ(file.Reactions[3].Terms[1].Coefficient, 5);
    EXPECT_EQ(Problems(file), (std::vector<std::string>{
                                  "class.txt:6: cannot be balanced: no coefficients make every element balance",
                                  "class.txt:7: unknown element Xx at character 1 of \"Xx\"",
                                  "class.txt:9: not UTF-8 text",
                              }));
}

TEST(ReactionFile, WithNoGoodLineHasNoReactions)
{
    // A list with nothing in it is no fault: the caller sees it by the empty Reactions, not by
    // Error.
    const TReactionFile file = ReadReactionText("empty.txt", "# nothing yet\n\n");
    EXPECT_TRUE(file.Reactions.empty());
    EXPECT_TRUE(file.Problems.isEmpty());
    EXPECT_TRUE(file.Error.isEmpty());
}

TEST(ReactionFile, ThatCannotBeReadSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(LoadReactionFile(dir.filePath("missing.txt")).Error.isEmpty());
    EXPECT_EQ(LoadReactionFile(dir.path()).Error.toStdString(), dir.path().toStdString() + ": it is a folder, not a file");

    QFile big(dir.filePath("big.txt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte past the limit, and nothing but blank lines, which would give no problem by
    // themselves; the error can come from the size alone.
    big.write(QByteArray(MaxReactionFileBytes + 1, '\n'));
    // Closing writes out what QFile still buffers, so the reader meets the full size.
    big.close();
    const TReactionFile file = LoadReactionFile(big.fileName());
    EXPECT_EQ(file.Error.toStdString(), big.fileName().toStdString() + ": larger than 4 MB: no list of reactions");
    EXPECT_TRUE(file.Reactions.empty());
}

TEST(ReactionFile, LoadedFromDiskAsFromText)
{
    QTemporaryDir dir;
    QFile out(dir.filePath("r.txt"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("N2 + H2 -> NH3\nbad\n");
    out.close();
    const TReactionFile file = LoadReactionFile(out.fileName());
    EXPECT_EQ(file.Reactions.size(), 1u);
    // The path stands in the message as it was passed in, in front of the line number.
    EXPECT_EQ(Problems(file), std::vector<std::string>{out.fileName().toStdString() + ":2: no arrow (-> or \u2192) between the sides"});
}

class SchoolFileTest : public ::testing::Test {
protected:
    // Creates an empty reactions.txt under the folder and returns its path; the search is tested
    // on where a file stands, not on its content.
    QString Make(const QString& folder)
    {
        const QString path = dir.filePath(folder + "/tavik/reactions.txt");
        // QFile creates a file but not the folders above it.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    QProcessEnvironment Environment(const QString& home, const QString& configHome, const QString& configDirs)
    {
        // Starts empty, so the variables of the machine running the test do not leak in. A null
        // argument leaves its variable unset, which differs from setting it to an empty text.
        QProcessEnvironment env;
        if (!home.isNull())
            env.insert("HOME", home);
        if (!configHome.isNull())
            env.insert("XDG_CONFIG_HOME", configHome);
        if (!configDirs.isNull())
            env.insert("XDG_CONFIG_DIRS", configDirs);
        return env;
    }
    QTemporaryDir dir;
};

TEST_F(SchoolFileTest, TheStudentsOwnComesFirstThenEachSystemFolderInTurn)
{
    // "first" is listed below but not created, so the search has to go past it; "third" exists as
    // well, so finding "second" proves the order.
    const QString user = Make("user"), second = Make("second");
    Make("third");
    const QString dirs = dir.filePath("first") + ":" + dir.filePath("second") + ":" + dir.filePath("third");
    EXPECT_EQ(FindSchoolReactionFile(Environment({}, dir.filePath("user"), dirs)), user);
    EXPECT_EQ(FindSchoolReactionFile(Environment({}, dir.filePath("nobody"), dirs)), second);
    // A relative folder is no configuration folder.
    EXPECT_EQ(FindSchoolReactionFile(Environment({}, "user", "second")), QString());
}

TEST_F(SchoolFileTest, UnsetVariablesMeanHomeConfigAndEtcXdg)
{
    const QString home = Make("home/.config");
    // XDG_CONFIG_HOME is unset here, so the file must come from .config under HOME; the folder
    // "none" does not exist and keeps /etc/xdg out of the search.
    EXPECT_EQ(FindSchoolReactionFile(Environment(dir.filePath("home"), {}, dir.filePath("none"))), home);
    const QString found = FindSchoolReactionFile(Environment(dir.filePath("nohome"), {}, {}));
    // With both variables unset the search ends in the real /etc/xdg, so the expected result
    // depends on whether this machine has the file.
    EXPECT_EQ(found, QFileInfo::exists("/etc/xdg/tavik/reactions.txt") ? "/etc/xdg/tavik/reactions.txt" : QString());
    // A folder where the file should be is passed over.
    QDir().mkpath(dir.filePath("folder/tavik/reactions.txt"));
    EXPECT_EQ(FindSchoolReactionFile(Environment({}, dir.filePath("folder"), dir.filePath("none"))), QString());
}

}  // namespace
