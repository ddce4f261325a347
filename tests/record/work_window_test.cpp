// SPDX-License-Identifier: GPL-3.0-or-later
// The Work window: opened from both menus and by its key, following the record live, worked
// by keyboard, copying text and HTML, printing to a print-to-file printer, saving a PDF, and a
// failed save that says so and keeps the record.
#include "app/commands.h"
#include "support/frame_fakes.h"
#include "app/commands.h"
#include "app/tutor_app.h"
#include "app/main_window.h"
#include "support/scripted.h"
#include "record/session_record.h"
#include "app/work_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Checks a WorkWindow against the SessionRecord behind it: what the page, the clipboard, a
// printout, a saved PDF and the proposed file name show must match the record and the typed name.
// Most tests share a fixture whose record already holds one finished balancing exercise. Changes
// made through the record reach the page after a short wait, or at once through CatchUp or show.
// PDFs are read back with the external program pdftotext, which must be on the path. The last test
// builds a whole TutorApp and reaches the window through its menus and F8.
QString PdfText(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // A program that cannot be started also makes waitForFinished return false, so a missing
    // pdftotext ends here too, with a text that matches none of the callers' expectations.
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return QStringLiteral("pdftotext failed");
    // Line breaks and runs of spaces become single spaces, so a phrase is found even where the PDF
    // wraps it.
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

// The text must match exactly, mnemonic ampersand included, as in "Save as P&DF...". Null when no
// button has it.
QPushButton* Button(const WorkWindow& window, const QString& text)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

class WorkWindowTest : public ::testing::Test {
protected:
    WorkWindowTest()
    {
        // This is exercise 1 on the page, so the next one a test begins is number 2.
        record.Begin(ExerciseKind::Balancing, QStringLiteral("Na + H2O -> NaOH + H2"));
        record.CoefficientsChecked(QStringLiteral("2 Na + 2 H2O -> 2 NaOH + H2"), true);
        record.Finish({}, QStringLiteral("2 Na + 2 H2O -> 2 NaOH + H2"));
        // A fixed date keeps the proposed PDF name predictable: 2026-12-26 appears in it.
        window.Now = [] { return QDateTime(QDate(2026, 12, 26), QTime(2, 0)); };
    }

    // The order of these members matters: the record's clock reads now and the window is built on
    // the record, so each is declared before its user and destroyed after it.
    qint64 now = 0;
    SessionRecord record{[this] { return now; }};
    WorkWindow window{record, nullptr};
};

}  // namespace

TEST_F(WorkWindowTest, ThePageFollowsTheRecordAndTheName)
{
    const auto shows = [this](const char* text) {
        // Waiting runs the event loop, without which the delayed update of the page could not
        // happen. It ends as soon as the text appears, or fails after two seconds.
        return QTest::qWaitFor([&] { return window.Page()->toPlainText().contains(QString::fromLatin1(text)); }, 2000);
    };
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Work - Tavik"));
    EXPECT_TRUE(window.Page()->toPlainText().contains(QStringLiteral("Balancing: Na + H2O -> NaOH + H2")))
        << "at once when shown";
    EXPECT_FALSE(window.Page()->toPlainText().contains(QStringLiteral("Stoichiometry, Auto")));

    // A burst of changes is shown together, a moment later.
    record.Begin(ExerciseKind::WordProblem, QStringLiteral("N2(g) + 3 H2(g) -> 2 NH3(g)"));
    // No events are processed between Begin and this note, so one delayed update has to show both.
    record.Note(StepKind::Question, QStringLiteral("How many moles of NH3(g) ..."));
    EXPECT_TRUE(shows("Stoichiometry, Auto (word problem)"));
    EXPECT_TRUE(shows("in progress"));
    EXPECT_TRUE(shows("Question: How many moles of NH3(g) ..."));

    QTest::keyClicks(window.NameField(), QStringLiteral("Ada"));
    EXPECT_TRUE(shows("Student: Ada"));
    EXPECT_TRUE(window.PageText().contains(QStringLiteral("Student: Ada")));

    // Hidden, it catches up when shown again.
    window.hide();
    record.Abandon();
    window.show();
    // There is no wait here: show itself has to bring the page up to date.
    EXPECT_TRUE(window.Page()->toPlainText().contains(QStringLiteral("left unfinished")));
}

