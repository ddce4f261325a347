#include "qt_prompts.h"

#include "correct_dialog.h"
#include "entry_dialogs.h"

#include <QApplication>
#include <QMessageBox>

void QtPrompts::Message(QWidget* owner, std::string_view text, std::string_view caption, MsgIcon icon)
{
    const QMessageBox::Icon shown = icon == MsgIcon::Stop          ? QMessageBox::Critical
                                    : icon == MsgIcon::Information ? QMessageBox::Information
                                                                   : QMessageBox::Warning;
    QMessageBox box(shown, QString::fromLatin1(caption.data(), qsizetype(caption.size())),
                    QString::fromLatin1(text.data(), qsizetype(text.size())), QMessageBox::Ok, owner);
    box.exec();
}

void QtPrompts::Beep(Sound)
{
    QApplication::beep();
}

int QtPrompts::CorrectDialog(QWidget* owner)
{
    return RunCorrectDialog(owner);
}

bool QtPrompts::ValueDialog(QWidget* owner, std::string& buffer)
{
    return RunInputDialog(owner, buffer);
}

bool QtPrompts::AnswerDialog(QWidget* owner, std::string& buffer)
{
    return RunAnswerDialog(owner, buffer);
}
