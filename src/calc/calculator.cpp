// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window: its buttons and display laid out in dialog units, each button
// pressing its key of the engine.
#include "calculator.h"

#include "dialog_units.h"
#include "fonts.h"
#include "prompts.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

// Each key with its label, the name assistive technology reads for it, and its place.
struct ButtonLayout {
    CalcKey key;
    const char* label;
    const char* spoken;
    int x, y, width, height;
};

constexpr ButtonLayout Buttons[] = {
    {CalcKey::Digit0, "0", "0", 98, 74, 13, 14},
    {CalcKey::Digit1, "1", "1", 98, 57, 13, 14},
    {CalcKey::Digit2, "2", "2", 116, 57, 13, 14},
    {CalcKey::Digit3, "3", "3", 134, 57, 13, 14},
    {CalcKey::Digit4, "4", "4", 98, 39, 13, 14},
    {CalcKey::Digit5, "5", "5", 116, 39, 13, 14},
    {CalcKey::Digit6, "6", "6", 134, 39, 13, 14},
    {CalcKey::Digit7, "7", "7", 98, 21, 13, 14},
    {CalcKey::Digit8, "8", "8", 116, 21, 13, 14},
    {CalcKey::Digit9, "9", "9", 134, 21, 13, 14},
    {CalcKey::Plus, "+", QT_TRANSLATE_NOOP("Calculator", "plus"), 158, 21, 13, 14},
    {CalcKey::Minus, "-", QT_TRANSLATE_NOOP("Calculator", "minus"), 158, 39, 13, 14},
    {CalcKey::Times, "x", QT_TRANSLATE_NOOP("Calculator", "times"), 158, 57, 13, 14},
    {CalcKey::Divide, "/", QT_TRANSLATE_NOOP("Calculator", "divided by"), 158, 74, 13, 14},
    {CalcKey::Equals, "=", QT_TRANSLATE_NOOP("Calculator", "equals"), 134, 74, 13, 14},
    {CalcKey::Clear, "C", QT_TRANSLATE_NOOP("Calculator", "clear"), 160, 3, 13, 14},
    {CalcKey::Sin, "sin", QT_TRANSLATE_NOOP("Calculator", "sine"), 7, 28, 25, 14},
    {CalcKey::Cos, "cos", QT_TRANSLATE_NOOP("Calculator", "cosine"), 37, 28, 25, 14},
    {CalcKey::Tan, "tan", QT_TRANSLATE_NOOP("Calculator", "tangent"), 66, 28, 25, 14},
    {CalcKey::ArcSin, "sin-1", QT_TRANSLATE_NOOP("Calculator", "inverse sine"), 7, 47, 25, 14},
    {CalcKey::ArcCos, "cos-1", QT_TRANSLATE_NOOP("Calculator", "inverse cosine"), 37, 47, 25, 14},
    {CalcKey::ArcTan, "tan-1", QT_TRANSLATE_NOOP("Calculator", "inverse tangent"), 67, 47, 25, 14},
    {CalcKey::Square, QT_TRANSLATE_NOOP("CalculatorKey", "square"), QT_TRANSLATE_NOOP("Calculator", "square"), 9, 68, 30, 14},
    {CalcKey::SquareRoot, QT_TRANSLATE_NOOP("CalculatorKey", "square root"), QT_TRANSLATE_NOOP("Calculator", "square root"), 45, 68, 45, 14},
    {CalcKey::Point, ".", QT_TRANSLATE_NOOP("Calculator", "decimal point"), 116, 74, 13, 14},
    {CalcKey::ClearEntry, "CE", QT_TRANSLATE_NOOP("Calculator", "clear entry"), 142, 3, 14, 14},
    {CalcKey::Exponent, "EE", QT_TRANSLATE_NOOP("Calculator", "exponent entry"), 6, 5, 18, 14},
    {CalcKey::ChangeSign, "+/-", QT_TRANSLATE_NOOP("Calculator", "change sign"), 28, 5, 18, 14},
    {CalcKey::Reciprocal, "1/x", QT_TRANSLATE_NOOP("Calculator", "reciprocal"), 120, 3, 18, 14},
};

struct Box {
    int x, y, width, height;
};

constexpr Box DialogSize = {0, 0, 178, 95};
constexpr Box DisplayBox = {62, 4, 53, 10};
// The shaded frames that group the function keys and the digit and operator keys.
constexpr Box FunctionFrame = {5, 25, 89, 62};
constexpr Box DigitFrame = {96, 19, 78, 72};