namespace {

// The lines of a page's text; the blocks that part the page's frames hold no text.
QStringList TextLines(const QString& text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

// The page on show, built part by part as the record grows, reads as the page built whole; and
// a step lays out again only the exercise it belongs to, never the exercises before it.
TEST_F(WorkWindowTest, ThePageGrowsByWhatTheRecordAddsAndReadsAsThePageWhole)
{
    // Lays out the full HTML afresh at each call. Both sides are compared as plain text, so a
    // difference in formatting alone would not be noticed.
    const auto whole = [this] {
        QTextDocument page;
        page.setHtml(window.PageHtml());
        return TextLines(page.toPlainText());
    };
    window.show();
    QTest::keyClicks(window.NameField(), QStringLiteral("Ada"));
    // The fixture's exercise is number 1, so turn i adds number i + 2 and the last turn, i = 29,
    // adds number 31. Odd turns finish their exercise and even turns leave it open, so the page
    // also grows past unfinished ones.
    for (int i = 0; i < 30; ++i) {
        record.Begin(ExerciseKind::Chart, QStringLiteral("2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)"));
        record.Note(StepKind::ValueGiven, QStringLiteral("5 grams Na(s)"));
        record.ExpectCards({Skill::MolarMass});
        record.CardPicked({QStringLiteral(" 1 mole Na "), QStringLiteral("23.0 grams Na"), {}}, i % 3 != 0);
        if (i % 2 == 1)  // the last of them done, so that the next one changes no count
            record.Finish({{QStringLiteral("5 grams Na"), QStringLiteral(" 1 "), {}}, {{}, {}, QStringLiteral(" = 0.217 mole Na ")}},
                          QStringLiteral("0.217 mole Na(s)"));
        // Updates the page now instead of after the delay, so every stage of its growth is
        // compared and not just the last.
        window.CatchUp();
        ASSERT_EQ(TextLines(window.Page()->toPlainText()), whole()) << "after exercise " << i + 2;
    }

    QTextDocument* shown = window.Page()->document();
    // Plain text has one character for each position in the document, so this index can be
    // compared with the positions that contentsChange reports.
    const int lastBegins = int(shown->toPlainText().lastIndexOf(QStringLiteral("31. Stoichiometry")));
    ASSERT_GT(lastBegins, 0);
    // Starts at the end of the document, so that a change further up lowers it.
    int earliest = shown->characterCount();
    QObject::connect(shown, &QTextDocument::contentsChange, [&](int from, int, int) { earliest = std::min(earliest, from); });
    record.Begin(ExerciseKind::Chart, QStringLiteral("N2(g) + 3 H2(g) -> 2 NH3(g)"));
    record.Note(StepKind::ValueGiven, QStringLiteral("1 mole N2(g)"));
    window.CatchUp();
    // Equality is allowed because exercise 31 itself may be laid out again when 32 begins; only
    // what stands before it must stay untouched.
    EXPECT_GE(earliest, lastBegins) << "the thirty exercises before the one left unfinished are laid out as they were";
    // Start again from the end, or the change made by Begin would still count as the earliest.
    earliest = shown->characterCount();
    record.Note(StepKind::Start, QStringLiteral("1 mole N2(g)"));
    window.CatchUp();
    // The note belongs to exercise 32, so here even the first position of exercise 31 is too
    // early.
    EXPECT_GT(earliest, lastBegins) << "a step changes its own exercise only";
    EXPECT_EQ(TextLines(window.Page()->toPlainText()), whole());

    // Another record, shorter, is shown anew.
    SessionRecord other([] { return 0; });
    WorkWindow fresh(other, nullptr);
    fresh.Now = window.Now;
    fresh.show();
    EXPECT_TRUE(fresh.Page()->toPlainText().contains(QStringLiteral("No exercise yet.")));
}

TEST_F(WorkWindowTest, EveryPartIsReachedByKeyboardAndNamedForTheScreenReader)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // Without an active window focusWidget returns null, and the focus checks below would fail
    // whatever the window did.
    QApplication::setActiveWindow(&window);

    // Sent to the window and not to the field, so the key has to work as a shortcut that moves the
    // focus.
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.NameField()) << "Alt+N: the name field";
    EXPECT_FALSE(window.NameField()->accessibleName().isEmpty());
    EXPECT_FALSE(window.Page()->accessibleName().isEmpty());

