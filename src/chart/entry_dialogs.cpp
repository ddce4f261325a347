// SPDX-License-Identifier: GPL-3.0-or-later
// The two entry dialogs laid out in rows from their tables, and running them with a caller's buffer.
#include "chart/entry_dialogs.h"

#include "calc/calculator.h"
#include "platform/dialog_units.h"
#include "platform/fonts.h"
#include "platform/on_screen.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace {

constexpr TEntryDialog::Layout InputLayout{
    QT_TRANSLATE_NOOP("EntryDialogs", "Enter Value"), 76, 58, 142, 92,
    {{QT_TRANSLATE_NOOP("EntryDialogs", "After entering the value click on the"), 115},
     {QT_TRANSLATE_NOOP("EntryDialogs", "compound you want to give the value."), 124}},
    130, 23,
    {QT_TRANSLATE_NOOP("EntryDialogs", "Enter the value below :"), 75},
    43, 12,
    32, 20,
};

constexpr TEntryDialog::Layout AnswerLayout{
    QT_TRANSLATE_NOOP("EntryDialogs", "Correct Setup !!!"), 4, 24, 142, 92,
    {{QT_TRANSLATE_NOOP("EntryDialogs", "Use the calculator to find the answer."), 127},
     {QT_TRANSLATE_NOOP("EntryDialogs", "Enter the answer to 3 significant figures."), 132}},
    137, 27,
    {nullptr, 0},
    42, 12,
    32, 20,
};

// Takes control characters out of the text as they arrive: a paste may bring line breaks or
// tabs, which the box would not show but the number would be read with.
class PrintableOnly : public QValidator {
    Q_OBJECT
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

TEntryDialog::TEntryDialog(QWidget* owner, const Layout& layout, TCalculator* calculator)
    : QDialog(owner), calculator_(calculator)
{
    setWindowTitle(QCoreApplication::translate("EntryDialogs", layout.caption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFont(Fonts::Pane());
    const DialogUnits units(Fonts::Pane());

    const auto newText = [&](const Text& text, QWidget* parent) {
        QLabel* label = NewDialogText(QCoreApplication::translate("EntryDialogs", text.text), units.X(text.width), parent);
        // Its messages and the calculator beside it leave the instructions in view.
        MarkKeptClear(label);
        texts_.emplace_back(label, units.X(text.width));
        return label;
    };
    // A form of rows that span the dialog, one each from the top down: the instructions, the
    // prompt, the box and the buttons. The row of the last text takes what height the dialog has
    // over its table's least.
    auto* rows = new QFormLayout(this);
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumSize(units.X(layout.panelWidth), units.Y(layout.panelHeight));
    auto* instructions = new QVBoxLayout(panel);
    QLabel* above = nullptr;
    for (const Text& text : layout.panel)
        instructions->addWidget(above = newText(text, panel));
    rows->addRow(panel);
    QWidget* lastText = panel;
    if (layout.prompt.text) {
        above = newText(layout.prompt, this);
        rows->addRow(lastText = above);
    }
    lastText->setSizePolicy(lastText->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    edit_ = new QLineEdit(this);
    edit_->setMaxLength(EntryLimit);
    edit_->setValidator(new PrintableOnly(edit_));
    edit_->setFixedWidth(units.X(layout.editWidth));
    edit_->setMinimumHeight(units.Y(layout.editHeight));
    // ... and the box the answer is typed in.
    MarkKeptClear(edit_);
    // The text just above the box says what to type; it names the box for readers, also where
    // the panel holds it, which a buddy alone would not reach.
    above->setBuddy(edit_);
    edit_->setAccessibleName(above->text());
    auto* box = new QHBoxLayout;
    box->addWidget(edit_, 0, Qt::AlignHCenter);
    rows->addRow(box);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setCenterButtons(true);
    QPushButton* ok = buttons->addButton(QCoreApplication::translate("EntryDialogs", "OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QCoreApplication::translate("EntryDialogs", "Cancel"), QDialogButtonBox::RejectRole);
    cancel->setAutoDefault(false);
    for (QPushButton* button : {ok, cancel})
        button->setMinimumSize(units.X(layout.buttonWidth), units.Y(layout.buttonHeight));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rows->addRow(buttons);
    FixAtLeast(*this, units.Size(layout.width, layout.height));

    if (owner) {
        const QPoint at = owner->mapToGlobal(QPoint(units.X(layout.x), units.Y(layout.y)));
        if (calculator_ && calculator_->Presented() && calculator_->isVisible())
            MakeRoomFor(*calculator_, at, layout);
        // Clear of the set-up line and of the cell it concerns, inside the screen.
        PlaceBeside(this, owner, at);
    }
    edit_->setFocus();
}

void TEntryDialog::MakeRoomFor(const QWidget& shown, QPoint at, const Layout& layout)
{
    // Beside the calculator on show, the texts wrap rather than widen the dialog under it, as
    // far as their least widths let them, and only where that clears the calculator; the
    // dialog's frame is taken to be as wide as the calculator's.
    const DialogUnits units(Fonts::Pane());
    const QRect outer = shown.frameGeometry();
    const int border = shown.geometry().left() - outer.left();
    const int room = outer.left() - at.x() - 2 * border;
    const int over = width() - room;
    if (over <= 0 || room <= 0)
        return;
    std::vector<int> natural;
    for (const auto& [label, least] : texts_)
        natural.push_back(label->minimumWidth());
    const auto narrow = [&](bool wrap) {
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            QLabel* label = texts_[i].first;
            if (wrap) {
                label->setFixedWidth(std::max(texts_[i].second, natural[i] - over));
            } else {
                label->setMinimumWidth(natural[i]);
                label->setMaximumWidth(QWIDGETSIZE_MAX);
            }
            // The panel holding it asks its own layout again.
            label->parentWidget()->updateGeometry();
        }
        FixAtLeast(*this, units.Size(layout.width, layout.height));
    };
    narrow(true);
    if (width() > room)
        narrow(false);
}

void TEntryDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F6 && calculator_ && calculator_->TakeKeyboard())
        return;
    QDialog::keyPressEvent(event);
}

TInputDialog::TInputDialog(QWidget* owner, TCalculator* calculator) : TEntryDialog(owner, InputLayout, calculator) {}

TAnswerDialog::TAnswerDialog(QWidget* owner, TCalculator* calculator) : TEntryDialog(owner, AnswerLayout, calculator) {}

void TAnswerDialog::keyPressEvent(QKeyEvent* event)
{
    auto* help = dynamic_cast<AnswerHelp*>(parentWidget());
    if (help && event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        help->AnswerHelpAsked();
        return;
    }
    if (help && event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) {
        help->AnswerHintAsked();
        return;
    }
    TEntryDialog::keyPressEvent(event);
}

bool RunInputDialog(QWidget* owner, std::string& buffer, TCalculator* calculator)
{
    TInputDialog dialog(owner, calculator);
    return Run(dialog, buffer);
}

bool RunAnswerDialog(QWidget* owner, std::string& buffer, TCalculator* calculator)
{
    TAnswerDialog dialog(owner, calculator);
    return Run(dialog, buffer);
}

#include "entry_dialogs.moc"
