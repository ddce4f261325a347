// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_prompts.h"

#include "balance/correct_dialog.h"
#include "chart/entry_dialogs.h"
#include "platform/dialog_units.h"
#include "platform/on_screen.h"
#include "platform/sounds.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>

namespace {
// The set-up line of the stoichiometry panes ends above this pane y.
constexpr int MessageTop = 410;
}  // namespace

void QtPrompts::Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon)
{
    const QMessageBox::Icon shown = icon == MsgIcon::Stop          ? QMessageBox::Critical
                                    : icon == MsgIcon::Information ? QMessageBox::Information
                                                                   : QMessageBox::Warning;
    QMessageBox box(shown, caption, text, QMessageBox::Ok, owner);
    // The window manager writes the caption in the title bar beside its buttons: a short
    // message ("You are incorrect!!!") is made wide enough that its caption shows whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleBarRoom(caption, box.font()), 0), grid->rowCount(), 0, 1, grid->columnCount());
    if (owner) {
        // Below the set-up line, which a message such as "You are correct" asks the student to
        // copy, centred across the pane; moved aside from it and from the dialog it answers
        // where the screen is too small for that.
        box.adjustSize();
        const QPoint top = owner->mapToGlobal(QPoint(0, 0));
        PlaceBeside(&box, owner, {top.x() + (owner->width() - box.width()) / 2, top.y() + MessageTop});
    }
    box.exec();
}

void QtPrompts::Beep(Sound sound)
{
    PlaySound(sounds_, sound, [] { QApplication::beep(); });
}

int QtPrompts::CorrectDialog(QWidget* owner)
{
    return RunCorrectDialog(owner);
}

bool QtPrompts::ValueDialog(QWidget* owner, std::string& buffer)
{
    return RunInputDialog(owner, buffer);
}

QString QtPrompts::ChooseReactionFile(QWidget* owner, const QString& folder)
{
    return QFileDialog::getOpenFileName(owner, QCoreApplication::translate("Reactions", "Reactions from a file"), folder,
                                        QCoreApplication::translate("Reactions", "Text files (*.txt);;All files (*)"));
}

bool QtPrompts::AnswerDialog(QWidget* owner, std::string& buffer)
{
    return RunAnswerDialog(owner, buffer);
}