    // Tab goes from the name to the page (which leaves Tab to the focus chain) to the buttons.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.Page());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(qobject_cast<QPushButton*>(QApplication::focusWidget()));

    // Alt+C copies, whatever has the focus.
    QApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    // A button's mnemonic clicks it as animated, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::clipboard()->mimeData() != nullptr; }, 2000));
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->text().contains(QStringLiteral("1. Balancing: Na + H2O -> NaOH + H2")));
    // One copy carries both forms: plain text with H2O, and HTML with the 2 as a subscript.
    EXPECT_TRUE(copied->html().contains(QStringLiteral("H<sub>2</sub>O")));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << "Escape closes it";
}

TEST_F(WorkWindowTest, PrintsToAPrintToFilePrinter)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QPrinter printer;
    // The .pdf ending makes QPrinter write a PDF file, so no real printer is needed.
    printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
    window.NameField()->setText(QStringLiteral("Grace Hopper"));
    EXPECT_TRUE(window.PrintTo(printer));
    const QString text = PdfText(printer.outputFileName());
    EXPECT_TRUE(text.contains(QStringLiteral("Student: Grace Hopper"))) << text.toStdString();
    // The word "right" comes from the true that the fixture passed to CoefficientsChecked.
    EXPECT_TRUE(text.contains(QStringLiteral("checked: 2 Na + 2 H2O -> 2 NaOH + H2 (right)")))
        << text.toStdString();

    // A print to a file in a folder that is not there fails, and says so.
    QPrinter nowhere;
    nowhere.setOutputFileName(folder.filePath(QStringLiteral("gone/printed.pdf")));
    EXPECT_FALSE(window.PrintTo(nowhere));
}

TEST_F(WorkWindowTest, SavesAsPdfWhereTheStudentChoosesAndTellsWhenItCannot)
{
    EXPECT_TRUE(WorkWindow::ProposedPdfPath(QDate(2026, 12, 26)).endsWith(QStringLiteral("/tavik-work-2026-12-26.pdf")));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString proposed;
    // Takes the place of the file dialog: it keeps the path offered and answers with a name that
    // has no ending.
    window.ChooseFile = [&](const QString& path) {
        proposed = path;
        return folder.filePath(QStringLiteral("mine"));
    };
    QTest::mouseClick(Button(window, QStringLiteral("Save as P&DF...")), Qt::LeftButton);
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/tavik-work-2026-12-26.pdf")));
    window.NameField()->setText(QStringLiteral("Grace Hopper"));
    // Saves to the same file as the click above, so the folder still holds one file when the files
    // are counted after the cancel.
    window.SaveAsPdf();
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/tavik-work-Grace-Hopper-2026-12-26.pdf"))) << proposed.toStdString();
    window.NameField()->clear();
    EXPECT_TRUE(PdfText(folder.filePath(QStringLiteral("mine.pdf"))).contains(QStringLiteral("Balancing")))
        << "the .pdf ending is added";

    // Cancel in the file dialog writes nothing.
    window.ChooseFile = [](const QString&) { return QString(); };
    // An empty path stands for Cancel.
    window.SaveAsPdf();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);

    // A folder that is not there: a warning that names the file, and the record as it was.
    window.ChooseFile = [&](const QString&) { return folder.filePath(QStringLiteral("gone/work.pdf")); };
    QString warning;
    // Must be queued before SaveAsPdf, which does not return while the warning is open. The timer
    // fires inside the box's own event loop, reads the text and closes it. If no box is open,
    // warning stays empty and the checks below fail.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warning = box->text();
            box->accept();
        }
    });
    window.show();
    window.SaveAsPdf();
    EXPECT_TRUE(warning.contains(QStringLiteral("gone/work.pdf"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("Nothing is lost"))) << warning.toStdString();
    EXPECT_EQ(record.Exercises().size(), 1u);
    EXPECT_TRUE(window.Page()->toPlainText().contains(QStringLiteral("Balancing: Na + H2O")));
}

