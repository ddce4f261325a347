// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_prompts.h"

#include "balance/correct_dialog.h"
#include "calc/calculator.h"
#include "chart/entry_dialogs.h"
#include "platform/dialog_units.h"
#include "platform/on_screen.h"
#include "platform/sounds.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace {
// The set-up line of the stoichiometry panes ends above this pane y.
constexpr int MessageTop = 410;

// Qt keeps its own state, its file dialogs' among it, in the user's settings of the native
// format, ~/.config/QtProject.conf. Their folder becomes one below /dev/null, which is no folder
// on any system: Qt then finds the file not writable and writes nothing. The program's own
// setting names its file and stays where it is.
void KeepQtSettingsUnwritten()
{
    static const bool kept = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/unwritten"));
        return true;
    }();
    (void)kept;
}
}  // namespace

QString ChooseFile(QWidget* owner, FileChoice choice, const QString& caption, const QString& start, const QString& filter)
{
    KeepQtSettingsUnwritten();
    static QStringList history;
    QFileDialog dialog(owner, caption, QString(), filter);
    if (choice == FileChoice::Save) {
        const QFileInfo proposed(start);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Without a folder, the dialog starts where the last one was left.
        if (!start.isEmpty())
            dialog.setDirectory(start);
    }
    if (!history.isEmpty())
        dialog.setHistory(history);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    history = dialog.history();
    return chosen ? dialog.selectedFiles().value(0) : QString();
}

namespace {

// A message too tall for the screen, such as a long list of a file's bad lines: its text scrolls
// in a box that leaves the whole message, OK and the window manager's title bar on the screen.
void FitOnScreen(QMessageBox& box, QWidget* owner)
{
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!screen || !label || !grid)
        return;
    // A tenth of the screen for what a window manager adds around a window, and a margin.
    const QRect room = screen->availableGeometry();
    const int tallest = room.height() * 8 / 10;
    const QSize whole = box.sizeHint();
    const QSize text = label->sizeHint();  // on unwrapped lines
    const int bar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box);
    const int widest = std::min(text.width() + bar, room.width() * 8 / 10 - (whole.width() - text.width()));
    // The box wraps a long text at half the screen's width (500 pixels at most) where it can.
    constexpr int BoxWraps = 500;
    const int wrapped = std::min({widest, room.width() / 2, BoxWraps});
    label->setWordWrap(true);
    const int besides = whole.height() - text.height();
    if (besides + label->heightForWidth(wrapped) <= tallest)
        return;
    auto* scroll = new QScrollArea(&box);
    delete grid->replaceWidget(label, scroll);
    scroll->setWidget(label);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As wide as the lines where the screen has room, so that they wrap no more than they must.
    scroll->setMinimumWidth(widest);
    scroll->setFixedHeight(std::max(tallest - besides, label->fontMetrics().height() * 3));
    // The keyboard reads and scrolls the text as it would in the box.
    scroll->setFocusPolicy(Qt::StrongFocus);
}

// A message box placed beside its owner once it has the size it is shown at: the box settles
// its size only as it comes on show, and a box placed at any other size may cover, with its
// title bar or its lower edge, what its place was chosen to leave in view.
class PlacedMessageBox : public QMessageBox {
public:
    PlacedMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(icon, caption, text, QMessageBox::Ok, owner), owner_(owner)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (!owner_)
            return;
        // Below the set-up line, which a message such as "You are correct" asks the student to
        // copy, centred across the pane; moved aside from it and from the dialog it answers
        // where the screen is too small for that.
        const QPoint top = owner_->mapToGlobal(QPoint(0, 0));
        PlaceBeside(this, owner_, {top.x() + (owner_->width() - width()) / 2, top.y() + MessageTop});
    }

private:
    QWidget* owner_;
};

}  // namespace

void QtPrompts::Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon)
{
    const QMessageBox::Icon shown = icon == MsgIcon::Stop          ? QMessageBox::Critical
                                    : icon == MsgIcon::Information ? QMessageBox::Information
                                                                   : QMessageBox::Warning;
    PlacedMessageBox box(shown, caption, text, owner);
    // The window manager writes the caption in the title bar beside its buttons: a short
    // message ("You are incorrect!!!") is made wide enough that its caption shows whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleBarRoom(caption, box.font()), 0), grid->rowCount(), 0, 1, grid->columnCount());
    FitOnScreen(box, owner);
    box.exec();
}

void QtPrompts::Beep(Sound sound)
{
    PlaySound(sounds_, sound, [] { QApplication::beep(); });
}

void QtPrompts::UseCalculator(const QWidget* owner, TCalculator* calculator)
{
    if (calculator)
        calculators_[owner] = calculator;
    else
        calculators_.erase(owner);
}

TCalculator* QtPrompts::CalculatorOf(const QWidget* owner) const
{
    const auto found = calculators_.find(owner);
    return found == calculators_.end() ? nullptr : found->second.data();
}

bool QtPrompts::CorrectDialog(QWidget* owner)
{
    return RunCorrectDialog(owner);
}

bool QtPrompts::ValueDialog(QWidget* owner, std::string& buffer)
{
    return RunInputDialog(owner, buffer, CalculatorOf(owner));
}

QString QtPrompts::ChooseReactionFile(QWidget* owner, const QString& folder)
{
    return ChooseFile(owner, FileChoice::Open, QCoreApplication::translate("Reactions", "Reactions from a file"), folder,
                      QCoreApplication::translate("Reactions", "Text files (*.txt);;All files (*)"));
}

bool QtPrompts::AnswerDialog(QWidget* owner, std::string& buffer)
{
    return RunAnswerDialog(owner, buffer, CalculatorOf(owner));
}
