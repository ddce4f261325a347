// SPDX-License-Identifier: GPL-3.0-or-later
// The record as a page: formulas with subscripts, the set-up line as fractions, the summary and
// the steps in the HTML and the plain text, the PDF written and read back, and saves that fail
// on a missing folder and on a file too large for what the system allows.
#include "record/session_record.h"
#include "record/work_page.h"
#include "i18n/language.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The text pdftotext reads from a PDF file, blanks and line breaks made single blanks.
QString PdfText(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + QString::fromUtf8(reader.readAllStandardError());
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

// The text of one page of a PDF file, as pdftotext reads it.
QString PdfPageText(const QString& path, int page)
{
    QProcess reader;
    const QString number = QString::number(page);
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number, path, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// How a child process ended and what it wrote back.
struct ChildEnd {
    bool exited = false;  // false: ended by a signal
    int code = 0;         // the exit status, or the signal
    std::string said;
};

// Runs body in a child process, so that a limit it sets or a signal that ends it leaves the test
// program alone; what body returns comes back through a pipe.
ChildEnd InChild(const std::function<std::string()>& body)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {false, -1, "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string said = body();
        const ssize_t written = write(pipeEnds[1], said.data(), said.size());
        _exit(written == ssize_t(said.size()) ? 0 : 1);
    }
    close(pipeEnds[1]);
    ChildEnd end;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        end.said.append(buffer, std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return end;
}

// Writes text to a file of /proc/self, for the maps of a user namespace.
bool WriteProcFile(const char* name, const std::string& text)
{
    const int fd = open(name, O_WRONLY);
    if (fd < 0)
        return false;
    const bool whole = write(fd, text.data(), text.size()) == ssize_t(text.size());
    close(fd);
    return whole;
}

// Mounts a file system of `bytes` at folder, seen by this process alone (a mount namespace of
// its own, in a user namespace where the test does not run as root). For a child process only.
bool MountSmallDisk(const QString& folder, int bytes)
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (uid != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteProcFile("/proc/self/setgroups", "deny")
            || !WriteProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1")
            || !WriteProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
            return false;
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    const std::string options = "size=" + std::to_string(bytes);
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) == 0;
}

// One chart exercise done with a wrong card, and a balancing exercise in progress.
void Session(SessionRecord& record)
{
    record.Begin(ExerciseKind::Chart, "2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)");
    record.Note(StepKind::ValueGiven, "5 grams Na(s)");
    record.Note(StepKind::Start, "5 grams Na(s)");
    record.Note(StepKind::Goal, "Your goal is mass of H2(g)");
    record.ExpectCards({Skill::MolarMass, Skill::MoleRatio, Skill::MolarMass});
    record.CardPicked({"23.0 grams Na", " 1 mole Na ", {}}, false);
    record.CardPicked({" 1 mole Na ", "23.0 grams Na", {}}, true);
    record.AnswerTyped("0.217", Outcome::Right);
    record.Finish({{"5 grams Na", "  1 ", {}}, {{}, {}, " X "}, {" 1 mole Na ", "23.0 grams Na", {}}, {{}, {}, " = 0.217 grams H2 "}},
                  "0.217 grams H2(g)");
    record.Begin(ExerciseKind::Balancing, "CaCO3 + HCl -> CO2 + CaCl2 + H2O");
}

const WorkPageHeading Heading{QStringLiteral("Ada Lovelace"), QDateTime(QDate(2026, 12, 26), QTime(1, 30))};

}  // namespace

TEST(FormulaHtml, DigitsOfFormulasAreSubscriptsAndNumbersStayOnTheLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"H2O", "H<sub>2</sub>O"},
        {"CaCl2", "CaCl<sub>2</sub>"},
        {"Ca(OH)2(aq)", "Ca(OH)<sub>2</sub>(aq)"},
        {"2 Na + 2 H2O", "2 Na + 2 H<sub>2</sub>O"},
        {"C12H22O11", "C<sub>1</sub><sub>2</sub>H<sub>2</sub><sub>2</sub>O<sub>1</sub><sub>1</sub>"},
        {"22.4 liters", "22.4 liters"},
        {"0.217 grams H2 -> x", "0.217 grams H<sub>2</sub> -&gt; x"},
    };
    for (const auto& [text, html] : cases)
        EXPECT_EQ(FormulaHtml(QString::fromLatin1(text)), QString::fromLatin1(html)) << text;
}

