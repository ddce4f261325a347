// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/work_page.h"

#include "chem/formula.h"
#include "i18n/language.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QFontMetrics>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// Indexed by the value of Skill, so the order here must follow the enum. The macro only marks the
// texts for translation; SkillName looks the translation up at each call, in the language then in
// use.
constexpr const char* SkillNames[SkillCount] = {
    QT_TRANSLATE_NOOP("Work", "Balancing"),
    QT_TRANSLATE_NOOP("Work", "Molar mass"),
    QT_TRANSLATE_NOOP("Work", "Mole ratio"),
    QT_TRANSLATE_NOOP("Work", "Molar volume"),
    QT_TRANSLATE_NOOP("Work", "Significant figures"),
    QT_TRANSLATE_NOOP("Work", "Limiting reactant"),
    QT_TRANSLATE_NOOP("Work", "Yield"),
};

QString KindName(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Balancing: return QCoreApplication::translate("Work", "Balancing");
    case ExerciseKind::Chart: return QCoreApplication::translate("Work", "Stoichiometry, Manual");
    case ExerciseKind::WordProblem: return QCoreApplication::translate("Work", "Stoichiometry, Auto (word problem)");
    case ExerciseKind::LimitingReactant: return QCoreApplication::translate("Work", "Limiting reactant");
    }
    return {};
}

// Whole seconds, rounded down: 59999 ms gives "59 s". From a minute on the seconds are padded to
// two digits, so 125000 ms gives "2 min 05 s".
QString Duration(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    if (seconds < 60)
        return QCoreApplication::translate("Work", "%1 s").arg(seconds);
    return QCoreApplication::translate("Work", "%1 min %2 s").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The last and open flags matter only for an exercise that is not done: the record has one open
// exercise at most, and it is the last. A done one with any slip, FiguresSlip included, reads as
// right after a correction.
QString Verdict(const RecordedExercise& exercise, bool last, bool open)
{
    if (!exercise.done)
        return last && open ? QCoreApplication::translate("Work", "in progress") : QCoreApplication::translate("Work", "left unfinished");
    return exercise.RightAtFirstTry() ? QCoreApplication::translate("Work", "right at the first try") : QCoreApplication::translate("Work", "right after a correction");
}

QString OutcomeWord(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Right: return QCoreApplication::translate("Work", "right");
    case Outcome::Wrong: return QCoreApplication::translate("Work", "wrong");
    case Outcome::NotANumber: return QCoreApplication::translate("Work", "not a number");
    case Outcome::DecimalComma: return QCoreApplication::translate("Work", "a decimal comma");
    case Outcome::WithUnit: return QCoreApplication::translate("Work", "a unit after the number");
    case Outcome::FiguresSlip: return QCoreApplication::translate("Work", "right, but not to three significant figures");
    case Outcome::None: break;
    }
    // Outcome::None has no word; StepText and StepHtml test for it first, so that no empty
    // brackets appear.
    return {};
}

QString StepLabel(StepKind kind)
{
    switch (kind) {
    case StepKind::ValueGiven: return QCoreApplication::translate("Work", "Given:");
    case StepKind::Start: return QCoreApplication::translate("Work", "Start:");
    case StepKind::Goal: return QCoreApplication::translate("Work", "Goal:");
    case StepKind::Question: return QCoreApplication::translate("Work", "Question:");
    case StepKind::Card: return QCoreApplication::translate("Work", "Card:");
    case StepKind::Answer: return QCoreApplication::translate("Work", "Answer typed:");
    case StepKind::Coefficients: return QCoreApplication::translate("Work", "Coefficients checked:");
    case StepKind::Cancelled: return QCoreApplication::translate("Work", "Answer cancelled");
    case StepKind::Hint: return QCoreApplication::translate("Work", "Hint:");
    case StepKind::Explanation: return QCoreApplication::translate("Work", "Explanation:");
    }
    return {};
}

