// SPDX-License-Identifier: GPL-3.0-or-later
// The two entry dialogs laid out from their tables, and running them with a caller's buffer.
#include "chart/entry_dialogs.h"

#include "calc/calculator.h"
#include "platform/dialog_units.h"
#include "platform/fonts.h"
#include "platform/on_screen.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <span>
#include <vector>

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

TEntryDialog::TEntryDialog(QWidget* owner, const Layout& layout) : QDialog(owner)
{
    setWindowTitle(QCoreApplication::translate("EntryDialogs", layout.caption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFont(Fonts::Pane());
    const DialogUnits units(Fonts::Pane());
    const std::span<const Control> controls(layout.controls, std::size_t(layout.count));

    // The widgets in the table's order, each laid out where its place in the table puts it:
    // a text inside a framed panel's box in that panel, the rest in one column from the top
    // down, OK and Cancel in a row of their own at the foot.
    struct Placed {
        const Control* control;
        QWidget* widget;
        QVBoxLayout* inside;  // a panel's own column
    };
    std::vector<Placed> placed;
    QWidget* focus = nullptr;
    QLabel* lastText = nullptr;
    auto* buttons = new QDialogButtonBox(this);
    buttons->setCenterButtons(true);
    for (const Control& c : controls) {
        switch (c.kind) {
        case Kind::Text: {
            QLabel* label = NewDialogText(QCoreApplication::translate("EntryDialogs", c.text), units.X(c.width), this);
            // Its messages and the calculator beside it leave the instructions in view.
            MarkKeptClear(label);
            placed.push_back({&c, lastText = label, nullptr});
            break;
        }
        case Kind::Frame: {
            auto* frame = new QFrame(this);
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            frame->setMinimumSize(units.X(c.width), units.Y(c.height));
            placed.push_back({&c, frame, new QVBoxLayout(frame)});
            break;
        }
        case Kind::Edit:
            edit_ = new QLineEdit(this);
            edit_->setMaxLength(EntryLimit);
            edit_->setValidator(new PrintableOnly(edit_));
            edit_->setFixedWidth(units.X(c.width));
            edit_->setMinimumHeight(units.Y(c.height));
            // ... and the box the answer is typed in.
            MarkKeptClear(edit_);
            // The text just above the box says what to type; it names the box for readers, also
            // where a panel holds it, which a buddy alone would not reach.
            if (lastText) {
                lastText->setBuddy(edit_);
                edit_->setAccessibleName(lastText->text());
            }
            placed.push_back({&c, focus = edit_, nullptr});
            break;
        case Kind::Ok: {
            QPushButton* ok = buttons->addButton(QCoreApplication::translate("EntryDialogs", c.text),
                                                 QDialogButtonBox::AcceptRole);
            ok->setDefault(true);
            ok->setMinimumSize(units.X(c.width), units.Y(c.height));
            break;
        }
        case Kind::Cancel: {
            QPushButton* cancel = buttons->addButton(QCoreApplication::translate("EntryDialogs", c.text),
                                                     QDialogButtonBox::RejectRole);
            cancel->setAutoDefault(false);
            cancel->setMinimumSize(units.X(c.width), units.Y(c.height));
            break;
        }
        }
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const auto holds = [](const Control& box, const Control& c) {
        return QRect(box.x, box.y, box.width, box.height).contains(QRect(c.x, c.y, c.width, c.height));
    };
    std::vector<const Placed*> column;
    for (const Placed& item : placed) {
        const auto panel = std::find_if(placed.begin(), placed.end(), [&](const Placed& other) {
            return other.inside && &other != &item && holds(*other.control, *item.control);
        });
        if (panel == placed.end())
            column.push_back(&item);
        else
            panel->inside->addWidget(item.widget);
    }
    std::stable_sort(column.begin(), column.end(), [](const Placed* a, const Placed* b) { return a->control->y < b->control->y; });
    auto* rows = new QVBoxLayout(this);
    for (const Placed* item : column)
        rows->addWidget(item->widget, 0, item->widget == edit_ ? Qt::AlignHCenter : Qt::Alignment());
    rows->addWidget(buttons);
    FixAtLeast(*this, units.Size(layout.width, layout.height));
    if (owner) {
        const QPoint at = owner->mapToGlobal(QPoint(units.X(layout.x), units.Y(layout.y)));
        // Beside the calculator on show, the texts wrap rather than widen the dialog under it,
        // as far as their table's widths let them, and only where that clears the calculator;
        // the dialog's frame is taken to be as wide as the calculator's.
        if (const QWidget* calculator = TCalculator::Shown(); calculator && calculator->isVisible()) {
            const QRect outer = calculator->frameGeometry();
            const int border = calculator->geometry().left() - outer.left();
            const int room = outer.left() - at.x() - 2 * border;
            const int over = width() - room;
            struct Text {
                QLabel* label;
                int natural, least;
            };
            std::vector<Text> texts;
            for (const Placed& item : placed)
                if (auto* label = qobject_cast<QLabel*>(item.widget))
                    texts.push_back({label, label->minimumWidth(), units.X(item.control->width)});
            const auto narrow = [&](bool wrap) {
                for (const Text& text : texts) {
                    if (wrap) {
                        text.label->setFixedWidth(std::max(text.least, text.natural - over));
                    } else {
                        text.label->setMinimumWidth(text.natural);
                        text.label->setMaximumWidth(QWIDGETSIZE_MAX);
                    }
                    // The panel holding it asks its own layout again.
                    text.label->parentWidget()->updateGeometry();
                }
                FixAtLeast(*this, units.Size(layout.width, layout.height));
            };
            if (over > 0 && room > 0) {
                narrow(true);
                if (width() > room)
                    narrow(false);
            }
        }
        // Clear of the set-up line and of the cell it concerns, inside the screen.
        PlaceBeside(this, owner, at);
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

#include "entry_dialogs.moc"