TEST(WorkWindowProposal, TheNameTypedGoesIntoTheFileNameMadeSafe)
{
    const QDate day(2027, 1, 5);
    // Each run of spaces, dots, slashes or other signs becomes one hyphen, and none is left at
    // either end: "../../etc/passwd" gives "etc-passwd". Letters outside ASCII are kept. A name
    // with nothing usable, such as "***", gives the same file name as no name.
    const struct {
        const char* typed;
        const char* file;
    } rows[] = {
        {"", "tavik-work-2027-01-05.pdf"},
        {"   ", "tavik-work-2027-01-05.pdf"},
        {"Ada", "tavik-work-Ada-2027-01-05.pdf"},
        {"Ada Lovelace", "tavik-work-Ada-Lovelace-2027-01-05.pdf"},
        {"../../etc/passwd", "tavik-work-etc-passwd-2027-01-05.pdf"},
        {"  Zoë  O'Brien. ", "tavik-work-Zoë-O-Brien-2027-01-05.pdf"},
        {"Ana\tMaría\n", "tavik-work-Ana-María-2027-01-05.pdf"},
        {"***", "tavik-work-2027-01-05.pdf"},
        {"Щербаков Дмитрий", "tavik-work-Щербаков-Дмитрий-2027-01-05.pdf"},
    };
    for (const auto& row : rows) {
        const QString path = WorkWindow::ProposedPdfPath(day, QString::fromUtf8(row.typed));
        EXPECT_EQ(QFileInfo(path).fileName(), QString::fromUtf8(row.file)) << row.typed;
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(WorkWindow::ProposedPdfPath(day)).absolutePath())
            << "always in the same folder: " << row.typed;
    }
    // Only the name is cut, from 300 characters to 40; the date and the ending stay whole.
    const QString longName = QFileInfo(WorkWindow::ProposedPdfPath(day, QString(300, QLatin1Char('x')))).fileName();
    EXPECT_EQ(longName, QStringLiteral("tavik-work-") + QString(40, QLatin1Char('x')) + QStringLiteral("-2027-01-05.pdf"));
}

TEST(WorkWindowInTheFrame, BothMenusAndF8OpenTheOneWorkWindow)
{
    // These three are declared before the app so that they outlive it.
    FixedRandom random{7};
    SilentPrompts prompts;
    NoHelp help;
    TutorApp app({random, prompts, help, {[] { return std::int64_t(0); }, [] {}}, false});
    app.InitInstance();
    MainWindow& frame = *app.MainWindow();

    QAction* item = nullptr;
    // Looks only inside the drop-down menus; an entry standing on the bar itself does not count
    // here.
    for (QAction* bar : frame.menuBar()->actions())
        if (bar->menu())
            for (QAction* action : bar->menu()->actions())
                if (action->text() == QStringLiteral("&Work..."))
                    item = action;
    ASSERT_NE(item, nullptr) << "on the main menu";
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F8)) << "shown at the item's right edge";
    item->trigger();
    ASSERT_NE(frame.Work(), nullptr);
    EXPECT_TRUE(frame.Work()->isVisible());
    // Kept to show later that closing only hides the window and that the exercise menu brings back
    // the same one.
    WorkWindow* work = frame.Work();
    work->close();

    frame.Action(Command::Problems)->trigger();  // the word problems: the exercise menu
    QAction* onBar = nullptr;
    // The bar is read again after the command, and this time the entry must stand directly on it.
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == QStringLiteral("&Work..."))
            onBar = action;
    ASSERT_NE(onBar, nullptr) << "on the exercise menu";
    onBar->trigger();
    EXPECT_EQ(frame.Work(), work) << "the same window";
    EXPECT_TRUE(work->isVisible());
    EXPECT_TRUE(work->Page()->toPlainText().contains(QStringLiteral("Stoichiometry, Auto")));
    work->close();

    frame.activateWindow();
    // F8 is a shortcut, and shortcuts work only in the active window.
    QApplication::setActiveWindow(&frame);
    QTest::keyClick(&frame, Qt::Key_F8);
    EXPECT_TRUE(work->isVisible()) << "F8 on the word-problem pane";
}