QString Trimmed(const QString& text)
{
    // Besides trimming the ends, this turns inner line breaks and runs of blanks into one blank,
    // so " X " becomes "X" and a text of several lines fits on one.
    return text.simplified();
}

QString FractionText(const SetupPart& part)
{
    if (!part.IsFraction())
        return Trimmed(part.inLine);
    // Both texts go in with one arg call, so a percent sign followed by a digit in the numerator
    // is not taken for a place marker.
    return QStringLiteral("(%1 / %2)").arg(Trimmed(part.numerator), Trimmed(part.denominator));
}

// A part of a set-up line on one line, however narrow the page: its blanks do not break.
QString UnbrokenHtml(const QString& text)
{
    // The blanks are replaced last: done earlier, the ampersand of the entity would be escaped by
    // FormulaHtml. It also relies on the sub tags having no blanks of their own.
    return FormulaHtml(Trimmed(text)).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

// Gives one table cell, to be placed in the row that WorkPageExerciseHtml opens for the whole
// set-up line. The blanks around an in-line part stand in for those that Trimmed removes.
QString FractionHtml(const SetupPart& part)
{
    if (!part.IsFraction())
        return QStringLiteral("<td valign=\"middle\">&nbsp;%1&nbsp;</td>").arg(UnbrokenHtml(part.inLine));
    // A table of its own per fraction: the numerator over the bar over the denominator.
    return QStringLiteral("<td valign=\"middle\"><table cellspacing=\"0\" cellpadding=\"1\">"
                          "<tr><td align=\"center\" style=\"border-bottom: 1px solid black;\">%1</td></tr>"
                          "<tr><td align=\"center\">%2</td></tr></table></td>")
        .arg(UnbrokenHtml(part.numerator), UnbrokenHtml(part.denominator));
}

// The set-up lines of an exercise in the order they were worked, the final one last.
std::vector<const std::vector<SetupPart>*> SetupLines(const RecordedExercise& exercise)
{
    // The pointers lead into the exercise itself, so the result must be used before the exercise
    // or its record changes.
    std::vector<const std::vector<SetupPart>*> lines;
    for (const std::vector<SetupPart>& line : exercise.earlierSetups)
        lines.push_back(&line);
    // An empty final line, as balancing has, adds no entry, so the page shows no "Set-up line:"
    // without content.
    if (!exercise.setupLine.empty())
        lines.push_back(&exercise.setupLine);
    return lines;
}

QString StepText(const RecordStep& step)
{
    // A card's content is in step.card and its text is empty, so the kind decides which one is
    // read. A wrong card comes out as "Card: (a / b) (wrong)".
    QString text = step.kind == StepKind::Card ? FractionText(step.card) : Trimmed(step.text);
    QString line = StepLabel(step.kind);
    if (!text.isEmpty())
        line += QLatin1Char(' ') + text;
    if (step.outcome != Outcome::None)
        line += QStringLiteral(" (%1)").arg(OutcomeWord(step.outcome));
    return line;
}

QString StepHtml(const RecordStep& step)
{
    // FormulaHtml escapes the text itself, so it is not escaped again here, while the label and
    // the outcome word are plain text and are. StepHtml must otherwise stay in step with StepText,
    // which builds the same line for the text version.
    QString text = step.kind == StepKind::Card ? FormulaHtml(FractionText(step.card)) : FormulaHtml(Trimmed(step.text));
    QString line = QStringLiteral("<b>%1</b>").arg(StepLabel(step.kind).toHtmlEscaped());
    if (!text.isEmpty())
        line += QLatin1Char(' ') + text;
    if (step.outcome == Outcome::Wrong)
        line += QStringLiteral(" <b>(%1)</b>").arg(OutcomeWord(step.outcome).toHtmlEscaped());
    else if (step.outcome != Outcome::None)
        line += QStringLiteral(" (%1)").arg(OutcomeWord(step.outcome).toHtmlEscaped());
    return line;
}

QString Title()
{
    return QCoreApplication::translate("Work", "The student's work with Tavik");
}

QString NameLine(const WorkPageHeading& heading)
{
    return QCoreApplication::translate("Work", "Student: %1").arg(heading.student.trimmed().isEmpty() ? QCoreApplication::translate("Work", "(no name given)") : heading.student.trimmed());
}

QString DateLine(const WorkPageHeading& heading)
{
    // In the program's language, whatever the desktop's.
    return QCoreApplication::translate("Work", "Date: %1").arg(ProgramLocale().toString(heading.when, QLocale::ShortFormat));
}

struct SummaryRow {
    QString name;
    SkillCounts counts;
};

QString UnfinishedLine(const RecordSummary& summary)
{
    return QCoreApplication::translate("Work", "Exercises left unfinished: %1").arg(summary.unfinished);
}

std::vector<SummaryRow> SummaryRows(const SessionRecord& record)
{
    // One summary serves all the rows, so the total and the skills come from the same state of the
    // record.
    const RecordSummary summary = record.Summary();
    std::vector<SummaryRow> rows{{QCoreApplication::translate("Work", "All exercises"), summary.all}};
    for (int s = 0; s < SkillCount; ++s)
        rows.push_back({SkillName(Skill(s)), summary.Of(Skill(s))});
    return rows;
}

// Takes columns 0 to 3. Their order must match the cells that the HTML and text pages write for a
// SummaryRow: name, done, right at the first try, hints.
QString SummaryHeader(int column)
{
    const char* const headers[] = {QT_TRANSLATE_NOOP("Work", "Skill"), QT_TRANSLATE_NOOP("Work", "Exercises done"),
                                   QT_TRANSLATE_NOOP("Work", "Right at the first try"), QT_TRANSLATE_NOOP("Work", "Hints")};
    return QCoreApplication::translate("Work", headers[column]);
}

QString ExerciseHeading(const RecordedExercise& exercise, std::size_t number)
{
    // The number goes in first and the two texts together after it, so nothing in the reaction is
    // read as a place marker. The number is counted from 1.
    return QCoreApplication::translate("Work", "%1. %2: %3").arg(number).arg(KindName(exercise.kind), exercise.reaction);
}

QString ExerciseFacts(const RecordedExercise& exercise, bool last, bool open)
{
    return QCoreApplication::translate("Work", "Time taken: %1; %2").arg(Duration(exercise.TakenMs()), Verdict(exercise, last, open));
}

// While it lives, a write past the system's file-size limit fails with EFBIG instead of ending
// the program (and the record with it) by SIGXFSZ.
class FileSizeSignalIgnored {
public:
    // The signal's handling belongs to the whole process, so the earlier handler is kept and put
    // back by the destructor, on early returns as well.
    FileSizeSignalIgnored() : previous_(std::signal(SIGXFSZ, SIG_IGN)) {}
    ~FileSizeSignalIgnored() { std::signal(SIGXFSZ, previous_); }
    // A copy would restore the handler a second time, perhaps while another object still needs the
    // signal ignored.
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    void (*previous_)(int);
};

// Why a write to file failed, errno being the system's code just after it. Qt reports a write
// that the system cut short (a full disk, the file-size limit) as no error at all, "Unknown
// error": the system's reason is then the one to give, in the words Qt gives for the others.
QString FailureReason(const QFileDevice& file, int code)
{
    // A code of 0 means the system gave no reason, and then Qt's own text is used. The caller must
    // take the code before any other call can change errno.
    if (file.error() == QFileDevice::NoError && code != 0)
        return QString::fromLocal8Bit(std::strerror(code));
    return file.errorString();
}

}  // namespace

