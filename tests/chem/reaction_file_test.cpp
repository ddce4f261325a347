// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/reaction_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how a teacher's list of reactions is found, loaded and read. ReadReactionText takes a
// name and the bytes; LoadReactionFile takes a path and first refuses what is no readable file of
// modest size. Both return a TReactionFile, in which Error stands for the file as a whole,
// Problems for single bad lines and Notices for remarks on lines that are used all the same.
// FindSchoolReactionFile picks the path from the environment it is handed. The helper here turns
// the problems into standard strings, so that a test compares the whole list at once.
std::vector<std::string> Problems(const TReactionFile& file)
{
    std::vector<std::string> problems;
    for (const QString& problem : file.Problems)
        problems.push_back(problem.toStdString());
    return problems;
}

TEST(ReactionFile, UsesTheGoodLinesAndReportsEachBadOneWithItsLine)
{
    // The bytes begin with a UTF-8 byte order mark and mix both kinds of line end. The literal is
    // split before 5H2O because a hex escape takes in as many hex digits as follow: unsplit, the 5
    // would join the B7.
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
    // Terms holds both sides in one list, reactants first. No coefficient was written in this
    // line, so the 2 was worked out: 2 H2 + O2 -> 2 H2O.
    EXPECT_EQ(file.Reactions[0].Terms[0].Coefficient, 2);
    EXPECT_EQ(file.Reactions[2].Terms[2].Coefficient, 5);
    EXPECT_EQ(file.Reactions[3].Terms[1].Coefficient, 5);
    EXPECT_EQ(Problems(file), (std::vector<std::string>{
                                  "class.txt:6: cannot be balanced: no coefficients make every element balance",
                                  "class.txt:7: unknown element Xx at character 1 of \"Xx\"",
                                  "class.txt:9: not UTF-8 text, the first line that is not: save the file as UTF-8 "
                                  "(Unicode) text",
                              }));
}