// The dialog font stands for the 8-point sans serif of a classic desktop, whose text cell is
// 13 pixels high on a 96-dpi screen.
constexpr int DialogFontCellHeight = 13;

// Keys whose tops differ by at most this many dialog units stand in one row.
constexpr int RowSpread = 2;

QRect Place(const DialogUnits& units, const Box& box)
{
    return units.Rect(box.x, box.y, box.width, box.height);
}

}  // namespace

TCalculator::TCalculator(Prompts& prompts)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      prompts_(prompts)
{
    setWindowTitle(QCoreApplication::translate("Calculator", "Calculator"));
    // The pane decides when the calculator goes; it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(Fonts::WithCellHeight(DialogFontCellHeight));
    const DialogUnits units(font());
    setFixedSize(Place(units, DialogSize).size());

    // The frames first, so that the keys they group lie on top of them.
    for (const Box& box : {FunctionFrame, DigitFrame}) {
        auto* frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setGeometry(Place(units, box));
    }

    display_ = new QLabel(this);
    display_->setTextFormat(Qt::PlainText);
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    display_->setLineWidth(1);
    display_->setIndent(2);
    display_->setBackgroundRole(QPalette::Base);
    display_->setAutoFillBackground(true);
    display_->setGeometry(Place(units, DisplayBox));
    display_->setAccessibleName(QCoreApplication::translate("Calculator", "display"));

    for (const ButtonLayout& layout : Buttons) {
        // The keys' labels are the signs of any calculator, but for the two written out.
        auto* button = new QPushButton(QCoreApplication::translate("CalculatorKey", layout.label), this);
        button->setAccessibleName(QCoreApplication::translate("Calculator", layout.spoken));
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setGeometry(units.Rect(layout.x, layout.y, layout.width, layout.height));
        const CalcKey key = layout.key;
        connect(button, &QPushButton::clicked, this, [this, key] { Press(key); });
        buttons_[static_cast<int>(key)] = button;
    }
    // Tab follows the keys as they stand, row by row from the top, each row left to right;
    // keys whose tops lie within RowSpread of a row's first key stand in that row.
    std::vector<const ButtonLayout*> order;
    for (const ButtonLayout& layout : Buttons)
        order.push_back(&layout);
    std::sort(order.begin(), order.end(), [](const ButtonLayout* a, const ButtonLayout* b) { return a->y < b->y; });
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first;
        while (end < order.size() && order[end]->y - order[first]->y <= RowSpread)
            ++end;
        std::sort(order.begin() + std::ptrdiff_t(first), order.begin() + std::ptrdiff_t(end),
                  [](const ButtonLayout* a, const ButtonLayout* b) { return a->x < b->x; });
        first = end;
    }
    for (std::size_t k = 1; k < order.size(); ++k)
        setTabOrder(Button(static_cast<int>(order[k - 1]->key)), Button(static_cast<int>(order[k]->key)));
    // The keyboard starts where Tab starts: the first key of the top row.
    Button(static_cast<int>(order.front()->key))->setFocus();
    ShowDisplay();
}

void TCalculator::Present()
{
    presented_ = true;
    show();
    raise();
}

void TCalculator::PutAway()
{
    presented_ = false;
    hide();
}

void TCalculator::Reopen()
{
    if (presented_ && (!isVisible() || isMinimized())) {
        showNormal();
        raise();
    }
}

bool TCalculator::ActivateShown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* calculator = dynamic_cast<TCalculator*>(window); calculator && calculator->Presented()) {
            calculator->Reopen();
            calculator->raise();
            calculator->activateWindow();
            return true;
        }
    return false;
}

void TCalculator::ClearAll()
{
    engine_.ClearAll();
    ShowDisplay();
}

std::string TCalculator::DisplayText() const
{
    return display_->text().toStdString();
}

QPushButton* TCalculator::Button(int id) const
{
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second;
}

void TCalculator::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_F6:
        // Back to the dialog the calculator stands beside.
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialog->raise();
            dialog->activateWindow();
        }
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TCalculator::Press(CalcKey key)
{
    if (engine_.Press(key))
        prompts_.Beep(Sound::Exclamation);
    ShowDisplay();
}

void TCalculator::ShowDisplay()
{
    const QString text = QString::fromStdString(engine_.Display());
    display_->setText(text);
    // Read out as it stands; a reader that hears nothing cannot tell an empty display.
    display_->setAccessibleDescription(text.isEmpty() ? QCoreApplication::translate("Calculator", "empty") : text);
}