QString SkillName(Skill skill)
{
    return QCoreApplication::translate("Work", SkillNames[int(skill)]);
}

// Plain text in, finished HTML out: the result must not be escaped again. Each character is
// handled by itself, so a count of two digits becomes two sub elements side by side, and a "<"
// becomes "&lt;".
QString FormulaHtml(const QString& text)
{
    QString html;
    for (qsizetype i = 0; i < text.size(); ++i)
        html += IsCountDigit(text, i) ? QStringLiteral("<sub>%1</sub>").arg(text[i]) : QString(text[i]).toHtmlEscaped();
    return html;
}

// A fragment without html and body tags, which WorkPageHtml puts around it together with the
// exercises.
QString WorkPageHeadHtml(const SessionRecord& record, const WorkPageHeading& heading)
{
    QString html = QStringLiteral("<h1>%1</h1>").arg(Title().toHtmlEscaped());
    html += QStringLiteral("<p>%1<br>%2</p>").arg(NameLine(heading).toHtmlEscaped(), DateLine(heading).toHtmlEscaped());

    html += QStringLiteral("<h2>%1</h2>").arg(QCoreApplication::translate("Work", "Summary").toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
    for (int column = 0; column < 4; ++column)
        html += QStringLiteral("<th>%1</th>").arg(SummaryHeader(column).toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const SummaryRow& row : SummaryRows(record))
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td><td align=\"right\">%4</td></tr>")
                    .arg(row.name.toHtmlEscaped())
                    .arg(row.counts.done)
                    .arg(row.counts.rightAtFirstTry)
                    .arg(row.counts.hints);
    html += QStringLiteral("</table>");
    html += QStringLiteral("<p>%1</p>").arg(UnfinishedLine(record.Summary()).toHtmlEscaped());
    return html;
}