TEST(ReactionFile, WithNoGoodLineHasNoReactions)
{
    // A file of comments and blank lines is no error: the lists are just empty, and the caller
    // must look at Reactions to know that there is nothing to use.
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
    // A folder exists and has a path like a file, so it gets a message of its own.
    EXPECT_EQ(LoadReactionFile(dir.path()).Error.toStdString(), dir.path().toStdString() + ": it is a folder, not a file");

    QFile big(dir.filePath("big.txt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte past the limit, and nothing but blank lines, so the size is the only reason for a
    // refusal.
    big.write(QByteArray(MaxReactionFileBytes + 1, '\n'));
    // Closing writes out what is still buffered; before that the file on disk could be shorter
    // than the limit.
    big.close();
    const TReactionFile file = LoadReactionFile(big.fileName());
    EXPECT_EQ(file.Error.toStdString(), big.fileName().toStdString() + ": larger than 4 MB: no list of reactions");
    EXPECT_TRUE(file.Reactions.empty());
}

// The problem is given without its "class.txt:1: " prefix, which the test puts in front.
struct TeacherLine {
    const char* line;
    const char* problem;  // what the report says of it
};

// Lines a teacher writes, each with the message that says how to put it right.
constexpr TeacherLine TeacherLines[] = {
    {"H20 -> H2 + O2", "H20: did you mean H2O, with the letter O?"},
    {"CH4 + 2 O2 -> C02 + 2 H2O", "C02: did you mean CO2, with the letter O?"},
    {"2 H2 + O2 --> 2 H2O", "--> is no arrow the tutor reads: write -> or \u2192 between the sides"},
    {"2 H2 + O2 => 2 H2O", "=> is no arrow the tutor reads: write -> or \u2192 between the sides"},
    {"N2 + 3 H2 <=> 2 NH3", "<=> is no arrow the tutor reads: write -> or \u2192 between the sides"},
    {"Na+ + Cl- -> NaCl", "charges are not taken: write the neutral compound, as NaCl for Na+ and Cl-"},
    {"Fe3+ + 3 OH- -> Fe(OH)3", "charges are not taken: write the neutral compound, as NaCl for Na+ and Cl-"},
    {"H2O -> H2O", "H2O is on both sides of the arrow: a substance that only changes its state, or takes no part, "
                   "is no reaction to balance"},
    {"H2O(s) -> H2O(l)", "H2O is on both sides of the arrow: a substance that only changes its state, or takes no part, "
                         "is no reaction to balance"},
    {"Na + H2O -> NaOH + H2 + H2O", "H2O is on both sides of the arrow: a substance that only changes its state, or "
                                    "takes no part, is no reaction to balance"},
    {"H2 + H2 + O2 -> H2O", "H2 is written twice on one side: write it once, with its coefficient"},
    {"5 -> H2", "5 is a number alone: a number is no formula"},
    {"H2 + 12 -> H2", "12 is a number alone: a number is no formula"},
    {"2 H2 + O2 -> 2 H2\u00A0O", "a no-break space (U+00A0), which does not show: delete it, or type a plain blank at "
                                 "character 3 of \"H2\u00A0O\""},
    {"H2 + Cl2 -> 2 H\u200BCl", "a zero-width space (U+200B), which does not show: delete it, or type a plain blank at "
                               "character 2 of \"H\u200BCl\""},
};

TEST(ReactionFile, EachBadLineSaysHowToPutItRight)
{
    for (const TeacherLine& row : TeacherLines) {
        // Each row is read as a file of its own, so the reported line is 1 for all of them.
        const TReactionFile file = ReadReactionText("class.txt", QByteArray(row.line) + "\n");
        EXPECT_TRUE(file.Reactions.empty()) << row.line;
        // The whole list is compared, so a line with several faults, such as two charged
        // reactants, must still give a single message.
        EXPECT_EQ(Problems(file), std::vector<std::string>{std::string("class.txt:1: ") + row.problem}) << row.line;
    }
}

// States in capitals are the states; the separators of a correct line stay as they read.
TEST(ReactionFile, StatesAreTakenInAnyCase)
{
    // The capitals are put into small letters on reading, so Written() gives (g) for (G) and (aq)
    // for both (AQ) and (Aq).
    const TReactionFile file = ReadReactionText("class.txt", "2 H2(G) + O2(g) -> 2 H2O(L)\nZn(S) + 2 HCl(AQ) -> ZnCl2(Aq) + H2(g)\n"
                                                            "H2+O2->H2O\n");
    EXPECT_TRUE(file.Problems.isEmpty()) << file.Problems.join(u'\n').toStdString();
    ASSERT_EQ(file.Reactions.size(), 3u);
    EXPECT_EQ(file.Reactions[0].Terms[0].Formula.Written(), "H2(g)");
    EXPECT_EQ(file.Reactions[0].Terms[2].Formula.Written(), "H2O(l)");
    EXPECT_EQ(file.Reactions[1].Terms[0].Formula.Written(), "Zn(s)");
    EXPECT_EQ(file.Reactions[1].Terms[1].Formula.Written(), "HCl(aq)");
    // The line has no blanks around + and ->, and no coefficients: balanced it is 2 H2 + O2 -> 2
    // H2O, with 1 for the O2 checked here.
    EXPECT_EQ(file.Reactions[2].Terms[1].Coefficient, 1);
}

// A line with a gas that condenses at 0 °C is used, and the report says what follows of it.
TEST(ReactionFile, NotesEachGasThatCondensesAtZeroAndAFileWithoutStates)
{
    // Only H2O and SO3 earn a notice; the other gases, ammonia among them, boil below 0 °C. The
    // line of each stays among the reactions, and a notice is no problem.
    const TReactionFile gases = ReadReactionText("class.txt", "CH4(g) + 2 O2(g) -> CO2(g) + 2 H2O(g)\n"
                                                              "2 SO2(g) + O2(g) -> 2 SO3(g)\n"
                                                              "N2(g) + 3 H2(g) -> 2 NH3(g)\n");
    EXPECT_EQ(gases.Reactions.size(), 3u);
    EXPECT_TRUE(gases.Problems.isEmpty());
    EXPECT_EQ(gases.Notices, (QStringList{
                                 "class.txt:1: H2O(g) boils at 100 °C, so it is no gas at 0 °C and 1 atm: it keeps its "
                                 "(g), but no volume of it is asked",
                                 "class.txt:2: SO3(g) boils at 45 °C, so it is no gas at 0 °C and 1 atm: it keeps its "
                                 "(g), but no volume of it is asked",
                             }));

    // The missing states are told once for the whole file, so this notice has no line number. The
    // bad third line goes to the problems and does not hold the notice back.
    const TReactionFile bare = ReadReactionText("bare.txt", "N2 + H2 -> NH3\nH2 + O2 -> H2O\nbad\n");
    EXPECT_EQ(bare.Reactions.size(), 2u);
    EXPECT_EQ(bare.Notices, QStringList{"bare.txt: no substance is marked (g), so no volumes will be asked: write the "
                                        "states to have them, as in H2(g)"});
    // States without a gas are the teacher's choice: nothing to say.
    EXPECT_TRUE(ReadReactionText("s.txt", "Zn(s) + S(s) -> ZnS(s)\n").Notices.isEmpty());
}

// A named pipe is refused before it is opened: the load returns at once, as for a missing file.
TEST(ReactionFile, ANamedPipeIsRefusedWithoutWaitingForAWriter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // The load runs on a thread of its own, because opening a pipe for reading blocks until a
    // writer comes. The async policy is needed: a deferred task would not start during the wait
    // below and would count as not ready.
    auto load = std::async(std::launch::async, [&] { return LoadReactionFile(path); });
    if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the waiting read end before failing.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing succeeds only while a reader has the pipe open;
        // otherwise it gives -1 and there is nothing to close. Closing the writer lets the reader
        // see the end of the file.
        if (writer >= 0)
            ::close(writer);
        // FAIL returns from the test, and the destructor of the future then waits for the load to
        // end. This is why the reader had to be released first.
        FAIL() << "the load waited for a writer";
    }
    const TReactionFile file = load.get();
    EXPECT_EQ(file.Error.toStdString(), path.toStdString() + ": not a regular file (a named pipe, a device or a socket)");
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
    // The prefix is the full path that was loaded, where ReadReactionText uses the name it is
    // given.
    EXPECT_EQ(Problems(file), std::vector<std::string>{out.fileName().toStdString() + ":2: no arrow (-> or \u2192) between the sides"});
}

// Builds small configuration trees in a temporary folder and an environment to go with them, so
// the search does not depend on the variables of the user who runs the tests.
class SchoolFileTest : public ::testing::Test {
protected:
    QString Make(const QString& folder)
    {
        const QString path = dir.filePath(folder + "/tavik/reactions.txt");
        // Opening a file for writing does not create its folders, so they are made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // The file stays empty, since the search is only about where it is. EXPECT is used because
        // ASSERT returns without a value and cannot stand in a function that returns one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    QProcessEnvironment Environment(const QString& home, const QString& configHome, const QString& configDirs)
    {
        // Starts empty and takes nothing from the process. A null string, which {} gives, leaves
        // the variable unset, and that is not the same as setting it to an empty text.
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
    const QString user = Make("user"), second = Make("second");
    Make("third");
    // The folder "first" is never made, so the search must go past a missing entry; "second" and
    // "third" both hold the file, and the earlier one wins.
    const QString dirs = dir.filePath("first") + ":" + dir.filePath("second") + ":" + dir.filePath("third");
    EXPECT_EQ(FindSchoolReactionFile(Environment({}, dir.filePath("user"), dirs)), user);
    EXPECT_EQ(FindSchoolReactionFile(Environment({}, dir.filePath("nobody"), dirs)), second);
    // A relative folder is no configuration folder.
    EXPECT_EQ(FindSchoolReactionFile(Environment({}, "user", "second")), QString());
}

TEST_F(SchoolFileTest, UnsetVariablesMeanHomeConfigAndEtcXdg)
{
    const QString home = Make("home/.config");
    // With XDG_CONFIG_HOME unset the folder is .config under HOME. The system folders are set to
    // one that does not exist, so the machine's own cannot answer instead.
    EXPECT_EQ(FindSchoolReactionFile(Environment(dir.filePath("home"), {}, dir.filePath("none"))), home);
    // With XDG_CONFIG_DIRS unset the search reaches the real /etc/xdg, so the expected result
    // depends on whether this machine has the file there.
    const QString found = FindSchoolReactionFile(Environment(dir.filePath("nohome"), {}, {}));
    EXPECT_EQ(found, QFileInfo::exists("/etc/xdg/tavik/reactions.txt") ? "/etc/xdg/tavik/reactions.txt" : QString());
    // A folder where the file should be is passed over.
    QDir().mkpath(dir.filePath("folder/tavik/reactions.txt"));
    EXPECT_EQ(FindSchoolReactionFile(Environment({}, dir.filePath("folder"), dir.filePath("none"))), QString());
}

}  // namespace
