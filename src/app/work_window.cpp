// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/work_window.h"

#include "app/qt_prompts.h"
#include "platform/on_screen.h"
#include "record/session_record.h"
#include "record/work_page.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QVBoxLayout>

#include <algorithm>

// Keeps a live page of the session's record on show, and builds the page again for each copy,
// print or PDF. A change of the record or the name reaches Changed, which starts a short timer;
// the timer runs CatchUp, which rewrites only the frames that can differ. Copy, Print and
// SaveAsPdf do not read the page on show but take record_, the name and Now() afresh, so they are
// up to date even while a refresh is pending. The record is held by reference and must outlive the
// window.
WorkWindow::WorkWindow(SessionRecord& record, QWidget* parent) : QDialog(parent), record_(record)
{
    setWindowTitle(QCoreApplication::translate("Work", "Work - Tavik"));
    setModal(false);
    // A page's width and most of a screen's height, on a small screen as much as it holds
    // beside the window manager's decorations.
    constexpr QSize Preferred(640, 720);
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // Nine tenths of the free area: with 1366x768 free that is 1229x691, and the window opens at
    // 640x691. Without any screen the preferred size stands.
    const QSize room = screen ? screen->availableGeometry().size() * 9 / 10 : Preferred;
    resize(Preferred.boundedTo(room));

    auto* nameLabel = new QLabel(QCoreApplication::translate("Work", "Student's &name:"), this);
    name_ = new QLineEdit(this);
    name_->setAccessibleName(QCoreApplication::translate("Work", "Student's name"));
    nameLabel->setBuddy(name_);

    page_ = new QTextBrowser(this);
    page_->setAccessibleName(QCoreApplication::translate("Work", "The work of this session"));
    // A link in the page must not make the browser load something else in place of the work.
    page_->setOpenLinks(false);
    page_->setTabChangesFocus(true);
    page_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(QCoreApplication::translate("Work", "&Copy"), QDialogButtonBox::ActionRole);
    QPushButton* print = buttons->addButton(QCoreApplication::translate("Work", "&Print..."), QDialogButtonBox::ActionRole);
    QPushButton* save = buttons->addButton(QCoreApplication::translate("Work", "Save as P&DF..."), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(QCoreApplication::translate("Work", "Close"));
    // In a dialog a push button is auto-default unless told otherwise, and Enter in the name field
    // would then press one of these.
    for (QPushButton* button : {copy, print, save, close})
        button->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this, &WorkWindow::Copy);
    connect(print, &QPushButton::clicked, this, &WorkWindow::Print);
    connect(save, &QPushButton::clicked, this, &WorkWindow::SaveAsPdf);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(page_, 1);
    layout->addWidget(buttons);

    // A member, so that it can be replaced; the leading :: below is needed to reach the free
    // function, which the member's name hides here.
    ChooseFile = [this](const QString& proposed) {
        return ::ChooseFile(this, FileChoice::Save, QCoreApplication::translate("Work", "Save as PDF"), proposed,
                            QCoreApplication::translate("Work", "PDF documents (*.pdf)"));
    };
    constexpr int RefreshDelayMs = 150;
    refresh_.setSingleShot(true);
    refresh_.setInterval(RefreshDelayMs);
    connect(&refresh_, &QTimer::timeout, this, &WorkWindow::CatchUp);
    connect(&record_, &SessionRecord::Changed, this, &WorkWindow::Changed);
    connect(name_, &QLineEdit::textChanged, this, &WorkWindow::Changed);
}

void WorkWindow::showEvent(QShowEvent* event)
{
    // Changes that came while the window was hidden started no timer, so the page is brought up to
    // date here, before it is seen.
    CatchUp();
    QDialog::showEvent(event);
    KeepOnScreen(this);
}

void WorkWindow::Changed()
{
    // A running timer is left alone, not restarted: changes at 0, 50 and 140 ms give one refresh
    // at 150 ms, and steady typing cannot put the refresh off for ever.
    if (isVisible() && !refresh_.isActive())
        refresh_.start();
}

QString WorkWindow::PageHtml() const
{
    return WorkPageHtml(record_, {name_->text(), Now()});
}

QString WorkWindow::PageText() const
{
    return WorkPageText(record_, {name_->text(), Now()});
}