// Also a fragment. An index past the end is allowed and gives the "No exercise yet." paragraph,
// which is how an empty record gets its text.
QString WorkPageExerciseHtml(const SessionRecord& record, std::size_t index)
{
    const auto& exercises = record.Exercises();
    if (index >= exercises.size())
        return QStringLiteral("<p>%1</p>").arg(QCoreApplication::translate("Work", "No exercise yet.").toHtmlEscaped());
    const RecordedExercise& exercise = exercises[index];
    const bool last = index + 1 == exercises.size();
    // KeepTogether recognises an exercise by heading level 3, so the h3 must change there too if
    // it changes here. The kind is escaped separately because the reaction already arrives as
    // HTML.
    QString html = QStringLiteral("<h3>%1</h3>")
                       .arg(QCoreApplication::translate("Work", "%1. %2: %3").arg(index + 1).arg(KindName(exercise.kind).toHtmlEscaped(), FormulaHtml(exercise.reaction)));
    html += QStringLiteral("<p>%1</p>").arg(ExerciseFacts(exercise, last, record.IsOpen()).toHtmlEscaped());
    if (!exercise.steps.empty()) {
        // The steps become a text list in the document; KeepTogether looks for that list to find
        // the first step under a heading.
        html += QStringLiteral("<ol>");
        for (const RecordStep& step : exercise.steps)
            html += QStringLiteral("<li>%1</li>").arg(StepHtml(step));
        html += QStringLiteral("</ol>");
    }
    for (const std::vector<SetupPart>* line : SetupLines(exercise)) {
        // The naming paragraph must come directly before its table, since KeepTogether pairs a
        // block with the frame that follows it.
        html += QStringLiteral("<p><b>%1</b></p><table cellspacing=\"0\" cellpadding=\"0\"><tr>").arg(QCoreApplication::translate("Work", "Set-up line:").toHtmlEscaped());
        for (const SetupPart& part : *line)
            html += FractionHtml(part);
        html += QStringLiteral("</tr></table>");
    }
    if (!exercise.table.empty()) {
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
        for (std::size_t row = 0; row < exercise.table.size(); ++row) {
            html += QStringLiteral("<tr>");
            for (const QString& cell : exercise.table[row])
                html += (row == 0 ? QStringLiteral("<th>%1</th>") : QStringLiteral("<td>%1</td>")).arg(FormulaHtml(cell));
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }
    if (!exercise.answer.isEmpty())
        html += QStringLiteral("<p><b>%1</b> %2</p>").arg(QCoreApplication::translate("Work", "Answer:").toHtmlEscaped(), FormulaHtml(Trimmed(exercise.answer)));
    return html;
}

QString WorkPageHtml(const SessionRecord& record, const WorkPageHeading& heading)
{
    QString html = QStringLiteral("<html><body>") + WorkPageHeadHtml(record, heading);
    // At least one round, so that index 0 of an empty record yields the "No exercise yet."
    // paragraph.
    const std::size_t count = std::max<std::size_t>(record.Exercises().size(), 1);
    for (std::size_t i = 0; i < count; ++i)
        html += WorkPageExerciseHtml(record, i);
    html += QStringLiteral("</body></html>");
    return html;
}

// The same content as WorkPageHtml as plain text: table cells are separated by tabs, and an empty
// string in the list makes a blank line between sections.
QString WorkPageText(const SessionRecord& record, const WorkPageHeading& heading)
{
    QStringList lines{Title(), NameLine(heading), DateLine(heading), QString(), QCoreApplication::translate("Work", "Summary")};
    QStringList header;
    for (int column = 0; column < 4; ++column)
        header << SummaryHeader(column);
    lines << header.join(QLatin1Char('\t'));
    for (const SummaryRow& row : SummaryRows(record))
        lines << QStringLiteral("%1\t%2\t%3\t%4").arg(row.name).arg(row.counts.done).arg(row.counts.rightAtFirstTry).arg(row.counts.hints);
    lines << UnfinishedLine(record.Summary());

    const auto& exercises = record.Exercises();
    if (exercises.empty())
        lines << QString() << QCoreApplication::translate("Work", "No exercise yet.");
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const RecordedExercise& exercise = exercises[i];
        lines << QString() << ExerciseHeading(exercise, i + 1)
              << ExerciseFacts(exercise, i + 1 == exercises.size(), record.IsOpen());
        // The numbers that the HTML page gets from its ordered list are counted by hand here and
        // start at 1 for every exercise.
        int number = 0;
        for (const RecordStep& step : exercise.steps)
            lines << QStringLiteral("  %1. %2").arg(++number).arg(StepText(step));
        for (const std::vector<SetupPart>* line : SetupLines(exercise)) {
            QStringList parts;
            for (const SetupPart& part : *line)
                parts << FractionText(part);
            lines << QCoreApplication::translate("Work", "Set-up line:") + QLatin1Char(' ') + parts.join(QLatin1Char(' '));
        }
        for (const QStringList& row : exercise.table)
            lines << QStringLiteral("  ") + row.join(QLatin1Char('\t'));
        if (!exercise.answer.isEmpty())
            lines << QCoreApplication::translate("Work", "Answer:") + QLatin1Char(' ') + Trimmed(exercise.answer);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Moves groups that would be split to the next page by setting page breaks in the document itself.
// The page size must be set beforehand, and margin must be in the same units as the layout.
void KeepTogether(QTextDocument& page, qreal margin)
{
    const qreal pageHeight = page.pageSize().height();
    QAbstractTextDocumentLayout* layout = page.documentLayout();
    // The page's parts in order: its blocks and its tables, which are frames.
    struct Part {
        QTextBlock block;
        QTextFrame* frame = nullptr;
    };
    std::vector<Part> parts;
    // Walks the top level only: a table is one part here, and the blocks in its cells are not
    // visited.
    for (auto it = page.rootFrame()->begin(); !it.atEnd(); ++it)
        parts.push_back({it.currentBlock(), it.currentFrame()});
    // The rectangles are in document coordinates, where the pages lie below one another without
    // gaps.
    const auto rect = [&](const Part& part) {
        return part.frame ? layout->frameBoundingRect(part.frame) : layout->blockBoundingRect(part.block);
    };
    // The bounds are tested first, so asking about a part past the end is allowed and gives false.
    const auto isBlock = [&](std::size_t i) { return i < parts.size() && !parts[i].frame && parts[i].block.isValid(); };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // What belongs together, from part i to part last: a heading with the two lines under
        // it (the exercise's time and verdict, and its first step), and a table with the line
        // that names it (the summary's heading, "Set-up line:").
        std::size_t last = i;
        if (isBlock(i) && parts[i].block.blockFormat().headingLevel() == 3) {
            // A heading with nothing after it stays alone, and the second line joins only if it is
            // a list item.
            last = isBlock(i + 1) ? i + 1 : i;
            if (isBlock(last + 1) && parts[last + 1].block.textList())
                ++last;
        } else if (isBlock(i) && i + 1 < parts.size() && parts[i + 1].frame) {
            last = i + 1;
        }
        if (last == i)
            continue;
        // A line that reaches into the page's lower margin goes to the next page.
        const qreal top = rect(parts[i]).top();
        const qreal bottom = rect(parts[last]).bottom();
        // The page's end is found from the group's top: with pages 1000 high, a margin of 50 and a
        // top at 1900, floor gives 1 and the end is 2 * 1000 - 50 = 1950. A group reaching down to
        // 1980 is moved.
        const qreal pageEnds = (std::floor(top / pageHeight) + 1) * pageHeight - margin;
        // A group taller than the space between the margins, 900 in that example, would not fit on
        // the next page either, so it stays where it is.
        if (bottom <= pageEnds || bottom - top >= pageHeight - 2 * margin)
            continue;
        // It starts the next page instead; the layout follows from here on, as it is asked.
        QTextBlockFormat format = parts[i].block.blockFormat();
        // Part i is a block in both kinds of group, so it can carry the break, and the rest of the
        // group follows it.
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(parts[i].block).setBlockFormat(format);
        // Goes on after the group, so its members do not get a break of their own.
        i = last;
    }
}

void PrintPage(QTextDocument& page, QPagedPaintDevice& device)
{
    // A printer's output file may meet the system's file-size limit too.
    const FileSizeSignalIgnored refused;
    // Laid out on a copy for the device as QTextDocument::print does it, with margins of 2 cm
    // and the page's number below each page, and then kept together where it must be.
    const QMarginsF margins = device.pageLayout().margins(QPageLayout::Millimeter);
    // Set before the painter starts on the device, so that the first page has them too. Margins
    // already chosen are left alone.
    if (margins.isNull())
        device.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    // The margins, page size and page breaks set below change the copy; the caller's document
    // keeps its own layout.
    std::unique_ptr<QTextDocument> laid(page.clone());
    // Makes the layout measure text at the device's resolution instead of the screen's.
    laid->documentLayout()->setPaintDevice(&device);
    constexpr qreal CmPerInch = 2.54;
    const qreal screenDpiX = page.documentLayout()->paintDevice() ? page.documentLayout()->paintDevice()->logicalDpiX() : 96;
    const qreal screenDpiY = page.documentLayout()->paintDevice() ? page.documentLayout()->paintDevice()->logicalDpiY() : 96;
    // 2 cm in screen pixels, rounded down: at 96 dpi, 2 / 2.54 * 96 = 75.6 gives 75. The layout
    // scales frame margins to its device, so they are not scaled here.
    const int marginX = int(2 / CmPerInch * screenDpiX);
    const int marginY = int(2 / CmPerInch * screenDpiY);
    QTextFrameFormat frame = laid->rootFrame()->frameFormat();
    frame.setLeftMargin(marginX);
    frame.setRightMargin(marginX);
    frame.setTopMargin(marginY);
    frame.setBottomMargin(marginY);
    laid->rootFrame()->setFrameFormat(frame);
    const QRectF body(0, 0, device.width(), device.height());
    laid->setPageSize(body.size());
    // Turns screen pixels into device units for what is computed outside the layout. A device of
    // 1200 dpi against 96 gives 12.5, so the margin of 75 is 937.5 units.
    const qreal dpiScaleX = device.logicalDpiX() / screenDpiX;
    const qreal dpiScaleY = device.logicalDpiY() / screenDpiY;
    // Needs the page size set above, and must run before the pages are counted, because its breaks
    // can add pages.
    KeepTogether(*laid, marginY * dpiScaleY);
    // The right edge and baseline of the page number: level with the right margin, and one ascent
    // plus 5 points below the end of the text area. A point is 1/72 inch, hence the division.
    const QPointF pageNumberAt(body.width() - marginX * dpiScaleX,
                               body.height() - marginY * dpiScaleY + QFontMetrics(laid->defaultFont(), &device).ascent()
                                   + 5 * device.logicalDpiY() / 72.0);
    // The pages the print dialog chose, or all of them.
    const QPageRanges chosen = device.pageRanges();
    // The painter already stands on a fresh page, so newPage is called only between printed pages;
    // pages left out produce no blank sheets.
    bool first = true;
    for (int index = 0; index < laid->pageCount(); ++index) {
        if (!chosen.isEmpty() && !chosen.contains(index + 1))
            continue;
        if (!first && !device.newPage())
            return;
        first = false;
        painter.save();
        // The part of the document shown on this page: with a height of 1000, index 2 covers 2000
        // to 3000, and the translation brings 2000 to the top of the sheet.
        const QRectF view(0, index * body.height(), body.width(), body.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Black whatever the desktop's colours, so a dark theme does not put light text on paper.
        context.palette.setColor(QPalette::Text, Qt::black);
        laid->documentLayout()->draw(&painter, context);
        painter.setClipping(false);
        painter.setFont(laid->defaultFont());
        // The number is the page's place in the whole document, so printing page 3 alone still
        // shows 3.
        const QString number = QString::number(index + 1);
        // The width is subtracted so that "9" and "10" end at the same edge. The view's top is
        // added because the translation is still in force.
        painter.drawText(qRound(pageNumberAt.x() - painter.fontMetrics().horizontalAdvance(number)),
                         qRound(pageNumberAt.y() + view.top()), number);
        painter.restore();
    }
}

QByteArray PagePdf(QTextDocument& page)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the buffer is read, and the buffer is declared
        // outside it because the writer uses it to the end.
        QPdfWriter writer(&pdf);
        writer.setTitle(Title());
        writer.setCreator(QStringLiteral("Tavik"));
        // Follows the default locale's measurement system: A4 for metric, Letter for the others.
        writer.setPageSize(QPageSize(QLocale().measurementSystem() == QLocale::MetricSystem ? QPageSize::A4 : QPageSize::Letter));
        // As these margins are not null, PrintPage keeps them and adds its 2 cm inside them.
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        PrintPage(page, writer);
    }
    return pdf.data();
}

// Returns an empty string on success and otherwise the reason to show, so callers test for
// emptiness.
QString WriteWholeFile(const QByteArray& data, const QString& path)
{
    // Written through a temporary file that replaces the target only once all of it is on the
    // disk: a full disk leaves no half-written file behind. Unbuffered, so that a refused write
    // fails at once, while the system's reason for it is still at hand.
    const FileSizeSignalIgnored refused;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A successful call need not reset errno, so it is cleared first; otherwise an old code could
    // be reported as the reason. The commit below needs the same.
    errno = 0;
    // A write that took only part of the data counts as failed too.
    if (file.write(data) != data.size()) {
        // Taken before cancelWriting, whose own system calls could change errno.
        const QString reason = FailureReason(file, errno);
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    // Until this succeeds, a file already at the path keeps its old content.
    if (!file.commit())
        return FailureReason(file, errno);
    return {};
}

QString SavePagePdf(QTextDocument& page, const QString& path)
{
    // The PDF is complete in memory before the file is opened, so the target is not involved while
    // the pages are drawn.
    return WriteWholeFile(PagePdf(page), path);
}
