// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/work_page.h"

#include "chem/formula.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace {

constexpr const char* SkillNames[SkillCount] = {
    QT_TRANSLATE_NOOP("Work", "Balancing"),
    QT_TRANSLATE_NOOP("Work", "Molar mass"),
    QT_TRANSLATE_NOOP("Work", "Mole ratio"),
    QT_TRANSLATE_NOOP("Work", "Molar volume"),
    QT_TRANSLATE_NOOP("Work", "Significant figures"),
};

QString KindName(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Balancing: return QCoreApplication::translate("Work", "Balancing");
    case ExerciseKind::Chart: return QCoreApplication::translate("Work", "Stoichiometry, Manual");
    case ExerciseKind::WordProblem: return QCoreApplication::translate("Work", "Stoichiometry, Auto (word problem)");
    }
    return {};
}

QString Duration(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    if (seconds < 60)
        return QCoreApplication::translate("Work", "%1 s").arg(seconds);
    return QCoreApplication::translate("Work", "%1 min %2 s").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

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
    case Outcome::FiguresSlip: return QCoreApplication::translate("Work", "right, but not to three significant figures");
    case Outcome::None: break;
    }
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
    return text.simplified();
}

QString FractionText(const SetupPart& part)
{
    if (!part.IsFraction())
        return Trimmed(part.inLine);
    return QStringLiteral("(%1 / %2)").arg(Trimmed(part.numerator), Trimmed(part.denominator));
}

QString FractionHtml(const SetupPart& part)
{
    if (!part.IsFraction())
        return QStringLiteral("<td valign=\"middle\">&nbsp;%1&nbsp;</td>").arg(FormulaHtml(Trimmed(part.inLine)));
    // A table of its own per fraction: the numerator over the bar over the denominator.
    return QStringLiteral("<td valign=\"middle\"><table cellspacing=\"0\" cellpadding=\"1\">"
                          "<tr><td align=\"center\" style=\"border-bottom: 1px solid black;\">%1</td></tr>"
                          "<tr><td align=\"center\">%2</td></tr></table></td>")
        .arg(FormulaHtml(Trimmed(part.numerator)), FormulaHtml(Trimmed(part.denominator)));
}

QString StepText(const RecordStep& step)
{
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
    return QCoreApplication::translate("Work", "Date: %1").arg(QLocale().toString(heading.when, QLocale::ShortFormat));
}

struct SummaryRow {
    QString name;
    SkillCounts counts;
};

std::vector<SummaryRow> SummaryRows(const SessionRecord& record)
{
    const RecordSummary summary = record.Summary();
    std::vector<SummaryRow> rows{{QCoreApplication::translate("Work", "All exercises"), summary.all}};
    for (int s = 0; s < SkillCount; ++s)
        rows.push_back({SkillName(Skill(s)), summary.Of(Skill(s))});
    return rows;
}

QString SummaryHeader(int column)
{
    const char* const headers[] = {QT_TRANSLATE_NOOP("Work", "Skill"), QT_TRANSLATE_NOOP("Work", "Exercises done"),
                                   QT_TRANSLATE_NOOP("Work", "Right at the first try"), QT_TRANSLATE_NOOP("Work", "Hints")};
    return QCoreApplication::translate("Work", headers[column]);
}

QString ExerciseHeading(const RecordedExercise& exercise, std::size_t number)
{
    return QCoreApplication::translate("Work", "%1. %2: %3").arg(number).arg(KindName(exercise.kind), exercise.reaction);
}

QString ExerciseFacts(const RecordedExercise& exercise, bool last, bool open)
{
    return QCoreApplication::translate("Work", "Time taken: %1; %2").arg(Duration(exercise.TakenMs()), Verdict(exercise, last, open));
}

}  // namespace

QString SkillName(Skill skill)
{
    return QCoreApplication::translate("Work", SkillNames[int(skill)]);
}

QString FormulaHtml(const QString& text)
{
    QString html;
    for (qsizetype i = 0; i < text.size(); ++i)
        html += IsCountDigit(text, i) ? QStringLiteral("<sub>%1</sub>").arg(text[i]) : QString(text[i]).toHtmlEscaped();
    return html;
}