void WorkWindow::CatchUp()
{
    // A direct call does the work of a pending refresh too.
    refresh_.stop();
    const auto& exercises = record_.Exercises();
    // At least one part, as an empty record still has a frame for its "No exercise yet." text; the
    // first exercise later takes over that same frame.
    const std::size_t parts = std::max<std::size_t>(exercises.size(), 1);
    // The record only grows; a shorter one is another record, shown anew.
    if (!head_ || parts < exercises_.size()) {
        // Clearing the document removes its frames, so head_ and exercises_ hold stale pointers
        // until they are set anew below. headShown_ is emptied with them, or an unchanged head
        // would be skipped and its new frame stay blank.
        page_->clear();
        // A document begins with a block, before the first frame: it takes no height.
        QTextBlockFormat none;
        none.setLineHeight(0, QTextBlockFormat::FixedHeight);
        QTextCursor(page_->document()).setBlockFormat(none);
        head_ = AppendFrame();
        headShown_.clear();
        exercises_.clear();
    }
    const QString head = WorkPageHeadHtml(record_, {name_->text(), Now()});
    // The head is laid out again only when its HTML differs from what was last put there.
    if (head != headShown_) {
        Replace(head_, head);
        headShown_ = head;
    }
    // With one frame on show and three exercises in the record, the loop rewrites exercise 0 a
    // last time, adds a frame, writes exercise 1, and adds another; the line after the loop fills
    // exercise 2.
    while (exercises_.size() < parts) {
        // The exercise that was last has its final words now ("left unfinished").
        if (!exercises_.empty() && !exercises.empty())
            Replace(exercises_.back(), WorkPageExerciseHtml(record_, exercises_.size() - 1));
        exercises_.push_back(AppendFrame());
    }
    // The last part is rewritten at each call, since the exercise in progress is the one that can
    // still change.
    Replace(exercises_.back(), WorkPageExerciseHtml(record_, parts - 1));
}

QTextFrame* WorkWindow::AppendFrame()
{
    QTextCursor end(page_->document());
    // A frame is followed by a block of the frame around it, so the document's end lies outside
    // the last part and the new frame becomes its neighbour, not its child.
    end.movePosition(QTextCursor::End);
    return end.insertFrame(QTextFrameFormat());
}

void WorkWindow::Replace(QTextFrame* frame, const QString& html)
{
    // Only the contents are selected, from the first position to the last, and the insertion
    // replaces them. The frame itself stays, which keeps the pointers in head_ and exercises_
    // valid.
    QTextCursor inside = frame->firstCursorPosition();
    inside.setPosition(frame->lastPosition(), QTextCursor::KeepAnchor);
    inside.insertHtml(html);
}

void WorkWindow::MakePageDocument(QTextDocument& document) const
{
    // The whole page in a document of its own, so that the layout for paper does not touch the one
    // on show.
    document.setHtml(PageHtml());
}

void WorkWindow::Copy()
{
    auto* data = new QMimeData;
    data->setText(PageText());
    data->setHtml(PageHtml());
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

void WorkWindow::Print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QCoreApplication::translate("Work", "Print the work"));
    // Cancel ends the test before PrintTo runs, so it prints nothing and brings no message.
    if (dialog.exec() == QDialog::Accepted && !PrintTo(printer))
        TellFailure(QCoreApplication::translate("Work", "The work could not be printed on %1.")
                        .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                : QDir::toNativeSeparators(printer.outputFileName())));
}

bool WorkWindow::PrintTo(QPrinter& printer) const
{
    QTextDocument document;
    MakePageDocument(document);
    PrintPage(document, printer);
    return printer.printerState() != QPrinter::Error;
}

void WorkWindow::TellFailure(const QString& text)
{
    QMessageBox::warning(this, QCoreApplication::translate("Work", "Work - Tavik"),
                         text + QStringLiteral("\n\n")
                             + QCoreApplication::translate("Work", "Nothing is lost: the work is still here. "
                                                                   "Choose another folder or free some space, and try again."));
}

QString WorkWindow::ProposedPdfPath(const QDate& date, const QString& student)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system can name a documents folder that does not exist on disk; the home folder is
    // proposed then.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // No separator, dot, blank or control character of the name reaches the file's name.
    constexpr qsizetype LongestName = 40;
    QString name;
    // "Ann B." becomes "Ann-B-": the blank and the dot each leave one dash, a longer run would
    // leave one as well, and a dash is not added at the start.
    for (const QChar c : student) {
        if (c.isLetterOrNumber())
            name += c;
        else if (!name.isEmpty() && !name.endsWith(QLatin1Char('-')))
            name += QLatin1Char('-');
    }
    name = name.left(LongestName);
    // Done after the cut, as cutting at 40 characters can itself leave a dash at the end: "Ann-B-"
    // ends as "Ann-B". A name without letters or digits is empty by now and gives the stem without
    // a name.
    while (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    const QString stem = name.isEmpty() ? QStringLiteral("tavik-work") : QStringLiteral("tavik-work-") + name;
    return QDir(folder).filePath(QStringLiteral("%1-%2.pdf").arg(stem, date.toString(Qt::ISODate)));
}

void WorkWindow::SaveAsPdf()
{
    QString path = ChooseFile(ProposedPdfPath(Now().date(), name_->text()));
    if (path.isEmpty())
        return;
    // "work" becomes "work.pdf", while "WORK.PDF" is kept as typed.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    QTextDocument document;
    MakePageDocument(document);
    // The result is the reason of the failure, and an empty one means the file was written.
    const QString failure = SavePagePdf(document, path);
    if (failure.isEmpty())
        return;
    TellFailure(QCoreApplication::translate("Work", "The work could not be saved as %1: %2")
                    .arg(QDir::toNativeSeparators(path), failure));
}
