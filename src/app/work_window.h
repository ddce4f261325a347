// SPDX-License-Identifier: GPL-3.0-or-later
// The Work window: the session's record as a page a teacher can read, following the record
// as the student works, with a field for the student's name (kept for this session only) and
// Copy, Print and "Save as PDF...". Nothing is written unless the student asks.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <vector>

class QLineEdit;
class QTextFrame;
class QPrinter;
class QPushButton;
class QTextBrowser;
class QTextDocument;
class SessionRecord;

class WorkWindow : public QDialog {
    Q_OBJECT
public:
    WorkWindow(SessionRecord& record, QWidget* parent);

    // The page as it is printed and saved, with the name typed and the time now.
    QString PageHtml() const;
    QString PageText() const;

    // Text and HTML of the page to the clipboard.
    void Copy();
    // The system's print dialog, then the page on the printer chosen; a failure (the print
    // dialog's own output file in a folder that cannot take it) is told in a message.
    void Print();
    // False when the printer could not take the page.
    bool PrintTo(QPrinter& printer) const;
    // Asks where (tavik-work-DATE.pdf in the documents folder first, tavik-work-NAME-DATE.pdf
    // with a name typed) and writes the page there; a failure is told in a message, and the
    // record stays as it was.
    void SaveAsPdf();
    // The file the student chose, or empty for Cancel; the file dialog unless a test sets it.
    std::function<QString(const QString& proposed)> ChooseFile;
    // Where the file dialog starts: the documents folder, else the home folder. The student's
    // name goes into the file's name as letters and digits, each run of anything else one "-".
    static QString ProposedPdfPath(const QDate& date, const QString& student = {});

    // Now, unless a test fixes the time the page shows.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

    // Brings the page on show up to the record and the name now; the window does it within a
    // moment of each change by itself.
    void CatchUp();

    QLineEdit* NameField() const { return name_; }
    QTextBrowser* Page() const { return page_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A change of the record or the name: the page follows within a moment while the window
    // is on show, once for a burst of changes; a hidden window catches up when it is shown.
    void Changed();
    // Puts html in the place of what the frame holds.
    void Replace(QTextFrame* frame, const QString& html);
    QTextFrame* AppendFrame();
    void TellFailure(const QString& text);
    void MakePageDocument(QTextDocument& document) const;

    SessionRecord& record_;
    QLineEdit* name_;
    QTextBrowser* page_;
    QTimer refresh_;
    // The page on show is built in parts, each in a frame of its own, so that a step of the
    // record lays out again only what it changed: the head (its summary changes with the
    // counts, its name line with the name), and the exercise in progress. Every exercise but
    // the last is as it will stay, and is laid out once.
    QTextFrame* head_ = nullptr;
    QString headShown_;
    std::vector<QTextFrame*> exercises_;  // one per exercise, or one for "No exercise yet."
};
