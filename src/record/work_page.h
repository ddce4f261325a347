// SPDX-License-Identifier: GPL-3.0-or-later
// The record as a page a teacher can read: a heading with the student's name and the date, a
// summary of the counts overall and by skill, then each exercise with its steps and its set-up
// line drawn as on the pane, subscripts and fraction bars. As HTML for the window, the printer
// and the PDF, and as plain text for the clipboard.
#pragma once

#include "record/session_record.h"

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

struct WorkPageHeading {
    QString student;  // may be empty
    QDateTime when;
};

QString WorkPageHtml(const SessionRecord& record, const WorkPageHeading& heading);
// The page in its parts, as a window that follows the record shows them: the head (the title,
// the name and the date, the summary), and one exercise, the index-th, or "No exercise yet."
// in the place of the first while there is none. The page is the head and every exercise.
QString WorkPageHeadHtml(const SessionRecord& record, const WorkPageHeading& heading);
QString WorkPageExerciseHtml(const SessionRecord& record, std::size_t index);
QString WorkPageText(const SessionRecord& record, const WorkPageHeading& heading);

// A text of the panes with the digits of its formulas as subscripts, escaped for HTML, by the
// panes' own rule (IsCountDigit): "H2O", "Ca(OH)2" have counts; "2 Na", "22.4 liters" do not.
QString FormulaHtml(const QString& text);

// The skill as the summary names it, translated.
QString SkillName(Skill skill);

// Lays the page out on the device's pages and draws it there, each page numbered; no set-up
// line is parted by a page break, nor an exercise's heading from its first step.
void PrintPage(QTextDocument& page, QPagedPaintDevice& device);
// Moves to the next page what a page break would part, on a page laid out in pages
// (QTextDocument::setPageSize) with margin above and below on each: a heading of an exercise
// with its first lines, a table with the line that names it.
void KeepTogether(QTextDocument& page, qreal margin);
// The page laid out on the pages of a PDF file, as the file's bytes.
QByteArray PagePdf(QTextDocument& page);
// Writes data as the file at path. The file appears whole or not at all: an empty result when
// it was written, otherwise the system's reason it could not be ("No space left on device"),
// for the student. A file larger than the system allows the program is such a failure too.
QString WriteWholeFile(const QByteArray& data, const QString& path);
// Writes the page as a PDF file: PagePdf written by WriteWholeFile.
QString SavePagePdf(QTextDocument& page, const QString& path);