QString WorkPageHtml(const SessionRecord& record, const WorkPageHeading& heading)
{
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h1>%1</h1>").arg(Title().toHtmlEscaped());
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

    const auto& exercises = record.Exercises();
    if (exercises.empty())
        html += QStringLiteral("<p>%1</p>").arg(QCoreApplication::translate("Work", "No exercise yet.").toHtmlEscaped());
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const RecordedExercise& exercise = exercises[i];
        const bool last = i + 1 == exercises.size();
        html += QStringLiteral("<h3>%1</h3>")
                    .arg(QCoreApplication::translate("Work", "%1. %2: %3").arg(i + 1).arg(KindName(exercise.kind).toHtmlEscaped(), FormulaHtml(exercise.reaction)));
        html += QStringLiteral("<p>%1</p>").arg(ExerciseFacts(exercise, last, record.IsOpen()).toHtmlEscaped());
        if (!exercise.steps.empty()) {
            html += QStringLiteral("<ol>");
            for (const RecordStep& step : exercise.steps)
                html += QStringLiteral("<li>%1</li>").arg(StepHtml(step));
            html += QStringLiteral("</ol>");
        }
        if (!exercise.setupLine.empty()) {
            html += QStringLiteral("<p><b>%1</b></p><table cellspacing=\"0\" cellpadding=\"0\"><tr>").arg(QCoreApplication::translate("Work", "Set-up line:").toHtmlEscaped());
            for (const SetupPart& part : exercise.setupLine)
                html += FractionHtml(part);
            html += QStringLiteral("</tr></table>");
        }
        if (!exercise.answer.isEmpty())
            html += QStringLiteral("<p><b>%1</b> %2</p>").arg(QCoreApplication::translate("Work", "Answer:").toHtmlEscaped(), FormulaHtml(Trimmed(exercise.answer)));
    }
    html += QStringLiteral("</body></html>");
    return html;
}

QString WorkPageText(const SessionRecord& record, const WorkPageHeading& heading)
{
    QStringList lines{Title(), NameLine(heading), DateLine(heading), QString(), QCoreApplication::translate("Work", "Summary")};
    QStringList header;
    for (int column = 0; column < 4; ++column)
        header << SummaryHeader(column);
    lines << header.join(QLatin1Char('\t'));
    for (const SummaryRow& row : SummaryRows(record))
        lines << QStringLiteral("%1\t%2\t%3\t%4").arg(row.name).arg(row.counts.done).arg(row.counts.rightAtFirstTry).arg(row.counts.hints);

    const auto& exercises = record.Exercises();
    if (exercises.empty())
        lines << QString() << QCoreApplication::translate("Work", "No exercise yet.");
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const RecordedExercise& exercise = exercises[i];
        lines << QString() << ExerciseHeading(exercise, i + 1)
              << ExerciseFacts(exercise, i + 1 == exercises.size(), record.IsOpen());
        int number = 0;
        for (const RecordStep& step : exercise.steps)
            lines << QStringLiteral("  %1. %2").arg(++number).arg(StepText(step));
        if (!exercise.setupLine.empty()) {
            QStringList parts;
            for (const SetupPart& part : exercise.setupLine)
                parts << FractionText(part);
            lines << QCoreApplication::translate("Work", "Set-up line:") + QLatin1Char(' ') + parts.join(QLatin1Char(' '));
        }
        if (!exercise.answer.isEmpty())
            lines << QCoreApplication::translate("Work", "Answer:") + QLatin1Char(' ') + Trimmed(exercise.answer);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void PrintPage(QTextDocument& page, QPagedPaintDevice& device)
{
    page.print(&device);
}

QString SavePagePdf(QTextDocument& page, const QString& path)
{
    // Drawn in memory first, then written through a temporary file that replaces the target
    // only once all of it is on the disk: a full disk leaves no half-written file behind.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(Title());
        writer.setCreator(QStringLiteral("Tavik"));
        writer.setPageSize(QPageSize(QLocale().measurementSystem() == QLocale::MetricSystem ? QPageSize::A4 : QPageSize::Letter));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        PrintPage(page, writer);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(pdf.data()) != pdf.data().size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