TEST(WorkPage, TheHtmlHoldsTheSummaryTheStepsAndEachFractionAsATable)
{
    SessionRecord record([] { return 0; });
    Session(record);
    const QString html = WorkPageHtml(record, Heading);
    for (const char* part : {"Student: Ada Lovelace", "Summary", "Exercises done", "Right at the first try", "Hints",
                             "Molar volume", "Significant figures", "Stoichiometry, Manual", "2 Na(s) + 2 H<sub>2</sub>O(l)",
                             "Your goal is mass of H<sub>2</sub>(g)", "(wrong)", "in progress",
                             "right after a correction", "Answer typed:</b> 0.217 (right)"})
        EXPECT_TRUE(html.contains(QString::fromLatin1(part))) << part;
    // Each fraction of the set-up line: its numerator cell carries the bar above the denominator.
    EXPECT_EQ(html.count(QStringLiteral("border-bottom: 1px solid black;\">")), 2);
    // Its blanks do not break: a fraction is never wrapped inside its cell.
    EXPECT_TRUE(html.contains(QStringLiteral(">1&nbsp;mole&nbsp;Na</td></tr><tr><td align=\"center\">23.0&nbsp;grams&nbsp;Na</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Exercises left unfinished: 0"))) << "the exercise in progress is not counted";

    // A name is text, never markup.
    const QString named = WorkPageHtml(record, {QStringLiteral("<b>Bo</b> & Co"), Heading.when});
    EXPECT_TRUE(named.contains(QStringLiteral("&lt;b&gt;Bo&lt;/b&gt; &amp; Co")));
}

