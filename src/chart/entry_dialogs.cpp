// SPDX-License-Identifier: GPL-3.0-or-later
// The two entry dialogs built from their layout tables, and running them with a caller's buffer.
#include "entry_dialogs.h"

#include "calculator.h"
#include "dialog_units.h"
#include "fonts.h"
#include "on_screen.h"
#include "prompts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QValidator>

namespace {

using Kind = TEntryDialog::Control::Kind;

constexpr TEntryDialog::Control InputControls[] = {
    {Kind::Frame, nullptr, 5, 7, 130, 23},
    {Kind::Text, QT_TRANSLATE_NOOP("EntryDialogs", "After entering the value click on the"), 12, 10, 115, 8},
    {Kind::Text, QT_TRANSLATE_NOOP("EntryDialogs", "compound you want to give the value."), 8, 19, 124, 8},
    {Kind::Text, QT_TRANSLATE_NOOP("EntryDialogs", "Enter the value below :"), 34, 37, 75, 8},
    {Kind::Edit, nullptr, 51, 49, 43, 12},
    {Kind::Ok, QT_TRANSLATE_NOOP("EntryDialogs", "OK"), 9, 66, 32, 20},
    {Kind::Cancel, QT_TRANSLATE_NOOP("EntryDialogs", "Cancel"), 98, 66, 32, 20},
};
constexpr TEntryDialog::Layout InputLayout{QT_TRANSLATE_NOOP("EntryDialogs", "Enter Value"), 76, 58, 142, 92, InputControls,
                                           int(std::size(InputControls))};

constexpr TEntryDialog::Control AnswerControls[] = {
    {Kind::Text, QT_TRANSLATE_NOOP("EntryDialogs", "Use the calculator to find the answer."), 5, 5, 127, 8},
    {Kind::Text, QT_TRANSLATE_NOOP("EntryDialogs", "Enter the answer to 3 significant figures."), 3, 20, 132, 10},
    {Kind::Edit, nullptr, 51, 42, 42, 12},
    {Kind::Ok, QT_TRANSLATE_NOOP("EntryDialogs", "OK"), 7, 62, 32, 20},
    {Kind::Frame, nullptr, 2, 4, 137, 27},
    {Kind::Cancel, QT_TRANSLATE_NOOP("EntryDialogs", "Cancel"), 101, 62, 32, 20},
};
constexpr TEntryDialog::Layout AnswerLayout{QT_TRANSLATE_NOOP("EntryDialogs", "Correct Setup !!!"), 4, 24, 142, 92, AnswerControls,
                                            int(std::size(AnswerControls))};

// Takes control characters out of the text as they arrive: a paste may bring line breaks or
// tabs, which the box would not show but the number would be read with.
class PrintableOnly : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override
    {
        for (qsizetype i = input.size(); i-- > 0;) {
            if (input.at(i).category() != QChar::Other_Control)
                continue;
            input.remove(i, 1);
            if (i < position)
                --position;
        }
        return Acceptable;
    }
};

// The buffer holds the text exactly as typed, in UTF-8, whatever the characters: the student
// gets back what they typed, and the number is read from it as it stands.
bool Run(TEntryDialog& dialog, std::string& buffer)
{
    dialog.Edit()->setText(QString::fromStdString(buffer));
    dialog.Edit()->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    buffer = dialog.Edit()->text().left(EntryLimit).toStdString();
    return true;
}

}  // namespace

TEntryDialog::TEntryDialog(QWidget* owner, const Layout& layout) : QDialog(owner)
{
    setWindowTitle(QCoreApplication::translate("EntryDialogs", layout.caption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFont(Fonts::Pane());
    const DialogUnits units(Fonts::Pane());
    setFixedSize(units.X(layout.width), units.Y(layout.height));
    if (owner)
        PlaceBeside(this, owner, owner->mapToGlobal(QPoint(units.X(layout.x), units.Y(layout.y))));

    QWidget* focus = nullptr;
    QLabel* lastText = nullptr;
    for (int i = 0; i < layout.count; ++i) {
        const Control& c = layout.controls[i];
        const QRect place = units.Rect(c.x, c.y, c.width, c.height);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case Kind::Text: {
            auto* label = new QLabel(QCoreApplication::translate("EntryDialogs", c.text), this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Its messages and the calculator beside it leave the instructions in view, and
            // the box the answer is typed in.
            MarkKeptClear(label);
            widget = lastText = label;
            break;
        }
        case Kind::Frame: {
            auto* frame = new QFrame(this);
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            widget = frame;
            break;
        }
        case Kind::Edit:
            edit_ = new QLineEdit(this);
            edit_->setMaxLength(EntryLimit);
            edit_->setValidator(new PrintableOnly(edit_));
            MarkKeptClear(edit_);
            // The text just above the box says what to type; it names the box for readers.
            if (lastText)
                lastText->setBuddy(edit_);
            widget = focus = edit_;
            break;
        case Kind::Ok: {
            auto* ok = new QPushButton(QCoreApplication::translate("EntryDialogs", c.text), this);
            ok->setDefault(true);
            connect(ok, &QPushButton::clicked, this, &QDialog::accept);
            widget = ok;
            break;
        }
        case Kind::Cancel: {
            auto* cancel = new QPushButton(QCoreApplication::translate("EntryDialogs", c.text), this);
            cancel->setAutoDefault(false);
            connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
            widget = cancel;
            break;
        }
        }
        widget->setGeometry(place);
        // A button whose words are longer in the student's language grows about its centre.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            const int needed = button->fontMetrics().horizontalAdvance(button->text())
                               + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            if (needed > place.width())
                button->setGeometry(place.adjusted(-(needed - place.width()) / 2, 0, (needed - place.width() + 1) / 2, 0));
        }
        if (c.kind == Kind::Frame)
            widget->lower();
    }
    if (focus)
        focus->setFocus();
}

void TEntryDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F6 && TCalculator::ActivateShown())
        return;
    QDialog::keyPressEvent(event);
}

TInputDialog::TInputDialog(QWidget* owner) : TEntryDialog(owner, InputLayout) {}

TAnswerDialog::TAnswerDialog(QWidget* owner) : TEntryDialog(owner, AnswerLayout) {}

bool RunInputDialog(QWidget* owner, std::string& buffer)
{
    TInputDialog dialog(owner);
    return Run(dialog, buffer);
}

bool RunAnswerDialog(QWidget* owner, std::string& buffer)
{
    TAnswerDialog dialog(owner);
    return Run(dialog, buffer);
}