TEST(WorkPage, ThePlainTextReadsTheSameRecordLineByLine)
{
    SessionRecord record([] { return 0; });
    Session(record);
    const QStringList lines = WorkPageText(record, {QString(), Heading.when}).split(QLatin1Char('\n'));
    for (const char* line : {"Student: (no name given)", "All exercises\t1\t0\t0", "Balancing\t0\t0\t0",
                             "Molar mass\t1\t0\t0", "Mole ratio\t1\t1\t0", "Significant figures\t1\t1\t0",
                             "1. Stoichiometry, Manual: 2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)",
                             "  4. Card: (23.0 grams Na / 1 mole Na) (wrong)",
                             "Set-up line: (5 grams Na / 1) X (1 mole Na / 23.0 grams Na) = 0.217 grams H2",
                             "Answer: 0.217 grams H2(g)", "2. Balancing: CaCO3 + HCl -> CO2 + CaCl2 + H2O",
                             "Time taken: 0 s; in progress"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;
}

TEST(WorkPage, ThePdfIsWrittenWholeAndReadsBack)
{
    SessionRecord record([] { return 0; });
    Session(record);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QTextDocument page;
    page.setHtml(WorkPageHtml(record, Heading));
    const QString path = folder.filePath(QStringLiteral("tavik-work-2026-12-26.pdf"));
    EXPECT_EQ(SavePagePdf(page, path), QString());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    const QString text = PdfText(path);
    for (const char* part : {"Student: Ada Lovelace", "Exercises done", "Your goal is mass of H", "23.0 grams Na",
                             "Answer: 0.217 grams H"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << " in: " << text.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("tavik-work-2026-12-26.pdf")})
        << "no temporary file is left behind";
}

TEST(WorkPage, AFailedSaveSaysWhyAndLeavesNoFile)
{
    SessionRecord record([] { return 0; });
    Session(record);
    QTextDocument page;
    page.setHtml(WorkPageHtml(record, Heading));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // A folder that is not there.
    EXPECT_FALSE(SavePagePdf(page, folder.filePath(QStringLiteral("gone/work.pdf"))).isEmpty());

    // More than the system lets the file hold, as on a full disk: the write fails.
    const QString full = folder.filePath(QStringLiteral("full.pdf"));
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 512;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString reason = SavePagePdf(page, full);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "neither the file nor a part of it";

    // The record is untouched by a failed save.
    EXPECT_EQ(record.Exercises().size(), 2u);
}

// A save that the system refuses, run in a child process: the failure comes back in the
// system's words, the program goes on, and the folder holds nothing of the file.
TEST(WorkPage, AWriteTheSystemRefusesIsAFailedSaveInItsOwnWords)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray data(256 * 1024, 'x');
    const QString path = folder.filePath(QStringLiteral("tavik-work.pdf"));
    const auto filesLeft = [&] { return QDir(folder.path()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString(); };

    // A file-size limit, as `ulimit -f` sets it: without care SIGXFSZ ends the program.
    const ChildEnd limited = InChild([&] {
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 16 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        return WriteWholeFile(data, path).toStdString() + "|" + filesLeft();
    });
    EXPECT_TRUE(limited.exited) << "ended by signal " << limited.code;
    EXPECT_EQ(limited.said, std::string(std::strerror(EFBIG)) + "|");
    EXPECT_EQ(std::signal(SIGXFSZ, SIG_DFL), SIG_DFL) << "the signal's handling is as it was";

    // A full disk: a file system of 64 KiB.
    const ChildEnd full = InChild([&] {
        if (!MountSmallDisk(folder.path(), 64 * 1024))
            return std::string("no mount: ") + std::strerror(errno);
        return WriteWholeFile(data, path).toStdString() + "|" + filesLeft();
    });
    ASSERT_TRUE(full.exited);
    if (full.said.starts_with("no mount"))
        GTEST_SKIP() << "this system lets no test mount a small disk (" << full.said << ")";
    EXPECT_EQ(full.said, std::string(std::strerror(ENOSPC)) + "|");
}

// A long record on many pages: no page parts a set-up line, or an exercise's heading from the
// line under it and its first step. The exercises differ in length, so that the page breaks
// fall everywhere in them.
TEST(WorkPage, APageBreakPartsNoSetUpLineAndNoHeadingFromItsFirstStep)
{
    SessionRecord record([] { return 0; });
    for (int i = 0; i < 60; ++i) {
        record.Begin(ExerciseKind::Chart, QStringLiteral("2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)"));
        record.Note(StepKind::ValueGiven, QStringLiteral("5 grams Na(s)"));
        for (int step = 0; step < i % 7; ++step)
            record.CardPicked({QStringLiteral("23.0 grams Na"), QStringLiteral(" 1 mole Na "), {}}, false);
        record.Finish({{QStringLiteral("5 grams Na"), QStringLiteral(" 1 "), {}},
                       {{}, {}, QStringLiteral(" X ")},
                       {QStringLiteral(" 1 mole Na "), QStringLiteral("23.0 grams Na"), {}},
                       {{}, {}, QStringLiteral(" = 0.217 mole Na ")}},
                      QStringLiteral("0.217 mole Na(s)"));
    }
    QTextDocument page;
    page.setHtml(WorkPageHtml(record, Heading));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("long.pdf"));
    ASSERT_EQ(SavePagePdf(page, path), QString());

    int pages = 0;
    int headings = 0;
    int setups = 0;
    for (QString text; !(text = PdfPageText(path, pages + 1)).isEmpty(); ++pages) {
        SCOPED_TRACE("page " + std::to_string(pages + 1));
        const int onPage = int(text.count(QStringLiteral("Stoichiometry, Manual")));
        EXPECT_EQ(int(text.count(QStringLiteral("Given: 5 grams Na(s)"))), onPage) << "each heading with its first step";
        EXPECT_EQ(int(text.count(QStringLiteral("Time taken:"))), onPage);
        const int lines = int(text.count(QStringLiteral("Set-up line:")));
        EXPECT_EQ(int(text.count(QStringLiteral("= 0.217 mole Na"))), lines) << "each set-up line whole";
        EXPECT_EQ(int(text.count(QStringLiteral("5 grams Na\n"))), lines) << "its numerators with it";
        EXPECT_EQ(int(text.count(QStringLiteral("23.0 grams Na\n"))), lines) << "its denominators with it";
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b%1\\s*$").arg(pages + 1)))) << "numbered";
        headings += onPage;
        setups += lines;
    }
    EXPECT_GT(pages, 5);
    EXPECT_EQ(headings, 60);
    EXPECT_EQ(setups, 60);
}

// The date is written in the program's language, which may not be the desktop's.
TEST(WorkPage, TheDateFollowsTheProgramsLanguage)
{
    SessionRecord record([] { return 0; });
    const WorkPageHeading heading{{}, QDateTime(QDate(2027, 1, 5), QTime(14, 30))};
    ASSERT_EQ(InstallTranslation({QStringLiteral("de")}), QStringLiteral("de"));
    const QString german = WorkPageText(record, heading);
    ASSERT_EQ(InstallTranslation({QStringLiteral("es")}), QStringLiteral("es"));
    const QString spanish = WorkPageText(record, heading);
    InstallTranslation({QStringLiteral("en")});
    const QString english = WorkPageText(record, heading);
    EXPECT_TRUE(german.contains(QStringLiteral("05.01.27 14:30"))) << german.toStdString();
    EXPECT_TRUE(spanish.contains(QStringLiteral("5/1/27 14:30"))) << spanish.toStdString();
    EXPECT_FALSE(english.contains(QStringLiteral("05.01.27"))) << english.toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("Date: "))) << english.toStdString();
}
